#pragma once

#include <string>

class Level;
class RaceUI;

namespace engine {
class Image;
class Text;
} // namespace engine

// What the won and lost panels share: the race's level, the texts they copy, the social buttons.
struct ResultPanel
{
    // The HUD on the object "RaceUI", or nullptr with an error line.
    static RaceUI* FindRaceUI();
    // The catalogue's level at the race's level index, or nullptr with an error line.
    static const Level* RaceLevel(const RaceUI& raceUI);
    static void SetText(engine::Text* text, const std::string& value);
    static void ShowTrack(engine::Image* image, int trackNumber);
    static std::string HudTime(const RaceUI& raceUI);
    // Adds coins to the profile and stores them.
    static void Pay(int coins);
    static void ShowLeaderboard();
    static void ShareLink();
};
