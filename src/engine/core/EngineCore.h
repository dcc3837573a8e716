#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <cstddef>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class SettingsStore;

// The ground floor of a running engine: clock, log, random generator, settings store, the systems
// that join the frame, and the parts that the floors above make (input, sound, UI), which their own
// folders reach through Part<T>() without seeing the Engine on top. Only the Engine is ever made; there
// is one current engine at a time.
class EngineCore
{
public:
    EngineCore(const EngineCore&) = delete;
    EngineCore& operator=(const EngineCore&) = delete;

    static EngineCore& Current();
    static bool HasCurrent();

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

    // A part of the engine made by a floor above core; there is one of each type while the engine runs.
    template <class T> T& Part() const { return *static_cast<T*>(parts[PartIndex<T>()]); }

    // Declaration order is destruction order in reverse: the store outlives what uses it.
    Log log;
    TimeState time;
    RandomGenerator random;
    std::unique_ptr<SettingsStore> settings;

protected:
    explicit EngineCore(std::unique_ptr<SettingsStore> store);
    ~EngineCore();

    // The engine becomes current once it is whole. While it comes apart it is current again (its
    // components' OnDestroy may reach it), then it leaves the chain of engines: Leave takes what
    // BeginLeaving returned, the engine that was current before.
    void Enter();
    EngineCore* BeginLeaving();
    void Leave(EngineCore* outer);
    template <class T> void ProvidePart(T& part);
    void DropSystems();
    // Systems made during a phase join the sorted list at the start of the next one.
    void JoinNewSystems();
    template <class F> void ForEachSystem(F&& call);

private:
    struct SystemEntry
    {
        SystemSlot slot;
        std::unique_ptr<EngineSystem> system;
    };
    EngineSystem& Register(std::type_index type, SystemSlot slot, std::unique_ptr<EngineSystem> system);
    // Each part type's index, handed out the first time the type is asked for.
    template <class T> static std::size_t PartIndex()
    {
        static const std::size_t index = NextPartIndex();
        return index;
    }
    static std::size_t NextPartIndex();
    static constexpr std::size_t MAX_PARTS = 8;

    std::vector<SystemEntry> systems; // sorted by slot, then by when they were made
    std::vector<SystemEntry> joining;
    std::unordered_map<std::type_index, EngineSystem*> systemsByType;
    void* parts[MAX_PARTS] = {};
    EngineCore* previous = nullptr;
    bool isDrawn = false;
    bool isQuitRequested = false;
};

template <class T> T& EngineCore::AddSystem(std::unique_ptr<T> system)
{
    return static_cast<T&>(Register(typeid(T), T::SLOT, std::move(system)));
}

template <class T> T& EngineCore::System()
{
    if (T* found = FindSystem<T>()) {
        return *found;
    }
    return AddSystem(std::make_unique<T>());
}

template <class T> T* EngineCore::FindSystem() const
{
    auto found = systemsByType.find(typeid(T));
    return found == systemsByType.end() ? nullptr : static_cast<T*>(found->second);
}

template <class T> void EngineCore::ProvidePart(T& part)
{
    parts[PartIndex<T>()] = &part;
}

template <class F> void EngineCore::ForEachSystem(F&& call)
{
    JoinNewSystems();
    for (std::size_t i = 0; i < systems.size(); ++i) {
        call(*systems[i].system);
    }
}

} // namespace engine
