#pragma once

#include <string>

namespace engine {

class SettingsStore;

// The player's profile in a browser: the page mounts PROFILE_FOLDER on its lasting storage (IndexedDB)
// and reads it in before the program starts (platform/web/pre.js); the store's file lives there.
struct BrowserProfile
{
    static constexpr const char* PROFILE_FOLDER = "/profile";
    static std::string StorePath() { return std::string(PROFILE_FOLDER) + "/settings.db"; }

    // Copies the folder to the lasting storage after every commit the store keeps, so a tab closed
    // after a purchase or a payout loses nothing of it. The page also copies it when it is hidden.
    static void SaveAfterEachCommit(SettingsStore& store);
    // Starts one copy; one asked for while another runs follows it.
    static void Save();
};

} // namespace engine
