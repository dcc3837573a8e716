#pragma once

#include <string>

namespace engine {

// The folder where the game keeps the player's data: $XDG_DATA_HOME/gridlight, else
// ~/.local/share/gridlight (on Android, the app's files folder).
std::string UserDataFolder();
std::string DefaultStorePath();
// The folder for the game's screenshots: $XDG_PICTURES_DIR/Gridlight, else ~/Pictures/Gridlight.
std::string UserPicturesFolder();

} // namespace engine
