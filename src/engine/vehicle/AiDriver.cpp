#include "engine/vehicle/AiDriver.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/vehicle/AiPath.h"
#include "engine/vehicle/PassingRule.h"
#include "engine/vehicle/SpeedPlan.h"
#include "engine/vehicle/VehicleController.h"
#include "engine/vehicle/VehicleTuning.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Shares of the car's side grip on the flat (downforce adds to it at speed) and of its brakes that the
// most cautious (skill 0) and the most daring (skill 1) driver count on.
constexpr float CAUTIOUS_GRIP = 0.5f;
constexpr float LIMIT_GRIP = 1.4f;
constexpr float CAUTIOUS_BRAKING = 0.55f;
constexpr float LIMIT_BRAKING = 0.9f;
constexpr float DRAG_HELP = 1.0f; // m/s² it counts on drag and rolling to shed besides the brakes
constexpr float PACE_SPREAD =
    0.025f;                    // corner speed share given up per place in the sign-up order, in a cycle of 4
constexpr int NEAR_WINDOW = 6; // path points searched each way for the nearest one
constexpr float TROUBLE_LIMIT = 3.0f; // s stuck, off the road or upside down before the car is put back
constexpr float STUCK_SPEED = 1.5f;   // m/s
constexpr float EDGE_MARGIN = 2.2f;   // m kept from the road's edge
constexpr float LANE_SHARES[] = {0.0f, -0.45f, 0.45f, -0.25f, 0.25f, -0.65f, 0.65f};
// Cars along the line, ahead and behind, looked at for one in the way: a field of up to ten AI cars is
// looked at whole.
constexpr int NEIGHBOURS_AHEAD = 6;
constexpr int NEIGHBOURS_BEHIND = 3;
// It passes a car that is no faster than itself, from further back than the player's autopilot does.
constexpr PassingRule PASSING = {12.0f, 0.8f, 2.6f, 3.2f, 1.5f};
constexpr float PASS_SPEED_MARGIN = 1.0f; // m/s; a car ahead up to this much faster is still passed
} // namespace

AiDriver::AiDriver(const AiDriver& other)
    : ComponentOf<AiDriver>(other), skill(other.skill), paceShare(other.paceShare), catchUp(other.catchUp)
{
}

void AiDriver::Start()
{
    controller = GetComponent<VehicleController>();
    body = GetComponent<Rigidbody>();
    GameObject* pathObject = GameObject::Find(AiPath::OBJECT_NAME);
    AiPath* found = pathObject ? pathObject->GetComponent<AiPath>() : nullptr;
    if (!found || found->Count() < 8) {
        Debug::LogError("AiDriver on " + gameObject().name + " finds no AI path");
        return;
    }
    path = found;
    slot = static_cast<int>(found->drivers.size());
    found->drivers.emplace_back(this);
    laneOffset = LANE_SHARES[slot % 7];
    pace = 1.0f - PACE_SPREAD * static_cast<float>(slot % 4);
}

void AiDriver::BuildSpeedProfile()
{
    AiPath& line = *path;
    const VehicleController& car = *controller;
    spacing = std::max(line.Length() / static_cast<float>(line.Count()), 0.5f);
    const float daring = std::clamp(skill, 0.0f, 1.0f);
    const float gripShare = line.pace * car.SideGrip();
    const float grip = (CAUTIOUS_GRIP + (LIMIT_GRIP - CAUTIOUS_GRIP) * daring) * pace * gripShare;
    // Brake early enough for every corner: the braking the car can do, with a margin.
    const float mass = body ? body->mass : vehicle_tuning::CAR_MASS;
    const float brakeForce = car.brakeTorque * vehicle_tuning::BRAKE_FORCE_PER_TORQUE;
    const float braking = std::min(brakeForce / mass, vehicle_tuning::BRAKE_GRIP * GRAVITY);
    const float share = CAUTIOUS_BRAKING + (LIMIT_BRAKING - CAUTIOUS_BRAKING) * daring;
    const float topSpeed = car.maxSpeedKmh / 3.6f;
    const float speedShare = std::clamp(paceShare, 0.5f, 1.5f);
    speedProfile = PlanSpeeds(
        line, {grip, speedShare, topSpeed * std::min(speedShare, 1.0f), share * braking + DRAG_HELP});
    limitProfile =
        PlanSpeeds(line, {LIMIT_GRIP * gripShare, 1.0f, topSpeed, LIMIT_BRAKING * braking + DRAG_HELP});
}

