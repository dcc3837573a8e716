#pragma once

class Level;

// The race hand-off: the chosen level's index and values, which the race scene reads when it starts.
struct RaceHandOff
{
    // Stores "VZ_Level", "VZ_TrackNumber", "VZ_Difficulty" and "VZ_TotalLaps", in that order, as one
    // commit. False when it failed: the keys still hold the level handed over before.
    static bool Store(int levelIndex, const Level& level);
};
