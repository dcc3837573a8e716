#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace balance {

// One race for the balance tool: the bot drives car `car` on ladder level `level` with the shared
// random generator seeded with `seed`, as `gridlight --headless --race LEVEL --autopilot --seed SEED`
// does with that car in use. Alone, the level runs with no opponents; `laps` above 0 replaces its laps.
struct RaceJob
{
    int car = 0;
    int level = 0;
    int seed = 1;
    bool isAlone = false;
    int laps = 0;
    // Alone only: 1 or more hands the car to the computer's driver of that difficulty, with an
    // opponent's settings, instead of the bot; its lap times are then the AI's own pace on the track.
    int aiDifficulty = -1;
    float aiPace = 0.0f; // above 0: the track's AI pace for this race, to calibrate it
    // 0 or more: the level races with this difficulty's opponents and this many of them instead of its
    // own, so that every track can be raced against one line-up.
    int difficulty = -1;
    int opponents = -1;
    float botSkill = 1.0f;     // the bot's skill (Autopilot::skill)
    std::string challenge;     // empty: none stored (normal)
    double maxSeconds = 900.0; // game seconds before a race counts as one without an end
    double tailSeconds = 60.0; // game seconds after the player's finish to time the opponents home
};

// Runs the race in this process and sums it up: result, place, race length, the player's lap times,
// the margin to the best opponent, the bot's spins, stuck time, upside-down time and resets, the AI's
// stuck spells, and how often the HUD's place changed against the passes that really happened.
nlohmann::json RunRace(const RaceJob& job);

} // namespace balance