float AiDriver::TargetSpeed(int index) const
{
    const AiPath& line = *path;
    const auto at = static_cast<std::size_t>(line.Wrap(index));
    return std::min(speedProfile[at] * std::clamp(catchUp, MIN_CATCH_UP, MAX_CATCH_UP), limitProfile[at]);
}

float AiDriver::PlannedSpeed(int index) const
{
    return speedProfile.empty() ? 0.0f : TargetSpeed(index);
}

float AiDriver::LimitSpeed(int index) const
{
    return limitProfile.empty() ? 0.0f : limitProfile[static_cast<std::size_t>(path->Wrap(index))];
}

void AiDriver::FixedUpdate()
{
    VehicleController* car = controller.Get();
    Rigidbody* rigidbody = body.Get();
    if (!car || !rigidbody || !path || !car->canControl) {
        return;
    }
    // Built once, on the first step with control; later changes to the car's top speed, brakes or
    // mass do not reach it.
    if (speedProfile.empty()) {
        BuildSpeedProfile();
    }
    const Transform& t = transform();
    const glm::vec3 position = t.Position();
    const glm::vec3 forward = t.Forward();
    const float speed = car->SpeedKmh() / 3.6f;
    pathIndex = NearestPoint(position);
    Drive(position, forward, speed);
    WatchForTrouble(position, t.Up(), speed);
}

int AiDriver::NearestPoint(const glm::vec3& position) const
{
    // A car moves a point or two per step: a narrow search does, unless its best lies on the edge.
    const AiPath& line = *path;
    if (pathIndex >= 0) {
        const int near = line.Nearest(position, pathIndex, NEAR_WINDOW);
        // Shifting by half the count before wrapping gives the short way round the loop: with 100
        // points, going from 98 to 2 counts as 4, not 96.
        const int moved = std::abs(line.Wrap(near - pathIndex + line.Count() / 2) - line.Count() / 2);
        if (moved < NEAR_WINDOW) {
            return near;
        }
    }
    return line.Nearest(position, pathIndex);
}

bool AiDriver::IsInTheWay(const AiDriver& other, const glm::vec3& position, const glm::vec3& forward,
                          const glm::vec3& right, float speed) const
{
    const VehicleController* otherCar = other.controller.Get();
    const float otherSpeed = otherCar ? otherCar->SpeedKmh() / 3.6f : 0.0f;
    return PASSING.IsCloseAhead(other.transform().Position() - position, forward, right, speed) &&
           otherSpeed < speed + PASS_SPEED_MARGIN;
}

float AiDriver::OvertakeShift(const glm::vec3& position, const glm::vec3& forward, float speed) const
{
    // A car in the way is one of the few next along the line; of those in the way, the first to sign up
    // is passed, as when every car was looked at.
    const std::vector<AiDriver*>& order = path->DriversInLineOrder();
    const int count = static_cast<int>(order.size());
    if (count < 2 || lineRank < 0) {
        return 0.0f;
    }
    const int ahead = std::min(NEIGHBOURS_AHEAD, count - 1);
    const int behind = std::min(NEIGHBOURS_BEHIND, count - 1 - ahead);
    const glm::vec3 right = glm::normalize(glm::cross(glm::vec3(0, 1, 0), forward));
    const AiDriver* inTheWay = nullptr;
    for (int k = -behind; k <= ahead; ++k) {
        const AiDriver* other = order[static_cast<std::size_t>(((lineRank + k) % count + count) % count)];
        if (other != this && (!inTheWay || other->slot < inTheWay->slot) &&
            IsInTheWay(*other, position, forward, right, speed)) {
            inTheWay = other;
        }
    }
    if (!inTheWay) {
        return 0.0f;
    }
    return PASSING.ShiftAwayFrom(inTheWay->transform().Position() - position, right);
}

