#pragma once

#include "engine/scene/Component.h"

#include <glm/glm.hpp>

namespace engine {
class MeshRenderer;
class VehicleController;
} // namespace engine

namespace content {

// On a car's root: its tail lights (a renderer under the chassis) glow brighter while the car's
// VehicleController brakes or holds the car (on the grid, under the handbrake).
class BrakeLights : public engine::ComponentOf<BrakeLights>
{
public:
    engine::Weak<engine::MeshRenderer> tailLights;
    float idleGlow = 0.35f;                       // glow scale while rolling
    float brakeGlow = 2.6f;                       // glow scale while braking
    glm::vec3 brakeEmission{0.28f, 0.03f, 0.02f}; // added light while braking

    void LateUpdate() override;
    bool IsBraking() const;

private:
    mutable engine::Weak<engine::VehicleController> carController; // on this object
};

// On the nitro flame: it flickers in length while it burns, in game time.
class FlameFlicker : public engine::ComponentOf<FlameFlicker>
{
public:
    float depth = 0.25f; // share of the length that comes and goes
    void Update() override;
};

} // namespace content
