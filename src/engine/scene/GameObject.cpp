#include "engine/scene/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine {

GameObject::GameObject(std::string name) : name(std::move(name)), transformState(*this) {}

GameObject::~GameObject()
{
    // Children go first, then this object's components, newest first.
    children.clear();
    while (!components.empty()) {
        components.pop_back();
    }
}

void GameObject::SetActive(bool active)
{
    if (isActiveSelf == active) {
        return;
    }
    isActiveSelf = active;
    RefreshActivation();
}

void GameObject::RefreshActivation()
{
    const bool parentActive = parent ? parent->isActiveInHierarchy : (owningScene && owningScene->IsRunning());
    const bool desired = isActiveSelf && parentActive && !isDestroyRequested;
    if (desired == isActiveInHierarchy) {
        return;
    }
    isActiveInHierarchy = desired;
    const Weak<GameObject> self(this);
    // Callbacks may add components, change activation or reparent: index loops and re-checks.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        if (desired) {
            Engine::Current().Wake(component);
        } else {
            Engine::Current().Sleep(component);
        }
        if (!self || isActiveInHierarchy != desired) {
            return;
        }
    }
    std::vector<Weak<GameObject>> childHandles;
    childHandles.reserve(children.size());
    for (const auto& child : children) {
        childHandles.emplace_back(child.get());
    }
    for (const auto& child : childHandles) {
        if (GameObject* object = child.Get(); object && object->parent == this) {
            object->RefreshActivation();
        }
        if (!self || isActiveInHierarchy != desired) {
            return;
        }
    }
}

void GameObject::SetSceneRecursive(Scene* newScene)
{
    owningScene = newScene;
    for (auto& child : children) {
        child->SetSceneRecursive(newScene);
    }
}

void GameObject::Attach(std::unique_ptr<Component> component)
{
    component->owner = this;
    Component& ref = *component;
    components.push_back(std::move(component));
    Engine::Current().registry.Register(ref);
    if (isActiveInHierarchy) {
        Engine::Current().Wake(ref);
    }
}

GameObject* GameObject::FindChild(const std::string& path) const
{
    Transform* found = transformState.Find(path);
    return found ? &found->gameObject() : nullptr;
}

GameObject& GameObject::Create(const std::string& name, Transform* parent)
{
    auto object = std::make_unique<GameObject>(name);
    GameObject& ref = *object;
    if (parent) {
        GameObject& parentObject = parent->gameObject();
        ref.parent = &parentObject;
        ref.owningScene = parentObject.owningScene;
        parentObject.children.push_back(std::move(object));
    } else {
        Scene& scene = Engine::Current().scenes.TargetScene();
        ref.owningScene = &scene;
        scene.AddRoot(std::move(object));
    }
    ref.RefreshActivation();
    return ref;
}

namespace {

GameObject* FindByName(const GameObject& object, const std::string& name)
{
    if (!object.ActiveInHierarchy()) {
        return nullptr;
    }
    if (object.name == name) {
        return const_cast<GameObject*>(&object);
    }
    const Transform& t = object.transform();
    for (int i = 0; i < t.ChildCount(); ++i) {
        if (GameObject* found = FindByName(t.GetChild(i).gameObject(), name)) {
            return found;
        }
    }
    return nullptr;
}

void CollectByTag(const GameObject& object, const std::string& tag, std::vector<GameObject*>& out)
{
    if (!object.ActiveInHierarchy()) {
        return;
    }
    if (object.tag == tag) {
        out.push_back(const_cast<GameObject*>(&object));
    }
    const Transform& t = object.transform();
    for (int i = 0; i < t.ChildCount(); ++i) {
        CollectByTag(t.GetChild(i).gameObject(), tag, out);
    }
}

} // namespace

GameObject* GameObject::Find(const std::string& nameOrPath)
{
    const std::size_t slash = nameOrPath.find('/');
    const std::string first = nameOrPath.substr(0, slash);
    for (Scene* scene : Engine::Current().scenes.LoadedScenes()) {
        for (const auto& root : scene->Roots()) {
            GameObject* found = FindByName(*root, first);
            if (!found) {
                continue;
            }
            if (slash == std::string::npos) {
                return found;
            }
            GameObject* child = found->FindChild(nameOrPath.substr(slash + 1));
            if (child && child->ActiveInHierarchy()) {
                return child;
            }
        }
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(const std::string& tag)
{
    const std::vector<GameObject*> all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag)
{
    std::vector<GameObject*> found;
    for (Scene* scene : Engine::Current().scenes.LoadedScenes()) {
        for (const auto& root : scene->Roots()) {
            CollectByTag(*root, tag, found);
        }
    }
    return found;
}

} // namespace engine
