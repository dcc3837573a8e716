#include "engine/scene/Scene.h"

#include "engine/scene/GameObject.h"

#include <vector>

namespace engine {

Scene::~Scene()
{
    while (!roots.empty()) {
        roots.pop_back();
    }
}

void Scene::Run()
{
    isRunning = true;
    std::vector<Weak<GameObject>> handles;
    for (const auto& root : roots) {
        handles.emplace_back(root.get());
    }
    for (const auto& handle : handles) {
        if (GameObject* root = handle.Get(); root && root->scene() == this && !root->transform().Parent()) {
            root->RefreshActivation();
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

void Scene::AddRoot(std::unique_ptr<GameObject> object) { roots.push_back(std::move(object)); }

} // namespace engine
