#pragma once

#include <optional>
#include <string>

namespace engine {

// Where the game window was when the player last closed it: its size and position on the desktop and
// whether it was fullscreen. It is kept in a small file in the user's config folder, apart from the
// player's profile store, because it belongs to the machine rather than to the game's progress.
struct WindowPlacement
{
    static constexpr int MIN_SIDE = 16;      // pixels
    static constexpr int MAX_SIDE = 16384;   // pixels
    static constexpr int MAX_OFFSET = 65536; // pixels either way from the desktop's origin

    int width = 1280;
    int height = 720;
    std::optional<int> x, y; // none: let the desktop place it
    bool isFullscreen = false;

    // The placement in the file at path; none when there is no file yet. A damaged or unreadable file
    // is one error line and none, so the window opens at its defaults; outIsUnreadable then says so,
    // and the caller leaves the file as it is for the player to look at.
    static std::optional<WindowPlacement> Load(const std::string& path, bool* outIsUnreadable = nullptr);
    // Writes the placement to path (its folder made when missing) through a temporary file, so a crash
    // never leaves half a file; false with an error line when it cannot be written.
    bool Save(const std::string& path) const;
    // "1000x600 at 100,50", with ", fullscreen" when it is, for the log.
    std::string Text() const;
};

// The folder for the user's settings of this machine: $XDG_CONFIG_HOME/gridlight, else
// ~/.config/gridlight.
std::string UserConfigFolder();
std::string DefaultWindowPlacementPath();

} // namespace engine
