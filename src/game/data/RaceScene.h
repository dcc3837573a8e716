#pragma once

#include <string>

// The race scenes' names: "Track" and the track number ("Track0" to "Track7").
struct RaceScene
{
    static std::string Name(int trackNumber);
    // The track number in a race scene's name, or -1 for any other name.
    static int TrackOf(const std::string& sceneName);
    static bool Is(const std::string& sceneName) { return TrackOf(sceneName) >= 0; }
};
