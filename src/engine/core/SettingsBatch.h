#pragma once

namespace engine {

class SettingsStore;

// Groups the store writes of one game action into one commit: all of them are kept, or none. Batches
// nest: an inner batch joins the outermost one, which commits when it ends. A batch ends at Commit() or,
// at the latest, when it goes out of scope.
class SettingsBatch
{
public:
    explicit SettingsBatch(SettingsStore& store);
    SettingsBatch(); // on the running engine's store
    ~SettingsBatch();
    SettingsBatch(const SettingsBatch&) = delete;
    SettingsBatch& operator=(const SettingsBatch&) = delete;

    // Ends the batch. The outermost batch commits and says whether its writes were kept; an inner one
    // says true (its writes stand or fall with the outermost).
    bool Commit();
    bool IsOutermost() const { return isOutermost; }

private:
    SettingsStore* store;
    bool isOpen = true;
    bool isKept = true;
    bool isOutermost = false;
};

} // namespace engine
