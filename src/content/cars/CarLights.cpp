#include "content/cars/CarLights.h"

#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/vehicle/VehicleController.h"

#include <cmath>

namespace content {

bool BrakeLights::IsBraking() const
{
    // Looked up once and held: the lookup by type ran for every car in every frame. The holder is
    // checked to be this object's, so a copied handle never reads another car.
    const engine::VehicleController* controller = carController.Get();
    if (!controller || &controller->gameObject() != &gameObject()) {
        carController = GetComponent<engine::VehicleController>();
        controller = carController.Get();
    }
    if (!controller) {
        return false;
    }
    return !controller->canControl || controller->input.brake > 0.05f || controller->input.handbrake > 0.05f;
}

void BrakeLights::LateUpdate()
{
    engine::MeshRenderer* lights = tailLights.Get();
    if (!lights) {
        return;
    }
    const bool isBraking = IsBraking();
    lights->glowScale = isBraking ? brakeGlow : idleGlow;
    lights->emission = isBraking ? brakeEmission : glm::vec3(0.0f);
}

void FlameFlicker::Update()
{
    const double t = engine::Time::GameTime();
    const float wave = static_cast<float>(0.5 + 0.5 * std::sin(t * 47.0) * std::sin(t * 29.0 + 1.3));
    transform().localScale = {1.0f, 1.0f, 1.0f - depth + depth * 2.0f * wave};
}

} // namespace content
