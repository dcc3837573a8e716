/*
 * Runs the game's frame loop and decides the order in which components, routines and systems are
 * called. Frame advances the clock first, then drives the phases, and leaves requested
 * destructions, scene changes and registry compaction for the end. Wake and Sleep keep `isAwake`
 * and `isOnEnableCalled`, which the passes read to choose the components they call. The running
 * engine is reached through `currentEngine`, and engines that overlap are linked through
 * `previous`.
 */
#include "engine/core/Engine.h"

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cassert>

namespace engine {

namespace {
Engine* currentEngine = nullptr;
} // namespace

Engine::Engine(std::unique_ptr<SettingsStore> store) : settings(std::move(store)), previous(currentEngine)
{
    currentEngine = this;
    if (!settings) {
        settings = std::make_unique<MemorySettingsStore>();
    }
}

Engine::~Engine()
{
    // Callbacks run by the teardown may ask for Engine::Current(), so this engine is current
    // meanwhile, even if a later one was; `outer` remembers which to restore.
    Engine* outer = currentEngine;
    currentEngine = this;
    scenes.UnloadAll();
    resources.Clear();
    routines.StopEverything();
    systemsByType.clear();
    joining.clear();
    systems.clear();
    // Engines may end in any order: take this one out of the chain of engines made before.
    if (outer == this) {
        currentEngine = previous;
    } else {
        currentEngine = outer;
        // With engines A, B and C made in that order and B ending first, C's `previous` changes
        // from B to A, so the chain holds no pointer to a destroyed engine.
        for (Engine* later = outer; later; later = later->previous) {
            if (later->previous == this) {
                later->previous = previous;
                break;
            }
        }
    }
}

Engine& Engine::Current()
{
    assert(currentEngine && "Engine::Current() with no engine: make an Engine first");
    return *currentEngine;
}

bool Engine::HasCurrent()
{
    return currentEngine != nullptr;
}

void Engine::Wake(Component& component)
{
    if (!component.isAwake) {
        component.isAwake = true;
        component.Awake();
    }
    // These conditions are read after Awake, which may have changed them. The flag is set before
    // the call so that a nested Wake does not run OnEnable twice, and it lets Sleep pair each
    // OnEnable with one OnDisable.
    if (component.isEnabled && !component.isOnEnableCalled && component.owner->ActiveInHierarchy()) {
        component.isOnEnableCalled = true;
        component.OnEnable();
    }
}

void Engine::Sleep(Component& component)
{
    // Deactivating an object stops its components' routines.
    routines.StopAll(component);
    if (component.isOnEnableCalled) {
        component.isOnEnableCalled = false;
        component.OnDisable();
    }
}

EngineSystem& Engine::Register(std::type_index type, SystemSlot slot, std::unique_ptr<EngineSystem> system)
{
    EngineSystem& ref = *system;
    // The first system of a type stays; the one passed in is freed on return.
    if (systemsByType.count(type) > 0) {
        Debug::LogError("A system of this type is already running; the new one is not added");
        return *systemsByType[type];
    }
    systemsByType[type] = &ref;
    isDrawn = isDrawn || ref.DrawsFrames();
    joining.push_back({slot, std::move(system)});
    return ref;
}

void Engine::JoinNewSystems()
{
    if (joining.empty()) {
        return;
    }
    for (SystemEntry& entry : joining) {
        // upper_bound finds the place after equal slots, so systems that share a slot stay in the
        // order they were made.
        auto place = std::upper_bound(systems.begin(), systems.end(), entry.slot,
                                      [](SystemSlot slot, const SystemEntry& e) { return slot < e.slot; });
        systems.insert(place, std::move(entry));
    }
    joining.clear();
}

template <class F> void Engine::ForEachSystem(F&& call)
{
    JoinNewSystems();
    for (std::size_t i = 0; i < systems.size(); ++i) {
        call(*systems[i].system);
    }
}

template <class F> void Engine::ForEachRunning(F&& call)
{
    // The count is fixed before the pass, so entries added beyond it by a callback wait for a
    // later pass.
    const std::size_t count = registry.Size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = registry.At(i);
        if (component && component->isStarted && component->isOnEnableCalled) {
            call(*component);
        }
    }
}

