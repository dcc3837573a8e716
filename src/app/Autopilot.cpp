#include "app/Autopilot.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/UiSystem.h"
#include "engine/vehicle/AiPath.h"
#include "engine/vehicle/PassingRule.h"
#include "engine/vehicle/SpeedPlan.h"
#include "engine/vehicle/SteeringRamp.h"
#include "engine/vehicle/VehicleController.h"
#include "engine/vehicle/VehicleTuning.h"
#include "game/data/Car.h"
#include "game/race/RaceManager.h"
#include "game/race/RaceObjects.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace app {

namespace {

constexpr float MAX_PLANNED_SPEED = 120.0f;  // m/s, above any car's top speed
constexpr float SPEED_MARGIN = 1.5f;         // m/s over the plan before it brakes
constexpr float MIN_BRAKING_SPEED = 6.0f;    // m/s; slower than this it never brakes
constexpr float LOOK_AHEAD_BASE = 6.0f;      // m
constexpr float LOOK_AHEAD_PER_SPEED = 0.7f; // m per m/s
constexpr float CORNER_CUT = 0.8f;       // share of the road's free half-width taken toward a corner's inside
constexpr int CORNER_SPAN = 12;          // points ahead that show which way the road turns
constexpr float CORNER_FULL_TURN = 0.5f; // rad of turn over that span that earns the full cut
constexpr float EDGE_MARGIN = 2.0f;      // m kept from the road's edge
// Full lock scrubs speed: it steers only for a clear error and lets go well before it is gone.
constexpr float STEER_ON = 0.12f;  // rad of aim error that starts a steer
constexpr float STEER_OFF = 0.10f; // rad below which a steer is let go
// Its buttons steer through the car's steering ramp: full lock comes only after a build-up, and full lock
// holds a corner only up to the grip the car's steering asks of its tyres.
constexpr float HELD_GRIP_SHARE = 0.85f; // of the grip full lock holds, it plans its corners for this share
constexpr float PREVIEW_SHARE = 0.5f;    // of the build-up time, how far ahead it judges where the car points
constexpr engine::PassingRule PASSING = {}; // looks 8 m ahead plus 0.5 m per m/s, moves 3 m over
constexpr float NITRO_CHARGE = 0.3f;        // gauge fill it waits for before a burst
constexpr float NITRO_STRAIGHT = 120.0f;    // m of road ahead that must allow more speed
constexpr float MOST_BRAKING_SHARE = 0.95f; // the boldest driver still keeps a little braking in hand

// Signed angle from a to b about the vertical, right positive.
float SignedAngle(const glm::vec3& a, const glm::vec3& b)
{
    const glm::vec3 fa(a.x, 0.0f, a.z);
    const glm::vec3 fb(b.x, 0.0f, b.z);
    return std::atan2(glm::cross(fa, fb).y, glm::dot(fa, fb));
}

} // namespace

bool Autopilot::FindRace()
{
    if (!race) {
        engine::GameObject* object = engine::GameObject::Find(RaceObjects::MANAGER);
        race = object ? object->GetComponent<RaceManager>() : nullptr;
    }
    if (!path) {
        engine::GameObject* object = engine::GameObject::Find(engine::AiPath::OBJECT_NAME);
        path = object ? object->GetComponent<engine::AiPath>() : nullptr;
    }
    if (!race || !race->IsRaceSetUp() || !path || path->Count() <= 2 || !race->myCarController) {
        return false;
    }
    if (plannedSpeed.empty()) {
        BuildSpeedPlan();
    }
    return true;
}

float Autopilot::Skill() const
{
    return std::clamp(skill, MIN_SKILL, MAX_SKILL);
}

// What the car's brakes shed, as a driver who has driven it knows, drag helping.
float Autopilot::Braking() const
{
    const engine::VehicleController& car = *race->myCarController;
    const auto* body = car.GetComponent<engine::Rigidbody>();
    const float mass = body ? body->mass : engine::vehicle_tuning::CAR_MASS;
    const float brakes = car.brakeTorque * engine::vehicle_tuning::BRAKE_FORCE_PER_TORQUE / mass;
    const float share = std::min(BRAKING_SHARE * Skill(), MOST_BRAKING_SHARE);
    return share * std::min(brakes, engine::vehicle_tuning::BRAKE_GRIP * engine::GRAVITY) + DRAG_HELP;
}

// The fastest speed at each point of the line that the car can hold through the corner there and
// still slow down for every corner after it.
void Autopilot::BuildSpeedPlan()
{
    const float held =
        HELD_GRIP_SHARE * engine::vehicle_tuning::STEER_GRIP * race->myCarController->SideGrip();
    plannedSpeed =
        engine::PlanSpeeds(*path, {std::min(LATERAL_GRIP, held), Skill(), MAX_PLANNED_SPEED, Braking()});
}

