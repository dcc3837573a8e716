#pragma once

#include <nlohmann/json.hpp>

#include <ostream>
#include <vector>

namespace balance {

struct LevelInfo
{
    int track = 0;
    int difficulty = 0;
    int opponents = 0;
    int laps = 0;
    int reward = 0;
};

// The tables of a set of race summaries (RunRace): for races against the field the win table per level
// and car, race length, spins, stuck time, resets and margins per car and track, the AI's stuck spells
// and the HUD's place against the real passes; for races alone the lap times, spins, stuck time and
// resets per car and track.
void PrintTables(const std::vector<nlohmann::json>& races, const std::vector<LevelInfo>& ladder,
                 std::ostream& out);

} // namespace balance
