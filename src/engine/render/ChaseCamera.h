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
    float distance = 6.0f;          // m behind the target, times scale
    float height = 2.0f;            // m above the target, times scale
    float scale = 1.0f;             // fits the game's distances and heights to the size of its cars
    float positionSmoothing = 8.0f; // 1/s, higher follows tighter
    float rotationSmoothing = 10.0f;
    // The view widens with the target's speed, so speed is felt: the Camera on this object opens
    // from its field of view at rest by up to this many degrees at wideningSpeedKmh.
    float speedWideningDeg = 0.0f;
    float wideningSpeedKmh = 300.0f;

    void Awake() override;
    void LateUpdate() override;
    // Jumps to the resting place behind the target at once.
    void Snap();

private:
    void Widen(const glm::vec3& targetPosition, float dt);

    float restingFieldOfViewDeg = -1.0f; // the Camera's own, once seen
    float widening = 0.0f;               // degrees now, smoothed
    glm::vec3 lastTarget{0.0f};
    bool hasLastTarget = false;
};

} // namespace engine
