#pragma once

#include "engine/core/MeshData.h"
#include "engine/scene/Component.h"

#include <memory>

namespace engine {
class Camera;
}

namespace content {

struct CarDetailSettings
{
    std::shared_ptr<const engine::MeshData> nearBody;
    std::shared_ptr<const engine::MeshData> farBody;
    float farDistance = 45.0f; // m from the camera where the plain body takes over

    bool operator==(const CarDetailSettings&) const = default;
};

// On a car's root, in runs that draw: far from the camera its chassis draws a plainer body with the
// wheels built in (a third of the triangles), near it the full body with its own turning wheels.
class CarDetail : public engine::ComponentWith<CarDetail, CarDetailSettings>
{
public:
    CarDetail() = default;
    // A copy starts near, like the template.
    CarDetail(const CarDetail& other) : ComponentWith(other) {}

    void LateUpdate() override;
    bool IsFar() const { return isFar; }
    void SetFar(bool far);

private:
    engine::Weak<engine::Camera> camera;
    bool isFar = false;
};

} // namespace content
