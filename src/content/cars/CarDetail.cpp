#include "content/cars/CarDetail.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/vehicle/VehicleController.h"

namespace content {

void CarDetail::LateUpdate()
{
    if (!engine::Engine::Current().IsDrawn()) {
        return;
    }
    if (!camera || !camera->IsActiveAndEnabled()) {
        camera = engine::Camera::Main(); // looked for once, not every frame: it walks the scene
    }
    if (!camera) {
        return;
    }
    const float distance = glm::length(camera->transform().Position() - transform().Position());
    // A little either way of the line, so a car at it does not flicker between the two.
    if (distance > farDistance * 1.1f) {
        SetFar(true);
    } else if (distance < farDistance * 0.9f) {
        SetFar(false);
    }
}

void CarDetail::SetFar(bool far)
{
    if (far == isFar) {
        return;
    }
    const auto* controller = GetComponent<engine::VehicleController>();
    engine::GameObject* chassis = controller ? controller->chassis.Get() : nullptr;
    if (!chassis) {
        return;
    }
    isFar = far;
    if (auto* body = chassis->GetComponent<engine::MeshRenderer>()) {
        body->mesh = far ? farBody : nearBody;
    }
    for (const char* name : {"Wheel FL", "Wheel FR", "Wheel RL", "Wheel RR"}) {
        if (engine::GameObject* wheel = chassis->FindChild(name)) {
            if (auto* renderer = wheel->GetComponent<engine::MeshRenderer>()) {
                renderer->isVisible = !far;
            }
        }
    }
}

} // namespace content
