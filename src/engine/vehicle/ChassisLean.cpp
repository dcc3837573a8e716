/*
 * Tilts the chassis by the car's acceleration, worked out from how its velocity changes.
 * FixedUpdate turns that change into clamped target angles once per physics step; Update eases the
 * shown angles toward them each frame and applies them to the rest rotation saved in Awake.
 */
#include "engine/vehicle/ChassisLean.h"

#include "engine/core/EngineCore.h"
#include "engine/core/Time.h"
#include "engine/physics/Gravity.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

Rigidbody* CarBody(const Transform& chassis)
{
    for (Transform* t = chassis.Parent(); t != nullptr; t = t->Parent()) {
        if (Rigidbody* body = t->gameObject().GetComponent<Rigidbody>()) {
            return body;
        }
    }
    return nullptr;
}

} // namespace

void ChassisLean::Awake()
{
    restRotation = transform().localRotation;
}

void ChassisLean::FixedUpdate()
{
    if (!EngineCore::Current().IsDrawn()) {
        // Without this, the first step back would divide the velocity change of the whole gap by
        // one step's time and give a false jolt.
        hasPrevious = false; // starts afresh once frames are drawn
        return;
    }
    Rigidbody* body = CarBody(transform());
    if (!body) {
        return;
    }
    const glm::vec3 velocity = body->Velocity();
    if (hasPrevious) {
        const glm::vec3 accel = (velocity - previousVelocity) / static_cast<float>(Time::FixedDeltaTime());
        const glm::vec3 local = body->transform().InverseTransformDirection(accel) / GRAVITY;
        // Roll out of the turn (away from the sideways pull), nose up under power.
        targetAngles.x = std::clamp(local.x * rollPerG, -maxAngleDeg, maxAngleDeg);
        // At 2 degrees per g, 1 g forward gives -2; 4 g would give -8 and is held at -6.
        targetAngles.y = std::clamp(-local.z * pitchPerG, -maxAngleDeg, maxAngleDeg);
    }
    previousVelocity = velocity;
    hasPrevious = true;
}

void ChassisLean::Update()
{
    if (!EngineCore::Current().IsDrawn()) {
        return;
    }
    const float dt = static_cast<float>(Time::DeltaTime());
    angles += (targetAngles - angles) * (1.0f - std::exp(-smoothing * dt));
    const glm::quat lean = glm::angleAxis(glm::radians(angles.y), glm::vec3(1, 0, 0)) *
                           glm::angleAxis(glm::radians(angles.x), glm::vec3(0, 0, 1));
    // Built from the rest pose each time, so leans do not add up.
    transform().localRotation = restRotation * lean;
}

} // namespace engine
