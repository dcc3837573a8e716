/*
 * Turns the JSON results of many races into plain text tables. PrintTables splits the races into
 * those with opponents, those of the bot alone and those of the AI alone, and each group is summed
 * into cells by car and track, from which PrintMatrix prints one figure per table. Wins are
 * tallied apart, by level and car, and then gathered into tenths of the ladder. Sums are kept and
 * divided only when printed, so a longer race weighs more in a figure per lap. The ordered maps
 * put cars, tracks and levels in rising order, which the checks between cars rely on.
 */
#include "BalanceTables.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace balance {

namespace {

// Sums per (car, track) cell.
struct Cell
{
    int races = 0;
    int wins = 0;
    // At least 1 for every race added, so a cell that has a race can be divided by it.
    double laps = 0.0;
    double raceSeconds = 0.0;
    // Goes with lapCount and not with laps: a race cut short may have fewer recorded laps than it
    // was set to run.
    double lapSeconds = 0.0; // summed completed laps
    int lapCount = 0;
    double spins = 0.0;
    double stillSeconds = 0.0;
    double resets = 0.0;
    // Already per lap when added, so its mean is taken over races and not over laps.
    double margin = 0.0;
};

using Grid = std::map<int, std::map<int, Cell>>; // car, track

// A missing key or a value that is not a number counts as 0, so a race that never set up, and
// lacks most keys, can still be summed. The library's value() would throw on a wrong type.
double Number(const nlohmann::json& race, const char* key)
{
    const auto found = race.find(key);
    return found != race.end() && found->is_number() ? found->get<double>() : 0.0;
}

// The distinct cars, or the distinct tracks over all cars, in rising order. The tracks have to
// come from every row, since one car may not have raced them all.
std::set<int> Keys(const Grid& grid, bool tracks)
{
    std::set<int> keys;
    for (const auto& [car, row] : grid) {
        if (!tracks) {
            keys.insert(car);
        }
        for (const auto& [track, cell] : row) {
            if (tracks) {
                keys.insert(track);
            }
        }
    }
    return keys;
}

// The value function is called only for cells with at least one race, so it may divide by races or
// laps without a test of its own. Other cells print a dash, and each column is 8 characters wide.
template <class F> void PrintMatrix(std::ostream& out, const Grid& grid, const std::string& title, F value)
{
    const std::set<int> tracks = Keys(grid, true);
    out << "\n" << title << "\n  car ";
    for (int track : tracks) {
        out << fmt::format("      t{}", track);
    }
    out << "\n";
    for (const auto& [car, row] : grid) {
        out << fmt::format("  {:>3} ", car);
        for (int track : tracks) {
            const auto found = row.find(track);
            out << (found == row.end() || found->second.races == 0
                        ? fmt::format(" {:>7}", "-")
                        : fmt::format(" {:7.2f}", value(found->second)));
        }
        out << "\n";
    }
}

// The one place where a race enters a cell. A race without a result still counts as a race that
// was not won, which lowers the win share.
void Add(Cell& cell, const nlohmann::json& race)
{
    cell.races += 1;
    cell.wins += race.value("result", "") == "won" ? 1 : 0;
    // The floor covers races that carry no lap count, which would otherwise divide by zero below.
    const double laps = std::max(1.0, Number(race, "laps"));
    cell.laps += laps;
    cell.raceSeconds += Number(race, "raceSeconds");
    for (const auto& t : race.value("playerLapTimes", nlohmann::json::array())) {
        cell.lapSeconds += t.get<double>();
        cell.lapCount += 1;
    }
    cell.spins += Number(race, "spins");
    cell.stillSeconds += Number(race, "stillSeconds");
    cell.resets += Number(race, "resets");
    // Makes races of different length comparable: 6 s ahead after 3 laps adds 2.
    cell.margin += Number(race, "margin") / laps;
}

// In every tenth a dearer car should win at least as often as a cheaper one (within 5 points), and the
// dearest car nearly always.
void PrintOrderChecks(std::ostream& out, const std::map<int, std::map<int, std::pair<int, int>>>& blocks,
                      int blockSize)
{
    // In percentage points, as the shares below run from 0 to 100.
    constexpr double SLACK = 5.0;
    constexpr double TOP_CAR_SHARE = 90.0;
    std::string faults;
    for (const auto& [block, row] : blocks) {
        double best = -1.0;
        int bestCar = -1;
        // Cars come in rising number, and a higher number is taken as the dearer car; the prices
        // themselves are not looked at.
        for (const auto& [car, cell] : row) {
            const double share = 100.0 * cell.first / std::max(1, cell.second);
            // Compared with the best share of all cheaper cars, not just the car before. Example:
            // with c0 at 60 %, c1 at 56 % passes as 61 is not below 60, while c2 at 52 % is a
            // fault against c0.
            if (share + SLACK < best) {
                faults += fmt::format(" levels {}-{}: c{} {:.0f} % < c{} {:.0f} %;", block * blockSize,
                                      block * blockSize + blockSize - 1, car, share, bestCar, best);
            }
            // Only a strictly higher share takes over, so on a tie the cheaper car stays the one
            // named.
            if (share > best) {
                best = share;
                bestCar = car;
            }
        }
        if (!row.empty()) {
            // The dearest car that raced in this tenth, which need not be the dearest car of the
            // whole run.
            const auto& [topCar, top] = *row.rbegin();
            const double share = 100.0 * top.first / std::max(1, top.second);
            if (share < TOP_CAR_SHARE) {
                faults += fmt::format(" levels {}-{}: c{} only {:.0f} %;", block * blockSize,
                                      block * blockSize + blockSize - 1, topCar, share);
            }
        }
    }
    out << "  dearer cars win at least as often (within 5 points), the dearest 90 % or more: "
        << (faults.empty() ? std::string("yes") : "no:" + faults) << "\n";
}

// Prints one row per level raced and sums the same counts into tenths of the ladder, which are
// printed below and then handed to PrintOrderChecks.
void PrintWins(std::ostream& out, const std::vector<nlohmann::json>& races,
               const std::vector<LevelInfo>& ladder)
{
    std::map<int, std::map<int, std::pair<int, int>>> wins; // level, car: won, raced
    std::set<int> cars;
    for (const nlohmann::json& race : races) {
        // References into the map; the first race of a level and car creates the pair at 0/0.
        auto& [won, raced] = wins[race.value("level", 0)][race.value("car", 0)];
        won += race.value("result", "") == "won" ? 1 : 0;
        raced += 1;
        cars.insert(race.value("car", 0));
    }
    out << "Wins per level and car (won/raced)\n  lvl trk dif opp lap ";
    for (int car : cars) {
        out << fmt::format("    c{}", car);
    }
    out << "\n";
    // Tenths of the ladder (of five levels each on a ladder of fifty), car.
    std::map<int, std::map<int, std::pair<int, int>>> blocks;
    // Whole division, at least 1: 50 levels give blocks of 5, and 7 levels give blocks of 1. A
    // ladder of 23 gives blocks of 2 and so 12 of them rather than ten.
    const int blockSize = std::max<int>(1, static_cast<int>(ladder.size()) / 10);
    for (const auto& [level, row] : wins) {
        // A level past the end of the ladder gets a default LevelInfo, so its wins are still
        // printed.
        const LevelInfo info = level < static_cast<int>(ladder.size()) ? ladder[level] : LevelInfo();
        out << fmt::format("  {:>3} {:>3} {:>3} {:>3} {:>3} ", level, info.track, info.difficulty,
                           info.opponents, info.laps);
        // Runs over all cars and not over the row, so that a car missing on this level prints a
        // dash and the columns stay in line.
        for (int car : cars) {
            const auto found = row.find(car);
            if (found == row.end()) {
                out << fmt::format(" {:>5}", "-");
                continue;
            }
            out << fmt::format(" {:>5}", fmt::format("{}/{}", found->second.first, found->second.second));
            // With blocks of 5, level 17 goes to block 3, shown as levels 15-19.
            auto& block = blocks[level / blockSize][car];
            block.first += found->second.first;
            block.second += found->second.second;
        }
        out << "\n";
    }
    for (const auto& [block, row] : blocks) {
        out << fmt::format("  levels {:>2}-{:<2}     ", block * blockSize, block * blockSize + blockSize - 1);
        for (int car : cars) {
            const auto found = row.find(car);
            out << (found == row.end() ? fmt::format(" {:>5}", "-")
                                       : fmt::format(" {:>4.0f}%", 100.0 * found->second.first /
                                                                       std::max(1, found->second.second)));
        }
        out << "\n";
    }
    PrintOrderChecks(out, blocks, blockSize);
}

// Adds up all races first and divides the totals, so the rates are per minute or per car over the
// whole run and not means of each race's own rate.
void PrintFieldSummary(std::ostream& out, const std::vector<nlohmann::json>& races)
{
    int unfinished = 0;
    int upsideDown = 0;
    double stuckSpells = 0.0;
    double aiStuck = 0.0;
    double aiStartStuck = 0.0;
    double aiRecoveries = 0.0;
    double aiCarRaces = 0.0;
    double hudChanges = 0.0;
    double hudFlickers = 0.0;
    double hudEarly = 0.0;
    double trueEarly = 0.0;
    double truePasses = 0.0;
    double racingMinutes = 0.0;
    double clearFrames = 0.0;
    double clearWrong = 0.0;
    std::string unfinishedList;
    for (const nlohmann::json& race : races) {
        // A race with no result at all is also listed as one without an end; car, level and seed
        // name the run so that it can be repeated.
        if (race.value("result", "none") == "none") {
            ++unfinished;
            unfinishedList +=
                fmt::format(" car {} level {} seed {}{};", race.value("car", 0), race.value("level", 0),
                            race.value("seed", 0),
                            race.contains("error") ? " (" + race["error"].get<std::string>() + ")" : "");
        }
        // Counts races, not seconds: a single frame upside down is enough.
        upsideDown += Number(race, "upsideDownSeconds") > 0.0 ? 1 : 0;
        stuckSpells += Number(race, "stuckSpells");
        aiStuck += Number(race, "aiStuckSpells");
        aiStartStuck += Number(race, "aiStartStuckSpells");
        aiRecoveries += Number(race, "aiRecoveries");
        // One car-race is one opponent in one race, so a race against 5 adds 5. This is the base
        // for the AI's stuck rate.
        aiCarRaces += Number(race, "opponents");
        hudChanges += Number(race, "hudChanges");
        hudFlickers += Number(race, "hudFlickers");
        hudEarly += Number(race, "hudEarlyChanges");
        trueEarly += Number(race, "trueEarlyPasses");
        truePasses += Number(race, "truePasses");
        racingMinutes += Number(race, "raceSeconds") / 60.0;
        clearFrames += Number(race, "clearFrames");
        clearWrong += Number(race, "clearWrongFrames");
    }
    // At least 1, so that an empty list prints zeros; the tiny floors on the divisors below serve
    // the same end.
    const double n = std::max<double>(1.0, static_cast<double>(races.size()));
    out << fmt::format("\nRaces {}; without an end {}{}\n", races.size(), unfinished, unfinishedList);
    out << fmt::format("Bot: upside down in {} races; stuck 3 s or more {} times ({:.3f} a race)\n",
                       upsideDown, stuckSpells, stuckSpells / n);
    out << fmt::format(
        "AI: stuck 3 s or more {} times in {} car-races ({:.3f} each; {} of them in the first 10 s); "
        "{} recoveries\n",
        aiStuck, aiCarRaces, aiStuck / std::max(1.0, aiCarRaces), aiStartStuck, aiRecoveries);
    out << fmt::format(
        "HUD place: {:.1f} changes a minute against {:.1f} real passes a minute (ratio {:.2f}); "
        "wrong {:.1f} % of the time the player is 10 m clear of both neighbours; {:.1f} changes a minute "
        "turn back within 0.5 s; {:.0f} % of the changes in the first 10 s\n",
        hudChanges / std::max(1e-9, racingMinutes), truePasses / std::max(1e-9, racingMinutes),
        hudChanges / std::max(1.0, truePasses), 100.0 * clearWrong / std::max(1.0, clearFrames),
        hudFlickers / std::max(1e-9, racingMinutes), 100.0 * hudEarly / std::max(1.0, hudChanges));
    // Takes the first 10 s, a sixth of a minute, off every race, to match the early changes and
    // passes taken off below. Example: 12 races of 3 minutes leave 36 - 2 = 34 minutes.
    const double lateMinutes = racingMinutes - static_cast<double>(races.size()) / 6.0;
    out << fmt::format(
        "HUD place after the first 10 s: {:.1f} changes a minute against {:.1f} real passes a minute "
        "(ratio {:.2f})\n",
        (hudChanges - hudEarly) / std::max(1e-9, lateMinutes),
        (truePasses - trueEarly) / std::max(1e-9, lateMinutes),
        (hudChanges - hudEarly) / std::max(1.0, truePasses - trueEarly));
}

// Fills the grid before any table is printed; a race without a car or track number is filed under
// 0.
void PrintField(std::ostream& out, const std::vector<nlohmann::json>& races,
                const std::vector<LevelInfo>& ladder)
{
    Grid grid;
    for (const nlohmann::json& race : races) {
        Add(grid[race.value("car", 0)][race.value("track", 0)], race);
    }
    PrintWins(out, races, ladder);
    PrintMatrix(out, grid, "Win share per car and track (%)",
                [](const Cell& c) { return 100.0 * c.wins / c.races; });
    PrintMatrix(out, grid, "Race length per lap (s, release to the player's finish)",
                [](const Cell& c) { return c.raceSeconds / c.laps; });
    // A minus sign in this table means that the best opponent came home first.
    PrintMatrix(out, grid, "Margin per lap (s the player finished ahead of the best opponent; -: behind)",
                [](const Cell& c) { return c.margin / c.races; });
    PrintMatrix(out, grid, "Bot spins per lap", [](const Cell& c) { return c.spins / c.laps; });
    PrintMatrix(out, grid, "Bot standing still per race (s)",
                [](const Cell& c) { return c.stillSeconds / c.races; });
    PrintMatrix(out, grid, "Bot resets per race", [](const Cell& c) { return c.resets / c.races; });
    PrintFieldSummary(out, races);
}

// Shared by the bot and the AI; the driver's name only goes into the heading. Races without an end
// are counted there and still enter the cells.
void PrintAlone(std::ostream& out, const std::vector<nlohmann::json>& races, const std::string& driver)
{
    Grid grid;
    int unfinished = 0;
    for (const nlohmann::json& race : races) {
        Add(grid[race.value("car", 0)][race.value("track", 0)], race);
        unfinished += race.value("result", "none") == "none" ? 1 : 0;
    }
    out << "\n" << driver << " alone (" << races.size() << " races, " << unfinished << " without an end)";
    // The mean of the recorded laps alone. A cell can have races but no completed lap, hence the
    // floor on the divisor.
    PrintMatrix(out, grid, "Mean lap (s)",
                [](const Cell& c) { return c.lapSeconds / std::max(1, c.lapCount); });
    PrintMatrix(out, grid, "Spins per lap", [](const Cell& c) { return c.spins / c.laps; });
    PrintMatrix(out, grid, "Standing still per race (s)",
                [](const Cell& c) { return c.stillSeconds / c.races; });
    PrintMatrix(out, grid, "Resets per race", [](const Cell& c) { return c.resets / c.races; });
    out << "\nMean laps summed over the tracks (s)\n";
    double previous = 0.0;
    double worstSpins = 0.0;
    for (const auto& [car, row] : grid) {
        double sum = 0.0;
        for (const auto& [track, cell] : row) {
            // Adds the mean lap of each track, so a track counts once however many races were run
            // on it.
            sum += cell.lapSeconds / std::max(1, cell.lapCount);
            worstSpins = std::max(worstSpins, cell.spins / cell.laps);
        }
        // Compared with the car printed just before, as a higher number is expected to be faster.
        // The first car has nothing before it and is never marked.
        out << fmt::format("  car {}: {:8.2f}{}\n", car, sum,
                           previous > 0.0 && sum > previous ? "  SLOWER than the car before" : "");
        previous = sum;
    }
    out << fmt::format("Most spins per lap of any car on any track: {:.3f}\n", worstSpins);
}

} // namespace

// Groups without races print nothing. The order is fixed: races with opponents, the bot alone,
// then the AI by rising difficulty.
void PrintTables(const std::vector<nlohmann::json>& races, const std::vector<LevelInfo>& ladder,
                 std::ostream& out)
{
    std::vector<nlohmann::json> field;
    std::vector<nlohmann::json> alone;
    std::map<int, std::vector<nlohmann::json>> aiAlone; // by the AI's difficulty
    for (const nlohmann::json& race : races) {
        // A race that does not say it was alone is treated as one with opponents.
        if (!race.value("alone", false)) {
            field.push_back(race);
        } else if (race.contains("ai")) {
            // RunRace writes the "ai" key only when the AI drove, so its presence tells the driver
            // and its value the difficulty.
            aiAlone[race.value("ai", 0)].push_back(race);
        } else {
            alone.push_back(race);
        }
    }
    if (!field.empty()) {
        PrintField(out, field, ladder);
    }
    if (!alone.empty()) {
        PrintAlone(out, alone, "The bot");
    }
    for (const auto& [difficulty, group] : aiAlone) {
        PrintAlone(out, group, fmt::format("The AI of difficulty {}", difficulty));
    }
}

} // namespace balance
