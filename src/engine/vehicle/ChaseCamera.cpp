/*
 * Eases the camera toward a spot behind and above its target, then turns it to face the target.
 * LateUpdate closes part of the gap per drawn frame, in unscaled time. Snap closes it whole, drawn
 * or not.
 */
#include "engine/vehicle/ChaseCamera.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

#include <cmath>

namespace engine {

namespace {

glm::vec3 RestingPlace(const Transform& target, float distance, float height)
{
    glm::vec3 back = target.Forward();
    // Flattened, so a pitching car does not swing the camera up or down.
    back.y = 0.0f;
    back = glm::length(back) > 1e-4f ? glm::normalize(back) : glm::vec3(0, 0, 1);
    return target.Position() - back * distance + glm::vec3(0.0f, height, 0.0f);
}

} // namespace

void ChaseCamera::LateUpdate()
{
    GameObject* followed = target.Get();
    if (!followed || !Engine::Current().IsDrawn()) {
        return;
    }
    const float dt = static_cast<float>(Time::UnscaledDeltaTime());
    const glm::vec3 desired = RestingPlace(followed->transform(), distance, height);
    // Exponential decay eases at the same rate whatever the frame rate: 8 per second over 1/60 s
    // closes about 12.5% of the gap.
    const float follow = 1.0f - std::exp(-positionSmoothing * dt);
    const glm::vec3 position = transform().Position() + (desired - transform().Position()) * follow;
    transform().SetPosition(position);
    const glm::vec3 focus = followed->transform().Position() + glm::vec3(0.0f, height * 0.5f, 0.0f);
    if (glm::length(focus - position) > 1e-3f) {
        // Read before LookAt overwrites it; the slerp needs both rotations.
        const glm::quat current = transform().Rotation();
        transform().LookAt(focus);
        const float turn = 1.0f - std::exp(-rotationSmoothing * dt);
        transform().SetRotation(glm::slerp(current, transform().Rotation(), turn));
    }
}

void ChaseCamera::Snap()
{
    if (GameObject* followed = target.Get()) {
        transform().SetPosition(RestingPlace(followed->transform(), distance, height));
        transform().LookAt(followed->transform().Position() + glm::vec3(0.0f, height * 0.5f, 0.0f));
    }
}

} // namespace engine
