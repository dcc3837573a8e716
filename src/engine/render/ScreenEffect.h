#pragma once

#include "engine/scene/Component.h"

#include <glm/glm.hpp>

namespace engine {

// How the view of the Camera on the same object is stirred for the feel of speed, drawing only: a
// wider field of view, a small shake, streaks rushing out from the middle and a tint on the screen's
// edges. The game sets it each frame; it never moves the camera's object, so nothing that reads the
// scene sees it.
class ScreenEffect : public ComponentOf<ScreenEffect>
{
public:
    float extraFieldOfViewDeg = 0.0f; // added to the camera's, 0..30
    float shake = 0.0f;               // 0 still .. 1 the strongest shake (about half a degree)
    float streaks = 0.0f;             // 0 none .. 1 dense bright streaks
    glm::vec3 tintColor{0.3f, 0.8f, 1.0f};
    float tint = 0.0f; // 0 none .. 1 a strong glow at the edges
    double time = 0.0; // s, moves the shake and the streaks; the game's clock keeps them repeatable
};

} // namespace engine