void AiDriver::Drive(const glm::vec3& position, const glm::vec3& forward, float speed)
{
    VehicleController& car = *controller;
    const AiPath& line = *path;

    const float step = static_cast<float>(Time::FixedDeltaTime());
    const float wantedShift = OvertakeShift(position, forward, speed);
    laneShift = PASSING.Ease(laneShift, wantedShift, step);

    const float lookAhead = 6.0f + std::max(speed, 0.0f) * 0.45f;
    const int target = pathIndex + static_cast<int>(std::ceil(lookAhead / spacing));
    const glm::vec3 direction = line.Direction(target);
    const glm::vec3 right = glm::normalize(glm::cross(glm::vec3(0, 1, 0), direction));
    const float room = std::max(line.HalfWidth(target) - EDGE_MARGIN, 0.0f);
    const float offset = std::clamp(laneOffset * room + laneShift, -room, room);
    const glm::vec3 aim = line.Point(target) + right * offset;
    aimPoint = aim;

    // Pure pursuit: the wheel angle whose arc passes through the aim point.
    const glm::vec3 local = transform().InverseTransformDirection(aim - position);
    const float distance2 = std::max(local.x * local.x + local.z * local.z, 1.0f);
    const float wheelbase = car.wheels.frontAxleZ - car.wheels.rearAxleZ;
    const float wheelDeg = glm::degrees(std::atan(2.0f * wheelbase * local.x / distance2));
    const float maxDeg = std::max(car.SteerAngleDeg(), 1.0f);
    car.input.steer =
        std::clamp(local.z < 0.0f ? (local.x >= 0.0f ? 1.0f : -1.0f) : wheelDeg / maxDeg, -1.0f, 1.0f);

    const float reaction = std::max(speed, 0.0f) * 0.25f;
    const float wanted = std::min(TargetSpeed(pathIndex + 2 + static_cast<int>(reaction / spacing)),
                                  TargetSpeed(pathIndex + 1));
    const float error = wanted - speed;
    car.input.throttle = error > 0.0f ? std::clamp(error * 0.5f + 0.3f, 0.0f, 1.0f) : 0.0f;
    car.input.brake = error < -0.5f ? std::clamp(-error * 0.6f, 0.35f, 1.0f) : 0.0f;
    car.input.handbrake = 0.0f;
}

void AiDriver::WatchForTrouble(const glm::vec3& position, const glm::vec3& up, float speed)
{
    const AiPath& line = *path;
    const float step = static_cast<float>(Time::FixedDeltaTime());
    const glm::vec3 nearest = line.Point(pathIndex);
    glm::vec3 flat = position - nearest;
    const float below = -flat.y;
    flat.y = 0.0f;
    const bool isOffRoad = glm::length(flat) > line.HalfWidth(pathIndex) + 2.0f;
    const bool isUpsideDown = up.y < 0.3f;
    idleSeconds = std::abs(speed) < STUCK_SPEED ? idleSeconds + step : 0.0f;
    // Standing still counts only after half a second, so a stuck car is put back after about 3.5 s
    // in all. One step without trouble clears the timer.
    const bool isInTrouble = isOffRoad || isUpsideDown || idleSeconds > 0.5f;
    troubleSeconds = isInTrouble ? troubleSeconds + step : 0.0f;
    // A car more than 5 m below the line has fallen off the road and is put back without waiting.
    if (below > 5.0f || troubleSeconds > TROUBLE_LIMIT) {
        Recover();
    }
}

void AiDriver::Recover()
{
    const AiPath& line = *path;
    int index = line.Wrap(pathIndex - 3);
    const glm::vec3 direction = line.Direction(index);
    const glm::vec3 right = glm::normalize(glm::cross(glm::vec3(0, 1, 0), direction));
    const float room = std::max(line.HalfWidth(index) - EDGE_MARGIN, 0.0f);
    glm::vec3 place = line.Point(index) + right * std::clamp(laneOffset * room, -room, room);
    // Not on top of another car.
    for (const Weak<AiDriver>& handle : line.drivers) {
        const AiDriver* other = handle.Get();
        if (other && other != this && glm::length(other->transform().Position() - place) < 5.0f) {
            place += right * (glm::dot(other->transform().Position() - place, right) > 0.0f ? -3.5f : 3.5f);
        }
    }
    const glm::vec3 flat = glm::normalize(glm::vec3(direction.x, 0.0f, direction.z));
    // GLM's right-handed quatLookAt points -Z along its argument, while the car's forward is +Z,
    // hence the negated direction.
    const glm::quat rotation = glm::quatLookAt(-flat, glm::vec3(0, 1, 0));
    body->Teleport(place + glm::vec3(0.0f, 0.6f, 0.0f), rotation);
    // Clearing both timers gives the car, which may be standing, fresh time to move off before it
    // is judged again.
    troubleSeconds = 0.0f;
    idleSeconds = 0.0f;
    recoveries += 1;
}

} // namespace engine
