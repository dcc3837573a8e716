/*
 * Picks the camera to draw with by walking every loaded scene's object tree depth first, carrying
 * the best camera so far from root to root.
 */
#include "engine/render/Camera.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRuntime.h"

namespace engine {

namespace {

void FindTop(const GameObject& object, Camera*& outTop)
{
    // Returning here skips the children as well.
    if (!object.ActiveInHierarchy()) {
        return;
    }
    for (Camera* camera : object.GetComponents<Camera>()) {
        // With >= a later camera wins a tie: depths 0, 1, 1 choose the third.
        if (camera->Enabled() && (!outTop || camera->depth >= outTop->depth)) {
            outTop = camera;
        }
    }
    const Transform& t = object.transform();
    for (int i = 0; i < t.ChildCount(); ++i) {
        FindTop(t.GetChild(i).gameObject(), outTop);
    }
}

} // namespace

Camera* Camera::Main()
{
    Camera* top = nullptr;
    for (const Scene* scene : SceneRuntime::Current().scenes.LoadedScenes()) {
        for (const auto& root : scene->Roots()) {
            FindTop(*root, top);
        }
    }
    return top;
}

} // namespace engine
