#pragma once

#include <glm/glm.hpp>

namespace engine {

// Wheel and suspension geometry of a car; positions in the car root's space (+Z forward).
struct WheelSettings
{
    float radius = 0.34f;            // m
    float halfTrack = 0.78f;         // m, centre line to wheel centre
    float frontAxleZ = 1.35f;        // m
    float rearAxleZ = -1.3f;         // m
    float connectionHeight = 0.15f;  // m, height of the suspension top above the root
    float restLength = 0.35f;        // m
    float stiffness = 30.0f;         // per unit mass
    float compressionDamping = 0.3f; // × 2√stiffness
    float relaxationDamping = 0.5f;  // × 2√stiffness
    float maxTravelCm = 30.0f;
    float frictionSlip = 1.5f;
    float rollInfluence = 0.1f;
    float maxSuspensionForce = 1e5f; // N

    bool operator==(const WheelSettings&) const = default;
};

} // namespace engine
