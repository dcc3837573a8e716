/*
 * Runs component callbacks in order and destroys objects and components. Waking leads through
 * Awake, OnEnable and, in a separate pass, Start; going away leads through OnDisable and
 * OnDestroy. Flags on each component record what has run, so OnDisable needs an earlier OnEnable
 * and OnDestroy an earlier Awake. Destroy requests are queued as weak handles until
 * ProcessDestroys works them off.
 */
#include "engine/scene/SceneRuntime.h"

#include "engine/core/SettingsStore.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

SceneRuntime::SceneRuntime(std::unique_ptr<SettingsStore> store) : EngineCore(std::move(store)) {}

SceneRuntime::~SceneRuntime() = default;

void SceneRuntime::UnloadEverything()
{
    // Scenes go first, since the OnDisable and OnDestroy code they trigger may still use resources
    // and routines.
    scenes.UnloadAll();
    resources.Clear();
    routines.StopEverything();
}

void SceneRuntime::Wake(Component& component)
{
    if (!component.isAwake) {
        component.isAwake = true;
        component.Awake();
    }
    // Tested after Awake, which may have disabled the component or deactivated its object.
    if (component.isEnabled && !component.isOnEnableCalled && component.owner->ActiveInHierarchy()) {
        component.isOnEnableCalled = true;
        component.OnEnable();
    }
}

void SceneRuntime::Sleep(Component& component)
{
    // Deactivating an object stops its components' routines.
    routines.StopAll(component);
    if (component.isOnEnableCalled) {
        component.isOnEnableCalled = false;
        component.OnDisable();
    }
}

void SceneRuntime::RunStarts()
{
    const std::size_t count = registry.Size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = registry.At(i);
        if (component && !component->isStarted && component->isOnEnableCalled) {
            component->isStarted = true;
            component->Start();
        }
    }
}

void SceneRuntime::RequestDestroy(GameObject& object)
{
    if (!object.isDestroyRequested) {
        // Two requests in one frame queue two handles; the second reads as null once the first has
        // been carried out.
        pendingObjects.emplace_back(&object);
    }
}

void SceneRuntime::RequestDestroy(Component& component)
{
    pendingComponents.emplace_back(&component);
}

void SceneRuntime::ProcessDestroys()
{
    while (!pendingObjects.empty() || !pendingComponents.empty()) {
        // The queue is moved out first, because callbacks may request more destruction while it is
        // walked; the outer loop then picks those up.
        std::vector<Weak<Component>> components = std::move(pendingComponents);
        pendingComponents.clear();
        for (auto& handle : components) {
            if (Component* component = handle.Get()) {
                DestroyComponentNow(*component);
            }
        }
        std::vector<Weak<GameObject>> objects = std::move(pendingObjects);
        pendingObjects.clear();
        for (auto& handle : objects) {
            if (GameObject* object = handle.Get()) {
                DestroyNow(*object);
            }
        }
    }
}

void SceneRuntime::CallOnDestroy(GameObject& object)
{
    // Indexed, with the size read each time, since OnDestroy may add components to the list.
    for (std::size_t i = 0; i < object.components.size(); ++i) {
        Component& component = *object.components[i];
        routines.StopAll(component);
        if (component.isAwake) {
            component.OnDestroy();
        }
    }
    for (std::size_t i = 0; i < object.children.size(); ++i) {
        CallOnDestroy(*object.children[i]);
    }
}

void SceneRuntime::DestroyNow(GameObject& object)
{
    const Weak<GameObject> handle(&object);
    object.isDestroyRequested = true;
    object.RefreshActivation();
    // Callbacks can destroy this very object, so the weak handle is tested before object is
    // touched again.
    if (!handle) {
        return;
    }
    CallOnDestroy(object);
    if (!handle) {
        return;
    }
    // Keeps the object alive while it is unlinked and frees it on return, once the parent or scene
    // no longer lists it.
    std::unique_ptr<GameObject> owned;
    if (GameObject* parent = object.parent) {
        for (auto it = parent->children.begin(); it != parent->children.end(); ++it) {
            if (it->get() == &object) {
                owned = std::move(*it);
                parent->children.erase(it);
                break;
            }
        }
    } else if (Scene* scene = object.owningScene) {
        owned = scene->TakeRoot(object);
    }
    if (!owned) {
        Debug::LogError("Cannot destroy " + object.name + ": it belongs to no scene");
    }
}

void SceneRuntime::DestroyComponentNow(Component& component)
{
    // Taken now, because erasing the component below destroys it.
    GameObject& owner = *component.owner;
    Sleep(component);
    if (component.isAwake) {
        component.OnDestroy();
    }
    auto& list = owner.components;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == &component) {
            list.erase(it);
            break;
        }
    }
}

} // namespace engine
