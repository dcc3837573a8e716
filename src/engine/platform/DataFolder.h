#pragma once

#include <string>

namespace engine {

// The user's home: $HOME, else the password database's entry; empty when neither knows one.
std::string HomeFolder();
// $variable/lastResort when the variable holds an absolute path (the XDG rules ignore a relative one),
// else HOME/underHome, else ".lastResort" in the working folder.
std::string UserFolder(const char* variable, const char* underHome, const char* lastResort);
// The folder where the game keeps the player's data: $XDG_DATA_HOME/gridlight, else
// ~/.local/share/gridlight (on Android, the app's files folder).
std::string UserDataFolder();
std::string DefaultStorePath();
// The folder for the game's screenshots: $XDG_PICTURES_DIR/Gridlight, else ~/Pictures/Gridlight.
std::string UserPicturesFolder();

} // namespace engine
