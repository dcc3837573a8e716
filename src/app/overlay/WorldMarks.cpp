/*
 * Turns objects of the running scene into lines and labels for the marks that are switched on.
 * CollectWorldMarks first adds the marks that belong to the track, then walks the race cars for
 * their aim points and wheel rays. The helpers look their objects up by name on each call and add
 * nothing when one is missing, so no scene pointer outlives the call. Labels are appended to the
 * caller's vector, which is not cleared here. Marks on cars go through PoseHistory, because a car
 * is drawn at a pose that may differ from its transform.
 */
#include "app/overlay/WorldMarks.h"

#include "app/OverlaySwitches.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/DebugLines.h"
#include "engine/render/PoseHistory.h"
#include "engine/scene/GameObject.h"
#include "engine/vehicle/AiDriver.h"
#include "engine/vehicle/AiPath.h"
#include "engine/vehicle/VehicleController.h"
#include "game/data/Car.h"
#include "game/race/RaceCarScript.h"
#include "game/race/RaceManager.h"
#include "game/race/RaceObjects.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace app {

namespace {

constexpr glm::vec4 TRIGGER_COLOUR{1.0f, 0.55f, 0.1f, 1.0f};
constexpr glm::vec4 FINISH_COLOUR{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 PATH_COLOUR{0.2f, 0.9f, 1.0f, 1.0f};
constexpr glm::vec4 AIM_COLOUR{1.0f, 0.95f, 0.2f, 1.0f};
constexpr glm::vec4 SLOT_COLOUR{0.85f, 0.4f, 1.0f, 1.0f};
constexpr glm::vec4 GROUND_RAY_COLOUR{0.3f, 1.0f, 0.3f, 1.0f};
constexpr glm::vec4 AIR_RAY_COLOUR{1.0f, 0.2f, 0.2f, 1.0f};
constexpr glm::vec2 SLOT_FOOTPRINT{2.0f, 4.4f}; // m, about a car's width and length
constexpr float AIM_CROSS = 1.5f;               // m

// Rotates first, then moves. Scale is left out, so the inverse taken in DrawnCorrection undoes
// exactly the object's position and rotation.
glm::mat4 PoseMatrix(const engine::Pose& pose)
{
    return glm::translate(glm::mat4(1.0f), pose.position) * glm::mat4_cast(pose.rotation);
}

// From where the object is to where it is drawn: identity unless it is a body between two steps.
glm::mat4 DrawnCorrection(const engine::GameObject& object)
{
    const engine::Pose actual{object.transform().Position(), object.transform().Rotation()};
    // Read from right to left: the inverse brings a world point into the object's own frame, and
    // the drawn pose takes it out again. For an unrotated body at x = 10 that is drawn at x = 9.8,
    // points shift by -0.2.
    return PoseMatrix(engine::PoseHistory::Of(object)) * glm::inverse(PoseMatrix(actual));
}

glm::vec3 Apply(const glm::mat4& m, const glm::vec3& p)
{
    // With w = 1 the matrix's translation counts as well as its rotation and scale.
    return glm::vec3(m * glm::vec4(p, 1.0f));
}

void AddTriggers(engine::DebugLines& lines, std::vector<WorldLabel>& labels)
{
    const engine::GameObject* container = engine::GameObject::Find(RaceObjects::WAYPOINTS);
    if (!container) {
        return;
    }
    const engine::Transform& parent = container->transform();
    for (int i = 0; i < parent.ChildCount(); ++i) {
        const engine::GameObject& waypoint = parent.GetChild(i).gameObject();
        const auto* box = waypoint.GetComponent<engine::BoxCollider>();
        // Waypoints that are inactive or have no box are left out, so the marks show the triggers
        // in use.
        if (!box || !waypoint.ActiveInHierarchy()) {
            continue;
        }
        const std::optional<int> number = RaceCarScript::WaypointNumber(waypoint.name);
        // An empty optional does not equal 0, so a waypoint whose name gives no number gets the
        // trigger colour, not the finish line's.
        const glm::vec4 colour = number == 0 ? FINISH_COLOUR : TRIGGER_COLOUR;
        const glm::mat4 model = waypoint.transform().WorldMatrix();
        lines.AddBox(model, box->center, box->size, colour);
        // The top is found in the box's own space and then transformed, so the label sits on a
        // turned or scaled box too: centre y 1 and size y 4 give a local height of 3.
        const glm::vec3 top = Apply(model, box->center + glm::vec3(0.0f, box->size.y * 0.5f, 0.0f));
        labels.push_back({top, number ? std::to_string(*number) : waypoint.name, colour});
    }
}

void AddGridSlots(engine::DebugLines& lines, std::vector<WorldLabel>& labels)
{
    const engine::GameObject* grid = engine::GameObject::Find(RaceObjects::START_POSITIONS);
    if (!grid) {
        return;
    }
    const engine::Transform& parent = grid->transform();
    // Half of 2.0 by 4.4 is 1.0 by 2.2. The corners lie that far from the slot's origin, and the
    // nose line ends at 3.2, one metre past the front edge if the slot is not scaled.
    const glm::vec2 half = SLOT_FOOTPRINT * 0.5f;
    for (int i = 0; i < parent.ChildCount(); ++i) {
        const engine::GameObject& slot = parent.GetChild(i).gameObject();
        const glm::mat4 model = slot.transform().WorldMatrix();
        // The corners go round the rectangle in order; swapping two would cross the outline.
        const std::vector<glm::vec3> footprint = {
            Apply(model, {-half.x, 0, -half.y}), Apply(model, {half.x, 0, -half.y}),
            Apply(model, {half.x, 0, half.y}), Apply(model, {-half.x, 0, half.y})};
        lines.AddLoop(footprint, SLOT_COLOUR);
        // The nose: which way the slot faces.
        lines.Add(Apply(model, {0, 0, 0}), Apply(model, {0, 0, half.y + 1.0f}), SLOT_COLOUR);
        // The number is the slot's child index, counted from 0, and floats half a unit above its
        // origin.
        labels.push_back({Apply(model, {0, 0.5f, 0}), std::to_string(i), SLOT_COLOUR});
    }
}

void AddAiPath(engine::DebugLines& lines)
{
    const engine::GameObject* object = engine::GameObject::Find(engine::AiPath::OBJECT_NAME);
    const auto* path = object ? object->GetComponent<engine::AiPath>() : nullptr;
    if (path) {
        lines.AddLoop(path->points, PATH_COLOUR);
    }
}

// Each driver's look-ahead point, joined to its car; a driver that has not steered yet has none.
void AddAimPoints(const engine::GameObject& car, engine::DebugLines& lines)
{
    const auto* driver = car.GetComponent<engine::AiDriver>();
    const auto* controller = car.GetComponent<engine::VehicleController>();
    // The pointers are tested before they are read, so the order matters. A car whose driver is
    // disabled, or which cannot be controlled, gets no aim mark.
    if (!driver || !driver->Enabled() || !controller || !controller->canControl ||
        driver->AimPoint() == glm::vec3(0.0f)) {
        return;
    }
    // The line starts at the drawn position so that it stays attached to the car on screen.
    lines.Add(engine::PoseHistory::Of(car).position, driver->AimPoint(), AIM_COLOUR);
    lines.AddCross(driver->AimPoint(), AIM_CROSS, AIM_COLOUR);
}

void AddWheelRays(const engine::GameObject& car, engine::DebugLines& lines)
{
    const auto* controller = car.GetComponent<engine::VehicleController>();
    if (!controller) {
        return;
    }
    // The rays' ends belong to the car's actual pose. One correction per car moves all its rays to
    // where the body is drawn.
    const glm::mat4 drawn = DrawnCorrection(car);
    for (const engine::VehicleController::WheelRay& ray : controller->WheelRays()) {
        lines.Add(Apply(drawn, ray.from), Apply(drawn, ray.to),
                  ray.isOnGround ? GROUND_RAY_COLOUR : AIR_RAY_COLOUR);
    }
}

// The pointers are borrowed from the scene, for use within the current call. Cars whose object is
// gone or inactive are left out.
std::vector<const engine::GameObject*> RaceCarObjects()
{
    std::vector<const engine::GameObject*> cars;
    const engine::GameObject* object = engine::GameObject::Find(RaceObjects::MANAGER);
    const RaceManager* race = object ? object->GetComponent<RaceManager>() : nullptr;
    if (!race) {
        return cars;
    }
    for (const Car* car : race->raceCars) {
        if (const engine::GameObject* carObject = car->thisCarObject.Get();
            carObject && carObject->ActiveInHierarchy()) {
            cars.push_back(carObject);
        }
    }
    return cars;
}

} // namespace

void CollectWorldMarks(const OverlaySwitches& switches, engine::DebugLines& lines,
                       std::vector<WorldLabel>& labels)
{
    if (switches.showsTriggers) {
        AddTriggers(lines, labels);
    }
    if (switches.showsGridSlots) {
        AddGridSlots(lines, labels);
    }
    if (switches.showsAiPath) {
        AddAiPath(lines);
    }
    // Only these two switches need the cars, so the lookup is spared when both are off.
    if (!switches.showsAiPath && !switches.showsWheelRays) {
        return;
    }
    for (const engine::GameObject* car : RaceCarObjects()) {
        // The AI path switch governs two marks: the line added above and the aim point of each car
        // here.
        if (switches.showsAiPath) {
            AddAimPoints(*car, lines);
        }
        if (switches.showsWheelRays) {
            AddWheelRays(*car, lines);
        }
    }
}

} // namespace app
