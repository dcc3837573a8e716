#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Component;
class Scene;

// A scene object: name, tag, own active flag, transform and components. It is owned by its parent,
// or by its scene (or the template store) when it is a root.
class GameObject : public Object
{
public:
    explicit GameObject(std::string name = "GameObject");
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";

    Transform& transform() { return transformState; }
    const Transform& transform() const { return transformState; }
    Scene* scene() const { return owningScene; }

    bool ActiveSelf() const { return isActiveSelf; }
    // The object and every parent are active, and it lives in a running scene (templates never are).
    bool ActiveInHierarchy() const { return isActiveInHierarchy; }
    void SetActive(bool active);

    template <class T, class... A> T& AddComponent(A&&... args)
    {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    template <class T> T* GetComponent() const
    {
        for (const auto& component : components) {
            if (auto* found = dynamic_cast<T*>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const
    {
        std::vector<T*> found;
        for (const auto& component : components) {
            if (auto* typed = dynamic_cast<T*>(component.get())) {
                found.push_back(typed);
            }
        }
        return found;
    }
    // Depth first from this object; inactive objects only when asked.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // A descendant by path ("Image_Status/Text_Price"), active or not; nullptr if none.
    GameObject* FindChild(const std::string& path) const;
    bool IsDestroyRequested() const { return isDestroyRequested; }

    // Creates an object at the root of the current scene, or under parent.
    static GameObject& Create(const std::string& name, Transform* parent = nullptr);
    // The first active object, in hierarchy order, with the name, or at the end of a path of names
    // ("Panel_Shop/Button_Buy"; a leading "/" means the path starts at a root), in any loaded scene.
    static GameObject* Find(const std::string& nameOrPath);
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

private:
    friend class Transform;
    friend class Scene;
    friend class SceneManager;
    friend class SceneRuntime;
    friend struct Resources;
    friend class Instantiator;
    friend void DontDestroyOnLoad(GameObject&);

    void Attach(std::unique_ptr<Component> component);
    // Brings the active-in-hierarchy flag of this object and its subtree up to date, with the
    // Awake/OnEnable or OnDisable calls that go with the change.
    void RefreshActivation();
    bool ShouldBeActive() const;
    // Activation in two passes: set the flags of the subtree, then wake its components in
    // hierarchy order.
    void MarkActive();
    void WakeTree();
    void Deactivate();
    void SetSceneRecursive(Scene* newScene);
    // Calls visit on this object and its descendants, depth first, until it returns false.
    template <class F> bool VisitDepthFirst(F&& visit, bool includeInactive) const;

    Transform transformState;
    std::vector<std::unique_ptr<Component>> components;
    GameObject* parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> children;
    Scene* owningScene = nullptr;
    bool isActiveSelf = true;
    bool isActiveInHierarchy = false;
    bool isDestroyRequested = false;
};

template <class F> bool GameObject::VisitDepthFirst(F&& visit, bool includeInactive) const
{
    if (!includeInactive && !isActiveInHierarchy) {
        return true;
    }
    if (!visit(*this)) {
        return false;
    }
    for (const auto& child : children) {
        if (!child->VisitDepthFirst(visit, includeInactive)) {
            return false;
        }
    }
    return true;
}

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const
{
    T* result = nullptr;
    VisitDepthFirst(
        [&](const GameObject& object) {
            result = object.GetComponent<T>();
            return result == nullptr;
        },
        includeInactive);
    return result;
}

template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const
{
    std::vector<T*> result;
    VisitDepthFirst(
        [&](const GameObject& object) {
            for (T* found : object.GetComponents<T>()) {
                result.push_back(found);
            }
            return true;
        },
        includeInactive);
    return result;
}

} // namespace engine

#include "engine/scene/Component.h"
