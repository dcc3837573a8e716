#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

namespace content {

// In runs that draw, hides its object's mesh while the camera is nearer than distance: an opponent's
// marker next to the chase camera would loom over the player's car.
class HideNearCamera : public engine::ComponentOf<HideNearCamera>
{
public:
    float distance = 6.0f; // m: nearer than the chase camera is to the player's car

    void LateUpdate() override;

private:
    engine::Weak<engine::Camera> camera;
};

} // namespace content
