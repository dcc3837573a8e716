/*
 * Turns measured race results into a forecast of how players climb the ladder. MeasureWinRates
 * reduces the races to a win rate per car and level, SimulateClimb plays one random climb with
 * those rates, and PrintModel runs one climb per player and prints the statistics. Car numbers
 * index the price list and the rate table alike, and a higher number counts as the better car. In
 * the per-climb records -1 means "not reached" or "not bought", and the printing relies on that to
 * leave such players out.
 */
#include "BalanceModel.h"
#include "BalanceTables.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

namespace balance {

namespace {

constexpr int TENTHS = 10;
constexpr double CLOSE_SECONDS = 5.0; // a finish this close to the nearest car is a close race

// Takes its own copy because it sorts. The index is share * size rounded down, held to the last
// element so that a share of 1.0 stays in range: of 4 values, 0.5 picks index 2 and 0.9 picks
// index 3. An even count thus yields the upper middle value as its median, not an average. Empty
// input gives 0.
int Percentile(std::vector<int> values, double share)
{
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(std::min<double>(
        static_cast<double>(values.size() - 1), std::floor(share * static_cast<double>(values.size()))));
    return values[at];
}

int Median(std::vector<int> values)
{
    return Percentile(std::move(values), 0.5);
}

// Maps a level to 0..9 in integer arithmetic: of 50 levels, level 7 gives 70 / 50 = 1 and level 49
// gives 9. With fewer than ten levels some tenths stay empty.
int TenthOf(int level, int levelCount)
{
    return std::min(TENTHS - 1, level * TENTHS / std::max(1, levelCount));
}

// The dearest car not yet owned that the coins pay for, if it is better than the one in use.
void BuyBest(int& coins, int& car, const std::vector<int>& prices, std::vector<int>& boughtAt, int race)
{
    // Searches from the highest number down to just above the current car and buys at most one.
    // With prices {0, 300, 400, 900}, car 0 and 500 coins, car 3 is too dear, car 2 is bought and
    // 100 coins remain. As the car number only rises, an entry of boughtAt is written once at
    // most.
    for (int c = static_cast<int>(prices.size()) - 1; c > car; --c) {
        if (prices[static_cast<std::size_t>(c)] <= coins) {
            coins -= prices[static_cast<std::size_t>(c)];
            car = c;
            boughtAt[static_cast<std::size_t>(c)] = race;
            return;
        }
    }
}

// The phrases complete the sentence "a player who ..." in PrintModel's heading.
const char* HabitName(Habit habit)
{
    switch (habit) {
    case Habit::REPLAY:
        return "replays the last level won after each loss";
    case Habit::VIDEO:
        return "watches a rewarded video after each loss";
    default:
        return "buys the best car it can afford, no videos, no replays";
    }
}

} // namespace

WinRates MeasureWinRates(const std::vector<nlohmann::json>& races, int carCount, int levelCount)
{
    WinRates rates;
    std::vector<std::vector<int>> wins(static_cast<std::size_t>(carCount),
                                       std::vector<int>(static_cast<std::size_t>(levelCount), 0));
    // Copied while wins is still all zeros, to give both tables the same shape.
    rates.races = wins;
    for (const nlohmann::json& race : races) {
        const int car = race.value("car", -1);
        const int level = race.value("level", -1);
        // A missing car or level reads as -1 and is dropped here, before it could be used as an
        // index.
        if (race.value("alone", false) || car < 0 || car >= carCount || level < 0 || level >= levelCount) {
            continue;
        }
        rates.races[car][level] += 1;
        wins[car][level] += race.value("result", "") == "won" ? 1 : 0;
    }
    // A level nobody was measured on keeps the rate 0.0. No draw is below that, so simulated
    // players get stuck there until maxRaces.
    rates.rate.assign(static_cast<std::size_t>(carCount), std::vector<double>(levelCount, 0.0));
    for (int level = 0; level < levelCount; ++level) {
        for (int car = 0; car < carCount; ++car) {
            // The nearest measured car, the cheaper one first.
            for (int d = 0; d < carCount; ++d) {
                const int below = car - d;
                const int above = car + d;
                // Distance 0 tests the car itself, so its own measurements come first. For an
                // unmeasured car 4 with cars 3 and 5 measured, d = 1 takes car 3.
                const int pick = below >= 0 && rates.races[below][level] > 0
                                     ? below
                                     : (above < carCount && rates.races[above][level] > 0 ? above : -1);
                if (pick >= 0) {
                    rates.rate[car][level] =
                        static_cast<double>(wins[pick][level]) / rates.races[pick][level];
                    break;
                }
            }
        }
    }
    return rates;
}

Climb SimulateClimb(const WinRates& rates, const std::vector<LevelInfo>& ladder,
                    const std::vector<int>& carPrices, const ModelSettings& settings, std::uint64_t seed)
{
    std::mt19937_64 random(seed);
    std::uniform_real_distribution<double> draw(0.0, 1.0);
    const int levelCount = static_cast<int>(ladder.size());
    Climb climb;
    climb.tries.assign(ladder.size(), 0);
    climb.carAtLevel.assign(ladder.size(), -1);
    climb.boughtAtRace.assign(carPrices.size(), -1);
    // The player starts out owning car 0, so carPrices needs at least one entry. Purchases are
    // numbered from race 1, which keeps this 0 apart from them.
    climb.boughtAtRace[0] = 0;
    climb.tenthRaces.assign(TENTHS, 0);
    climb.tenthWins.assign(TENTHS, 0);
    int coins = 0;
    int car = 0;
    int level = 0;
    int streak = 0;
    // One race on a level; true when won, and a first win unlocks the next level.
    auto race = [&](int at) {
        // Draws lie in [0, 1), so a rate of 1.0 wins every time and 0.0 never does.
        const bool isWon = draw(random) < rates.rate[car][at];
        climb.races += 1;
        climb.tenthRaces[TenthOf(at, levelCount)] += 1;
        climb.tenthWins[TenthOf(at, levelCount)] += isWon ? 1 : 0;
        coins += isWon ? ladder[at].reward : settings.lossCoins;
        streak = isWon ? 0 : streak + 1;
        climb.longestLosingStreak = std::max(climb.longestLosingStreak, streak);
        // Comes after the coins are credited and the race is counted, so a new car is first driven
        // in the next race and is recorded under the race that paid for it.
        BuyBest(coins, car, carPrices, climb.boughtAtRace, climb.races);
        return isWon;
    };
    // The limit is tested only before a new try, so a replay after the last allowed race can take
    // the count one past maxRaces.
    while (level < levelCount && climb.races < settings.maxRaces) {
        if (climb.carAtLevel[level] < 0) {
            climb.carAtLevel[level] = car;
        }
        climb.tries[level] += 1;
        if (race(level)) {
            ++level;
            continue;
        }
        // The replay's outcome doesn't move the player. It earns coins and counts in the races,
        // tenths and losing streak, but not in the tries of a level.
        if (settings.habit == Habit::REPLAY && level > 0) {
            race(level - 1);
        } else if (settings.habit == Habit::VIDEO) {
            // The race has already tried to buy with its own coins, so the extra coins need a
            // second attempt.
            coins += settings.videoCoins;
            BuyBest(coins, car, carPrices, climb.boughtAtRace, climb.races);
        }
    }
    climb.isFinished = level >= levelCount;
    return climb;
}

int PrintModel(const std::vector<nlohmann::json>& races, const std::vector<LevelInfo>& ladder,
               const std::vector<int>& carPrices, const ModelSettings& settings, std::ostream& out)
{
    const int levelCount = static_cast<int>(ladder.size());
    const int carCount = static_cast<int>(carPrices.size());
    const WinRates rates = MeasureWinRates(races, carCount, levelCount);
    std::vector<Climb> climbs;
    for (int p = 0; p < settings.players; ++p) {
        // Consecutive seeds give the players different luck while the whole run stays repeatable.
        climbs.push_back(SimulateClimb(rates, ladder, carPrices, settings, settings.seed + p));
    }
    std::vector<int> raceCounts;
    std::vector<int> streaks;
    int finished = 0;
    for (const Climb& climb : climbs) {
        // A finished climb has at most maxRaces races, so ten times that sorts unfinished ones
        // behind all finished ones. A median above maxRaces therefore means that the median player
        // never finished.
        raceCounts.push_back(climb.isFinished ? climb.races : settings.maxRaces * 10);
        streaks.push_back(climb.longestLosingStreak);
        finished += climb.isFinished ? 1 : 0;
    }
    out << fmt::format("\nProgression model: a player who {} ({} players)\n", HabitName(settings.habit),
                       settings.players);
    const int median = Median(raceCounts);
    out << fmt::format("  finished the ladder: {} %; races to finish: median {}, 10 % {}, 90 % {}\n",
                       100 * finished / std::max(1, settings.players),
                       median > settings.maxRaces ? std::string("never") : std::to_string(median),
                       Percentile(raceCounts, 0.1), Percentile(raceCounts, 0.9));
    out << fmt::format("  longest losing streak: median {}, 90 % {}, most {}\n", Median(streaks),
                       Percentile(streaks, 0.9), *std::max_element(streaks.begin(), streaks.end()));
    // Tries per level, and the car the player most often owns on arriving there.
    out << "  tries per level (median / 90 %) and the car most players arrive in:\n";
    int worstMedian = 0;
    std::vector<int> usualCar(ladder.size(), 0);
    for (int level = 0; level < levelCount; ++level) {
        std::vector<int> tries;
        std::vector<int> carCounts(static_cast<std::size_t>(carCount), 0);
        for (const Climb& climb : climbs) {
            // Only players who reached the level count, so the tries of later levels describe
            // fewer players.
            if (climb.carAtLevel[level] >= 0) {
                tries.push_back(climb.tries[level]);
                carCounts[climb.carAtLevel[level]] += 1;
            }
        }
        // max_element returns the first maximum, so a tie goes to the lower car number; a level
        // nobody reached gives car 0.
        usualCar[level] =
            static_cast<int>(std::max_element(carCounts.begin(), carCounts.end()) - carCounts.begin());
        worstMedian = std::max(worstMedian, Median(tries));
        out << fmt::format("    {:>2}: {}/{} c{}{}", level, Median(tries), Percentile(tries, 0.9),
                           usualCar[level], level % 5 == 4 ? "\n" : "   ");
    }
    out << fmt::format("  most tries any level needs in the median: {}\n", worstMedian);
    out << "  purchases (race after which it was bought: median; share of players who bought it):\n   ";
    for (int car = 1; car < carCount; ++car) {
        std::vector<int> at;
        for (const Climb& climb : climbs) {
            if (climb.boughtAtRace[car] > 0) {
                at.push_back(climb.boughtAtRace[car]);
            }
        }
        // The median covers the buyers alone, while the share is taken of all players.
        out << fmt::format(" c{}: {} ({} %)", car, at.empty() ? std::string("-") : std::to_string(Median(at)),
                           100 * static_cast<int>(at.size()) / std::max(1, settings.players));
    }
    out << "\n  the player's wins per tenth of the ladder (%):";
    for (int tenth = 0; tenth < TENTHS; ++tenth) {
        int run = 0;
        int won = 0;
        for (const Climb& climb : climbs) {
            run += climb.tenthRaces[tenth];
            won += climb.tenthWins[tenth];
        }
        out << fmt::format(" {:.0f}", 100.0 * won / std::max(1, run));
    }
    out << "\n";
    // The races the bot ran in the car the player usually arrives in.
    int raced = 0;
    int close = 0;
    for (const nlohmann::json& race : races) {
        const int level = race.value("level", -1);
        // A race without a usable result is left out of both counts. One that has no margin gets
        // 1e9 below and counts as raced but not close.
        if (level < 0 || level >= levelCount || race.value("car", -1) != usualCar[level] ||
            race.value("result", "none") == "none") {
            continue;
        }
        raced += 1;
        close += std::fabs(race.value("margin", 1e9)) < CLOSE_SECONDS ? 1 : 0;
    }
    out << fmt::format("  in the car the player arrives in: {} of {} measured races ({:.0f} %) end within "
                       "{:.0f} s of the nearest car\n",
                       close, raced, 100.0 * close / std::max(1, raced), CLOSE_SECONDS);
    // Returns 0 in place of a race count when the median player doesn't finish.
    return median > settings.maxRaces ? 0 : median;
}

} // namespace balance