void Autopilot::Update()
{
    if (isDone || engine::Time::TimeScale() == 0.0) {
        return;
    }
    if (!FindRace()) {
        return;
    }
    RaceManager& manager = *race;
    if (!manager.FinishOrder().empty()) {
        LiftThumbs();
        isDone = true;
        return;
    }
    engine::VehicleController& controller = *manager.myCarController;
    const engine::Transform& car = controller.transform();
    const float speed = controller.SpeedKmh() / 3.6f;
    Follow(Decide(car.Position(), car.Forward(), speed));
}

Autopilot::Wish Autopilot::Decide(const glm::vec3& position, const glm::vec3& forward, float speed)
{
    const engine::AiPath& line = *path;
    pathIndex = line.Nearest(position, pathIndex);
    Wish wish;
    wish.steer = SteerToward(position, forward, speed);
    const int ahead = line.Wrap(pathIndex + 2);
    if (speed > plannedSpeed[ahead] + SPEED_MARGIN && speed > MIN_BRAKING_SPEED) {
        wish.pedal = Touch::BRAKE;
    }
    const bool isReleased = race->myCarController->canControl;
    WatchForStuck(speed, isReleased, wish);
    if (reverseSeconds > 0.0f) {
        // Backing away from what holds it: the brake at a standstill reverses, and the wheels turned
        // the other way swing the nose toward the road ahead.
        reverseSeconds -= static_cast<float>(engine::Time::DeltaTime());
        wish.pedal = Touch::BRAKE;
        wish.steer = -wish.steer;
        return wish;
    }
    wish.nitro = isReleased && wish.pedal == Touch::THROTTLE && wish.steer == 0 && IsStraightAhead(speed) &&
                 IsNitroReady();
    return wish;
}

// Stuck against something: it backs off first, and uses the reset button only when backing off has
// not got it going.
void Autopilot::WatchForStuck(float speed, bool isReleased, Wish& wish)
{
    const float step = static_cast<float>(engine::Time::DeltaTime());
    stuckSeconds = isReleased && std::fabs(speed) < STUCK_SPEED ? stuckSeconds + step : 0.0f;
    if (speed > GOING_SPEED) {
        reversals = 0;
    }
    if (stuckSeconds <= STUCK_SECONDS || reverseSeconds > 0.0f) {
        return;
    }
    stuckSeconds = 0.0f;
    if (reversals >= MAX_REVERSALS) {
        reversals = 0;
        wish.reset = true;
        return;
    }
    ++reversals;
    reverseSeconds = REVERSE_SECONDS;
}

// Aims at a point on the line further ahead the faster the car goes and holds a steering button
// until the car points there, as a driver does with buttons that only know full lock. A press takes a
// while to build up, so it judges where the car will point by then (turning as it turns now) rather
// than where it points now: it presses before the error is there and lets go before it is gone.
int Autopilot::SteerToward(const glm::vec3& position, const glm::vec3& forward, float speed)
{
    const engine::AiPath& line = *path;
    const engine::VehicleController& car = *race->myCarController;
    const float lookAhead = LOOK_AHEAD_BASE + LOOK_AHEAD_PER_SPEED * std::max(speed, 0.0f);
    int index = pathIndex;
    float travelled = 0.0f;
    for (int n = 0; n < line.Count() && travelled < lookAhead; ++n) {
        travelled += glm::distance(line.Point(index), line.Point(index + 1));
        index = line.Wrap(index + 1);
    }
    const glm::vec3 direction = line.Direction(index);
    const float turn = SignedAngle(direction, line.Direction(index + CORNER_SPAN));
    const glm::vec3 right = glm::normalize(glm::cross(glm::vec3(0, 1, 0), direction));
    const float room = std::max(line.HalfWidth(index) - EDGE_MARGIN, 0.0f);
    const float shift = std::clamp(turn / CORNER_FULL_TURN, -1.0f, 1.0f) * CORNER_CUT * room;
    const float pass = std::clamp(shift + PassShift(position, forward, speed), -room, room);
    const glm::vec3 aim = line.Point(index) + right * pass;

    const float buildUp =
        engine::SteeringRamp::TurnInSeconds(speed * 3.6f) / std::max(car.steerRateScale, 0.05f);
    const float ahead = PREVIEW_SHARE * buildUp;
    const auto* body = car.GetComponent<engine::Rigidbody>();
    const float yaw = (body ? body->AngularVelocity().y : 0.0f) * ahead; // rad, right positive
    const glm::vec3 up(0, 1, 0);
    const glm::vec3 then =
        position + (glm::angleAxis(yaw / 2.0f, up) * forward) * std::max(speed, 0.0f) * ahead;
    const float error = SignedAngle(glm::angleAxis(yaw, up) * forward, aim - then);
    // A less skilled hand lets the car wander further before it corrects.
    const float sloppiness = std::max(1.0f, 1.0f / Skill());
    const float threshold = (steer == 0 ? STEER_ON : STEER_OFF) * sloppiness;
    if (std::fabs(error) < threshold) {
        return 0;
    }
    return error > 0.0f ? 1 : -1;
}

