#pragma once

#include <optional>
#include <string>

// How hard the opponents race, chosen by the player: the pace they drive at and how hard they keep
// with the player. Normal is the ladder as tuned; it is kept in the profile under its own key, apart
// from the level's difficulty, which picks the opponents' cars.
enum class Challenge
{
    EASY,
    NORMAL,
    HARD
};

namespace challenge_setting {

// Text: "easy", "normal" or "hard"; absent: normal.
inline constexpr const char* KEY = "Gridlight_Challenge";

const char* Name(Challenge challenge);
std::optional<Challenge> Parse(const std::string& text);
// The stored setting; a value that names no challenge gets one error line and counts as normal.
Challenge Read();
bool Write(Challenge challenge);

} // namespace challenge_setting
