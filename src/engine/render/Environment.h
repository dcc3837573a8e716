#pragma once

#include "engine/scene/Component.h"

#include <glm/glm.hpp>

namespace engine {

// The light and air of a scene: the sun, the sky's colours (which also light the world from above
// and the ground's from below), the fog and the sun's shadow. A scene carries one on any object; the
// first active one found is used, and a scene without one gets these defaults (a clear noon).
class Environment : public ComponentOf<Environment>
{
public:
    glm::vec3 sunDirection{-0.35f, 0.75f, -0.45f}; // toward the sun, world axes (normalised when drawn)
    glm::vec3 sunColor{1.0f, 0.95f, 0.85f};        // linear, 0..3
    glm::vec3 skyColor{0.30f, 0.52f, 0.85f};       // the sky straight up, and ambient light from above
    glm::vec3 horizonColor{0.72f, 0.82f, 0.92f};   // the sky at the horizon
    glm::vec3 groundColor{0.30f, 0.28f, 0.22f};    // ambient light from below
    float ambientIntensity = 0.55f;                // 0..2
    glm::vec3 fogColor{0.72f, 0.82f, 0.92f};       // usually the horizon's
    float fogStart = 120.0f;                       // m from the camera where haze begins
    float fogEnd = 900.0f;                         // m where it hides everything
    float shadowStrength = 0.65f;                  // 0 no shadow .. 1 black
    float shadowDistance = 32.0f;                  // m: side of the shadowed square around the focus
    float sunDiscSize = 0.03f;                     // 0 hides the sun in the sky
    Weak<GameObject> shadowFocus; // what the shadow follows; none: the followed car, else ahead of the view
};

} // namespace engine
