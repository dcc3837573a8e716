/*
 * Keeps track of the current engine and of the systems that join its frame. Enter puts an engine
 * at the head of a chain linked by `previous`; BeginLeaving and Leave bracket its teardown and
 * unlink it. Register queues new systems in `joining`, and JoinNewSystems later merges them into
 * the list sorted by slot.
 */
#include "engine/core/EngineCore.h"

#include "engine/core/SettingsStore.h"

#include <algorithm>
#include <cassert>

namespace engine {

namespace {
EngineCore* currentEngine = nullptr;
} // namespace

EngineCore::EngineCore(std::unique_ptr<SettingsStore> store) : settings(std::move(store))
{
    if (!settings) {
        settings = std::make_unique<MemorySettingsStore>();
    }
}

EngineCore::~EngineCore() = default;

void EngineCore::Enter()
{
    // Enter once per engine: a second call while it is current would make `previous` point to the
    // engine itself.
    previous = currentEngine;
    currentEngine = this;
}

EngineCore* EngineCore::BeginLeaving()
{
    EngineCore* outer = currentEngine;
    currentEngine = this;
    return outer;
}

void EngineCore::Leave(EngineCore* outer)
{
    // Engines may end in any order: take this one out of the chain of engines made before.
    if (outer == this) {
        currentEngine = previous;
        return;
    }
    currentEngine = outer;
    // If B ends while the later C is current, C is linked to B's predecessor.
    for (EngineCore* later = outer; later; later = later->previous) {
        if (later->previous == this) {
            later->previous = previous;
            break;
        }
    }
}

EngineCore& EngineCore::Current()
{
    assert(currentEngine && "Engine::Current() with no engine: make an Engine first");
    return *currentEngine;
}

bool EngineCore::HasCurrent()
{
    return currentEngine != nullptr;
}

std::size_t EngineCore::NextPartIndex()
{
    // The counter is shared by all engines, so a part type has the same index in each engine's
    // `parts`.
    static std::size_t count = 0;
    assert(count < MAX_PARTS && "more engine parts than EngineCore::MAX_PARTS");
    return count++;
}

void EngineCore::DropSystems()
{
    // The lookup is emptied first, so FindSystem returns null while the systems are being
    // destroyed.
    systemsByType.clear();
    joining.clear();
    systems.clear();
}

EngineSystem& EngineCore::Register(std::type_index type, SystemSlot slot,
                                   std::unique_ptr<EngineSystem> system)
{
    EngineSystem& ref = *system;
    if (systemsByType.count(type) > 0) {
        Debug::LogError("A system of this type is already running; the new one is not added");
        return *systemsByType[type];
    }
    systemsByType[type] = &ref;
    isDrawn = isDrawn || ref.DrawsFrames();
    joining.push_back({slot, std::move(system)});
    return ref;
}

void EngineCore::JoinNewSystems()
{
    if (joining.empty()) {
        return;
    }
    for (SystemEntry& entry : joining) {
        auto place = std::upper_bound(systems.begin(), systems.end(), entry.slot,
                                      [](SystemSlot slot, const SystemEntry& e) { return slot < e.slot; });
        systems.insert(place, std::move(entry));
    }
    joining.clear();
}

} // namespace engine
