#pragma once

#include "engine/core/SettingsStore.h"

#include <string>
#include <vector>

namespace enginetest {

// A memory store that records each commit's keys and can be told to reject commits, as a store file
// that another process holds locked, or a full disk, rejects them.
class FaultyStore : public engine::MemorySettingsStore
{
public:
    bool isRejecting = false;
    std::vector<std::vector<std::string>> commits; // the keys of every kept commit, in write order

protected:
    bool Save(const std::vector<Change>& changes, std::string& outError) override
    {
        if (isRejecting) {
            outError = "database is locked";
            return false;
        }
        std::vector<std::string> keys;
        for (const Change& change : changes) {
            keys.push_back(change.key);
        }
        commits.push_back(keys);
        return true;
    }
};

} // namespace enginetest
