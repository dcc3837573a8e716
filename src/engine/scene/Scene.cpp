/*
 * Owns the root objects of one scene and starts them in two passes, first marking and then waking.
 * AddRoot and TakeRoot move ownership in and out, so an object can change scene or gain a parent
 * without being destroyed.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/GameObject.h"

#include <vector>

namespace engine {

Scene::~Scene()
{
    // Roots go from last to first, the reverse of the order they were added in.
    while (!roots.empty()) {
        roots.pop_back();
    }
}

void Scene::Run()
{
    isRunning = true;
    // Every object of the scene is active before the first Awake, so Awake can find any of them.
    std::vector<Weak<GameObject>> woken;
    for (const auto& root : roots) {
        if (!root->ActiveInHierarchy() && root->ShouldBeActive()) {
            root->MarkActive();
            woken.emplace_back(root.get());
        }
    }
    // Waking one root may destroy, move or deactivate another, so each is looked up again through
    // its weak handle.
    for (const auto& handle : woken) {
        if (GameObject* root = handle.Get(); root && root->scene() == this && root->ActiveInHierarchy()) {
            root->WakeTree();
        }
    }
}

std::unique_ptr<GameObject> Scene::TakeRoot(GameObject& object)
{
    for (auto it = roots.begin(); it != roots.end(); ++it) {
        if (it->get() == &object) {
            std::unique_ptr<GameObject> taken = std::move(*it);
            roots.erase(it);
            return taken;
        }
    }
    return nullptr;
}

void Scene::AddRoot(std::unique_ptr<GameObject> object)
{
    roots.push_back(std::move(object));
}

} // namespace engine