// A car close ahead in its path: it moves over to pass on the side away from it, as a
// driver does rather than running into it.
float Autopilot::PassShift(const glm::vec3& position, const glm::vec3& forward, float speed)
{
    const glm::vec3 right = glm::normalize(glm::cross(glm::vec3(0, 1, 0), forward));
    const engine::GameObject* own = &race->myCarController->gameObject();
    float wanted = 0.0f;
    for (const Car* car : race->raceCars) {
        const engine::GameObject* other = car ? car->thisCarObject.Get() : nullptr;
        if (!other || other == own) {
            continue;
        }
        const glm::vec3 toOther = other->transform().Position() - position;
        if (PASSING.IsCloseAhead(toOther, forward, right, speed)) {
            wanted = PASSING.ShiftAwayFrom(toOther, right);
            break;
        }
    }
    passShift = PASSING.Ease(passShift, wanted, static_cast<float>(engine::Time::DeltaTime()));
    return passShift;
}

bool Autopilot::IsStraightAhead(float speed) const
{
    const engine::AiPath& line = *path;
    int index = pathIndex;
    float travelled = 0.0f;
    while (travelled < NITRO_STRAIGHT) {
        if (plannedSpeed[index] < speed + 10.0f) {
            return false;
        }
        travelled += glm::distance(line.Point(index), line.Point(index + 1));
        index = line.Wrap(index + 1);
    }
    return true;
}

bool Autopilot::IsNitroReady() const
{
    const engine::GameObject* button = const_cast<Autopilot*>(this)->Control(Touch::NOS);
    if (!button || !button->ActiveInHierarchy()) {
        return false;
    }
    if (!gauge) {
        const engine::GameObject* object = engine::GameObject::Find(GAUGE_PATH);
        gauge = object ? object->GetComponent<engine::Image>() : nullptr;
    }
    return gauge && gauge->fillAmount >= NITRO_CHARGE;
}

// The steering thumb follows the wish each frame. The pedal thumb makes one move a frame: a tap (nitro,
// reset) is let go on the next frame as the thumb goes back to the pedal, which stays applied meanwhile
// because the thumb lifts and lands again within one frame.
void Autopilot::Follow(const Wish& wish)
{
    const Touch steering = wish.steer < 0 ? Touch::LEFT : wish.steer > 0 ? Touch::RIGHT : Touch::NONE;
    MoveThumb(STEERING_THUMB, steeringThumb, steering);
    if (pedalThumb == Touch::NOS || pedalThumb == Touch::RESET) {
        MoveThumb(PEDAL_THUMB, pedalThumb, pedal == Touch::NONE ? Touch::THROTTLE : pedal);
    } else if (wish.reset) {
        ++resets;
        MoveThumb(PEDAL_THUMB, pedalThumb, Touch::RESET);
    } else if (wish.nitro) {
        MoveThumb(PEDAL_THUMB, pedalThumb, Touch::NOS);
    } else {
        MoveThumb(PEDAL_THUMB, pedalThumb, wish.pedal);
    }
}

void Autopilot::MoveThumb(int pointer, Touch& thumb, Touch to)
{
    if (to == thumb) {
        return;
    }
    engine::GameObject* target = to == Touch::NONE ? nullptr : Control(to);
    if (to != Touch::NONE && (!target || !target->ActiveInHierarchy())) {
        return;
    }
    engine::Input& input = engine::Engine::Current().input;
    if (thumb != Touch::NONE) {
        input.QueuePointerUp(pointer);
    }
    if (target) {
        input.QueuePointerDown(engine::UiSystem::ScreenCentre(*target), pointer);
    }
    thumb = to;
    if (to == Touch::THROTTLE || to == Touch::BRAKE) {
        pedal = to;
    }
    if (pointer == STEERING_THUMB) {
        steer = to == Touch::LEFT ? -1 : to == Touch::RIGHT ? 1 : 0;
    }
}

void Autopilot::LiftThumbs()
{
    MoveThumb(STEERING_THUMB, steeringThumb, Touch::NONE);
    MoveThumb(PEDAL_THUMB, pedalThumb, Touch::NONE);
}

engine::GameObject* Autopilot::Control(Touch touch)
{
    auto& handle = controls[static_cast<std::size_t>(touch)];
    if (!handle && touch != Touch::NONE) {
        // Found by path once; hidden controls (the nitro button during a burst) are found again later.
        handle = engine::GameObject::Find(CONTROL_PATHS[static_cast<std::size_t>(touch)]);
    }
    return handle.Get();
}

} // namespace app
