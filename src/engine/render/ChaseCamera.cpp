#include "engine/render/ChaseCamera.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/EngineCore.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/PoseHistory.h"

#include <cmath>

namespace engine {

namespace {

// The target as it is drawn (between physics steps in a drawn run), so the view never judders
// against the car it follows.
glm::vec3 RestingPlace(const Pose& target, float distance, float height)
{
    glm::vec3 back = target.rotation * glm::vec3(0, 0, 1);
    back.y = 0.0f;
    back = glm::length(back) > 1e-4f ? glm::normalize(back) : glm::vec3(0, 0, 1);
    return target.position - back * distance + glm::vec3(0.0f, height, 0.0f);
}

} // namespace

void ChaseCamera::Awake()
{
    if (const Camera* camera = GetComponent<Camera>()) {
        restingFieldOfViewDeg = camera->fieldOfViewDeg;
    }
}

// The speed is read from how far the drawn target moved, so the physics is never asked.
void ChaseCamera::Widen(const glm::vec3& targetPosition, float dt)
{
    Camera* camera = GetComponent<Camera>();
    const bool hasLast = hasLastTarget;
    const glm::vec3 last = lastTarget;
    lastTarget = targetPosition;
    hasLastTarget = true;
    if (!camera || restingFieldOfViewDeg < 0.0f || speedWideningDeg <= 0.0f || !hasLast || dt <= 0.0f ||
        glm::distance(targetPosition, last) > PoseHistory::JUMP_DISTANCE) {
        return; // nothing to widen, or a reset that moved the car
    }
    const float speedKmh = glm::distance(targetPosition, last) / dt * 3.6f;
    const float wanted = speedWideningDeg * glm::clamp(speedKmh / wideningSpeedKmh, 0.0f, 1.0f);
    widening += (wanted - widening) * (1.0f - std::exp(-2.0f * dt));
    camera->fieldOfViewDeg = restingFieldOfViewDeg + widening;
}

void ChaseCamera::LateUpdate()
{
    GameObject* followed = target.Get();
    // The camera carries the ears too: it follows whenever the race is seen or heard.
    const EngineCore& engine = EngineCore::Current();
    if (!followed || !(engine.IsDrawn() || engine.Part<AudioSystem>().IsHeard())) {
        return;
    }
    const float dt = static_cast<float>(Time::UnscaledDeltaTime());
    const Pose pose = PoseHistory::Of(*followed);
    const glm::vec3 desired = RestingPlace(pose, distance * scale, height * scale);
    const float follow = 1.0f - std::exp(-positionSmoothing * dt);
    const glm::vec3 position = transform().Position() + (desired - transform().Position()) * follow;
    transform().SetPosition(position);
    const glm::vec3 focus = pose.position + glm::vec3(0.0f, height * scale * 0.5f, 0.0f);
    if (glm::length(focus - position) > 1e-3f) {
        const glm::quat current = transform().Rotation();
        transform().LookAt(focus);
        const float turn = 1.0f - std::exp(-rotationSmoothing * dt);
        transform().SetRotation(glm::slerp(current, transform().Rotation(), turn));
    }
    Widen(pose.position, dt);
}

void ChaseCamera::Snap()
{
    if (GameObject* followed = target.Get()) {
        const Pose pose = PoseHistory::Of(*followed);
        transform().SetPosition(RestingPlace(pose, distance * scale, height * scale));
        transform().LookAt(pose.position + glm::vec3(0.0f, height * scale * 0.5f, 0.0f));
    }
}

} // namespace engine
