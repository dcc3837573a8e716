#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <ostream>
#include <vector>

namespace balance {

struct LevelInfo;

// What a player does besides racing the next level.
enum class Habit
{
    NONE,   // races the next level only
    REPLAY, // after each loss also races the last level won again, which pays its reward again
    VIDEO,  // after each loss watches a rewarded video
};

struct ModelSettings
{
    Habit habit = Habit::NONE;
    int players = 4000;         // simulated players
    int maxRaces = 2000;        // a player still on the ladder after this many races gives up
    int lossCoins = 50;         // the consolation of a lost race
    int videoCoins = 50000;     // a rewarded video
    std::uint64_t seed = 12345; // of the model's own random draws
};

// Measured chance that car c wins level l: wins / races of the cell; a cell not measured takes the
// nearest car measured on that level.
struct WinRates
{
    std::vector<std::vector<double>> rate; // [car][level]
    std::vector<std::vector<int>> races;   // [car][level]
};

WinRates MeasureWinRates(const std::vector<nlohmann::json>& races, int carCount, int levelCount);

// One simulated player's ladder.
struct Climb
{
    bool isFinished = false;
    int races = 0;
    int longestLosingStreak = 0;
    std::vector<int> tries;        // per level: races run there before and with the win
    std::vector<int> carAtLevel;   // per level: the car it first raced there
    std::vector<int> boughtAtRace; // per car: the race after which it was bought, -1 never, 0 owned
    std::vector<int> tenthRaces;   // per tenth of the ladder: races run there (replays counted there)
    std::vector<int> tenthWins;    // per tenth: races won there
};

// Climbs the ladder as a player who buys the best car they can afford after each race and wins each
// race with the measured rate of their car on that level.
Climb SimulateClimb(const WinRates& rates, const std::vector<LevelInfo>& ladder,
                    const std::vector<int>& carPrices, const ModelSettings& settings, std::uint64_t seed);

// The model's figures over many players: races to finish, tries per level, the longest losing streak,
// which car was bought when, the player's win share per tenth of the ladder; and, from the measured
// races, how often the car the player owns at a level finishes within 5 s of the nearest car.
// Returns the players' median race count (0 when fewer than half finish).
int PrintModel(const std::vector<nlohmann::json>& races, const std::vector<LevelInfo>& ladder,
               const std::vector<int>& carPrices, const ModelSettings& settings, std::ostream& out);

} // namespace balance
