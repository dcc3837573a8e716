#pragma once

#include "engine/scene/Component.h"

#include <glm/glm.hpp>

namespace engine {

// Follows a target from behind and above, smoothed so the view does not shake with the car. Only while
// something draws the frames: a headless run leaves the camera where it is.
class ChaseCamera : public ComponentOf<ChaseCamera>
{
public:
    Weak<GameObject> target;
    float distance = 6.0f;          // m behind the target
    float height = 2.0f;            // m above the target
    float positionSmoothing = 8.0f; // 1/s, higher follows tighter
    float rotationSmoothing = 10.0f;

    void LateUpdate() override;
    // Jumps to the resting place behind the target at once.
    void Snap();
};

} // namespace engine
