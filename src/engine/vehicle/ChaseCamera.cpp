#include "engine/vehicle/ChaseCamera.h"

#include "engine/core/Time.h"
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

void ChaseCamera::LateUpdate()
{
    GameObject* followed = target.Get();
    if (!followed) {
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
