/*
 * Shows or hides a mesh by its distance from the camera, measured in every late update of a run
 * that draws.
 */
#include "content/cars/HideNearCamera.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace content {

void HideNearCamera::LateUpdate()
{
    if (!engine::Engine::Current().IsDrawn()) {
        return;
    }
    // The camera is kept between frames and looked up again once it is gone or inactive.
    if (!camera || !camera->IsActiveAndEnabled()) {
        camera = engine::Camera::Main();
    }
    auto* renderer = GetComponent<engine::MeshRenderer>();
    if (!camera || !renderer) {
        return;
    }
    const float away = glm::length(camera->transform().Position() - transform().Position());
    renderer->isVisible = away >= distance;
}

} // namespace content
