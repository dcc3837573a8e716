#pragma once

#include "engine/audio/AudioSystem.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/FrameTimings.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SettingsStore.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Resources.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiSystem.h"

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;
class GameObject;

// One running game: clock, log, store, scenes, routines, input, UI, audio and the systems that join
// the frame. There is one current engine at a time; the game's static entry points reach it.
class Engine
{
public:
    explicit Engine(std::unique_ptr<SettingsStore> settings = nullptr);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    // One frame of dt seconds, in the fixed order: input, fixed steps, pointer events, Start, Update,
    // routines, LateUpdate, the systems' late work (host callbacks), draw, end-of-frame routines,
    // destructions, a requested scene load.
    void Frame(double dt);

    void RequestDestroy(GameObject& object);
    void RequestDestroy(Component& component);
    // Runs OnDisable and OnDestroy and frees the object now.
    void DestroyNow(GameObject& object);

    // Asks the program to stop after this frame.
    void RequestQuit() { isQuitRequested = true; }
    bool IsQuitRequested() const { return isQuitRequested; }

    // Adds a system made by the program (one that needs a window, a context or a device). It takes
    // the place of its type's slot in the frame, from the next phase on.
    template <class T> T& AddSystem(std::unique_ptr<T> system);
    // The system of type T; a device-free system (physics, services) is made here on first use.
    template <class T> T& System();
    template <class T> T* FindSystem() const;
    // Whether a system draws the frames: false in headless runs, where drawing-only work can be skipped.
    bool IsDrawn() const { return isDrawn; }
    // Where the wall-clock time of the last whole frame went (during a frame: of the one before).
    const FrameTimings& LastFrameTimings() const { return timings; }

    // Component lifecycle steps, used when objects change activation.
    void Wake(Component& component);
    void Sleep(Component& component);

    // Declaration order is destruction order in reverse: scenes go before the systems they use.
    Log log;
    TimeState time;
    RandomGenerator random;
    RoutineScheduler routines;
    ComponentRegistry registry;
    std::unique_ptr<SettingsStore> settings;
    Input input;
    AudioSystem audio;

private:
    struct SystemEntry
    {
        SystemSlot slot;
        std::unique_ptr<EngineSystem> system;
    };
    EngineSystem& Register(std::type_index type, SystemSlot slot, std::unique_ptr<EngineSystem> system);
    // Systems made during a phase join the sorted list at the start of the next one.
    void JoinNewSystems();
    template <class F> void ForEachSystem(F&& call);

    std::vector<SystemEntry> systems; // sorted by slot, then by when they were made
    std::vector<SystemEntry> joining;
    std::unordered_map<std::type_index, EngineSystem*> systemsByType;
    bool isDrawn = false;

public:
    UiSystem ui;
    ResourceStore resources;
    SceneManager scenes;

private:
    void FollowFront();
    void RunFixedSteps();
    void RunStarts();
    template <class F> void ForEachRunning(F&& call);
    void ProcessDestroys();
    void DestroyComponentNow(Component& component);
    void CallOnDestroy(GameObject& object);

    std::vector<Weak<GameObject>> pendingObjects;
    std::vector<Weak<Component>> pendingComponents;
    Engine* previous = nullptr;
    bool isQuitRequested = false;
    FrameTimings timings;
};

// The game's way to end the program.
struct Application
{
    static void Quit() { Engine::Current().RequestQuit(); }
};

template <class T> T& Engine::AddSystem(std::unique_ptr<T> system)
{
    return static_cast<T&>(Register(typeid(T), T::SLOT, std::move(system)));
}

template <class T> T& Engine::System()
{
    if (T* found = FindSystem<T>()) {
        return *found;
    }
    return AddSystem(std::make_unique<T>());
}

template <class T> T* Engine::FindSystem() const
{
    auto found = systemsByType.find(typeid(T));
    return found == systemsByType.end() ? nullptr : static_cast<T*>(found->second);
}

} // namespace engine
