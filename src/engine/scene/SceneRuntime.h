#pragma once

#include "engine/core/EngineCore.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Resources.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/SceneManager.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class Component;
class GameObject;

// The engine's scene floor: the loaded scenes, templates and pictures, every live component, their
// routines, and the lifecycle steps that objects take when they change activation or are destroyed.
// The scene folder reaches it as SceneRuntime::Current(); the game reaches it through the Engine.
class SceneRuntime : public EngineCore
{
public:
    static SceneRuntime& Current() { return static_cast<SceneRuntime&>(EngineCore::Current()); }

    void RequestDestroy(GameObject& object);
    void RequestDestroy(Component& component);
    // Runs OnDisable and OnDestroy and frees the object now.
    void DestroyNow(GameObject& object);

    // Component lifecycle steps, used when objects change activation.
    void Wake(Component& component);
    void Sleep(Component& component);

    RoutineScheduler routines;
    ComponentRegistry registry;
    ResourceStore resources;
    SceneManager scenes;

protected:
    explicit SceneRuntime(std::unique_ptr<SettingsStore> store);
    ~SceneRuntime();

    // Unloads every scene, template and routine: the first step of taking the engine apart.
    void UnloadEverything();
    void RunStarts();
    template <class F> void ForEachRunning(F&& call);
    void ProcessDestroys();

private:
    void DestroyComponentNow(Component& component);
    void CallOnDestroy(GameObject& object);
    static bool IsRunning(const Component& component);

    std::vector<Weak<GameObject>> pendingObjects;
    std::vector<Weak<Component>> pendingComponents;
};

// Inline: it is asked of every component in every phase of every frame.
inline bool SceneRuntime::IsRunning(const Component& component)
{
    return component.isStarted && component.isOnEnableCalled;
}

template <class F> void SceneRuntime::ForEachRunning(F&& call)
{
    const std::size_t count = registry.Size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = registry.At(i);
        if (component && IsRunning(*component)) {
            call(*component);
        }
    }
}

} // namespace engine