void Engine::Frame(double dt)
{
    time.frameCount += 1;
    // A negative dt counts as 0. At a time scale of 0 the game clock stands still and no fixed
    // step comes due, while Update and LateUpdate still run.
    time.unscaledDeltaTicks = std::max<std::int64_t>(TimeState::ToTicks(dt), 0);
    time.deltaTicks = TimeState::ToTicks(TimeState::ToSeconds(time.unscaledDeltaTicks) * time.timeScale);
    time.unscaledTicks += time.unscaledDeltaTicks;
    time.gameTicks += time.deltaTicks;

    FrameTimings current; // the last frame's stay readable while this one runs
    PhaseClock clock(current);
    input.BeginFrame();
    FollowFront();
    clock.Mark(FramePhase::INPUT);
    RunFixedSteps();
    clock.Mark(FramePhase::PHYSICS);
    ui.ProcessPointer(input);
    ui.ProcessNavigation(input);
    clock.Mark(FramePhase::INPUT);
    RunStarts();
    ForEachRunning([](Component& c) { c.Update(); });
    clock.Mark(FramePhase::UPDATE);
    routines.ResumeDue(time.gameTicks, time.frameCount);
    clock.Mark(FramePhase::ROUTINES);
    ForEachRunning([](Component& c) { c.LateUpdate(); });
    ForEachSystem([](EngineSystem& s) { s.LateFrame(); });
    clock.Mark(FramePhase::UPDATE);
    ForEachSystem([](EngineSystem& s) { s.Draw(); });
    clock.Mark(FramePhase::DRAW);
    routines.ResumeEndOfFrame(time.frameCount);
    clock.Mark(FramePhase::ROUTINES);
    ProcessDestroys();
    scenes.ProcessPending();
    registry.Compact();
    clock.End();
    timings = current;
}

// All sound is held while the game is out of the front; the player's sound setting stays as it was.
void Engine::FollowFront()
{
    if (audio.IsSuspended() != !input.IsInFront()) {
        audio.SetSuspended(!input.IsInFront());
    }
}

void Engine::RunFixedSteps()
{
    // Leftover ticks carry over to the next frame: 2.5 steps' worth runs two steps and keeps half
    // a step, so FixedUpdate sees equal steps at any frame rate.
    time.fixedAccumulatorTicks += time.deltaTicks;
    while (time.fixedAccumulatorTicks >= TimeState::FIXED_STEP_TICKS) {
        time.fixedAccumulatorTicks -= TimeState::FIXED_STEP_TICKS;
        time.fixedTicks += TimeState::FIXED_STEP_TICKS;
        time.inFixedStep = true;
        ForEachRunning([](Component& c) { c.FixedUpdate(); });
        ForEachSystem([](EngineSystem& s) { s.FixedStep(TimeState::FIXED_STEP); });
        time.inFixedStep = false;
        time.physicsSteps += 1;
    }
}

void Engine::RunStarts()
{
    const std::size_t count = registry.Size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = registry.At(i);
        // ForEachRunning skips components without `isStarted`, so one that becomes enabled after
        // this pass gets no Update until its Start has run in a later frame.
        if (component && !component->isStarted && component->isOnEnableCalled) {
            component->isStarted = true;
            component->Start();
        }
    }
}

void Engine::RequestDestroy(GameObject& object)
{
    if (!object.isDestroyRequested) {
        pendingObjects.emplace_back(&object);
    }
}

void Engine::RequestDestroy(Component& component)
{
    pendingComponents.emplace_back(&component);
}

void Engine::ProcessDestroys()
{
    // Callbacks may request more destructions, so this repeats until both lists are empty. Each
    // list is moved out before it is walked, so that new requests go into a fresh vector and do
    // not disturb the loop. The weak handles skip targets that were already freed, such as one
    // requested twice.
    while (!pendingObjects.empty() || !pendingComponents.empty()) {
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

void Engine::CallOnDestroy(GameObject& object)
{
    // Parents are told before their children. The size is read again on each turn because
    // OnDestroy may add to the list, and components that never woke get no OnDestroy.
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

void Engine::DestroyNow(GameObject& object)
{
    // The steps below run component code that may itself destroy this object, so the handle is
    // checked before `object` is touched again.
    const Weak<GameObject> handle(&object);
    object.isDestroyRequested = true;
    object.RefreshActivation();
    if (!handle) {
        return;
    }
    CallOnDestroy(object);
    if (!handle) {
        return;
    }
    // Ownership is taken out of the parent or scene first; the object is freed when `owned` goes
    // out of scope, after it has left their lists.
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

void Engine::DestroyComponentNow(Component& component)
{
    GameObject& owner = *component.owner;
    // OnDisable comes before OnDestroy, and the erase that frees the component comes last.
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
