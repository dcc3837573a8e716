#pragma once

#include "engine/scene/Component.h"

namespace engine {

// A view into the scene from its object: looking along the object's forward axis (+Z) with +Y up.
// Of all active cameras the one with the highest depth draws (the last one found on a tie).
class Camera : public ComponentOf<Camera>
{
public:
    float fieldOfViewDeg = 60.0f; // vertical, 10..120
    float nearClip = 0.3f;        // m
    float farClip = 1500.0f;      // m
    int depth = 0;

    // The camera that draws the frame now, or nullptr.
    static Camera* Main();
};

} // namespace engine
