/*
 * Ties a store's batch to a scope: the constructor begins it, and Commit or the destructor ends
 * it.
 */
#include "engine/core/SettingsBatch.h"

#include "engine/core/EngineCore.h"
#include "engine/core/SettingsStore.h"

namespace engine {

// The depth is looked at before BeginBatch raises it.
SettingsBatch::SettingsBatch(SettingsStore& store) : store(&store), isOutermost(!store.IsInBatch())
{
    store.BeginBatch();
}

SettingsBatch::SettingsBatch() : SettingsBatch(*EngineCore::Current().settings) {}

SettingsBatch::~SettingsBatch()
{
    Commit();
}

bool SettingsBatch::Commit()
{
    // Ends the batch once; later calls repeat the first result.
    if (isOpen) {
        isOpen = false;
        isKept = store->EndBatch();
    }
    return isKept;
}

} // namespace engine
