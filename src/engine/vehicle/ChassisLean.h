#pragma once

#include "engine/scene/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// On a car's chassis object: tilts it with the car's motion (rolls out of corners, squats under power,
// dives under braking). Only the drawn body leans; the physics shape stays as it is, and while nothing
// draws the frames (a headless run) it does nothing at all.
class ChassisLean : public ComponentOf<ChassisLean>
{
public:
    float rollPerG = 3.0f;  // degrees of roll per g of sideways acceleration
    float pitchPerG = 2.0f; // degrees of pitch per g of forward acceleration
    float maxAngleDeg = 6.0f;
    float smoothing = 6.0f; // 1/s

    void Awake() override;
    void FixedUpdate() override;
    void Update() override;

private:
    glm::quat restRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 previousVelocity{0.0f};
    glm::vec2 targetAngles{0.0f}; // roll, pitch
    glm::vec2 angles{0.0f};
    bool hasPrevious = false;
};

} // namespace engine
