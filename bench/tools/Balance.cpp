// Measures the game's balance with the bot: races the given cars over the given ladder levels with
// several seeds, each race in a process of its own, several at a time, and prints the win table, the
// race lengths, spins, stuck time and resets per car and track, the margins, and how steady the HUD's
// place is. Alone, the bot drives each track with no opponents (the first level on each track, 3 laps)
// and the tables give its lap times instead; with --ai D the computer's driver of difficulty D drives the
// car alone, with an opponent's settings, to compare its pace with the bot's track by track (--pace X
// sets the track's AI pace for it, to calibrate that). --difficulty D [--opponents N] races the first
// level of each track (or the given levels) against difficulty D's line-up instead of the level's own.
//
// Usage: gridlight_balance [--cars 0-9] [--levels 0-49] [--seeds 8] [--jobs 6] [--alone [--ai D [--pace X]]]
//                          [--difficulty D [--opponents N]] [--laps N] [--raw FILE] [--from FILE]
//                          [--max-seconds 900] [--players 4000] [--bot-skill 1] [--challenge normal]
// --raw writes every race's summary as one JSON line; --from prints the tables of such a file again.
// Races over the ladder's own levels also feed the progression model: simulated players (--players of
// them) climb the ladder with the measured win rate of their car on each level, buying the best car
// they can afford after each race; once as they are, once replaying the last level won after each loss,
// once watching a rewarded video after each loss. --bot-skill sets the bot's skill (as gridlight's
// --autopilot-skill), --challenge the challenge stored in each race's fresh profile.

#include "BalanceModel.h"
#include "BalanceRace.h"
#include "BalanceTables.h"
#include "NumberList.h"

#include "content/startup/StartupScene.h"
#include "engine/Engine.h"
#include "game/data/Car.h"
#include "game/data/GameData.h"
#include "game/data/Level.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Options
{
    std::vector<int> cars;
    std::vector<int> levels;
    int seeds = 8;
    int jobs = 6;
    bool isAlone = false;
    int aiDifficulty = -1;
    float aiPace = 0.0f;
    int difficulty = -1;
    int opponents = -1;
    int laps = 0;
    double maxSeconds = 900.0;
    std::string rawPath;
    std::string fromPath;
    int players = 4000;
    float botSkill = 1.0f;
    std::string challenge;
};

bool ParseOptions(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        const bool hasValue = i + 1 < argc;
        if (flag == "--alone") {
            options.isAlone = true;
        } else if (flag == "--cars" && hasValue) {
            options.cars = balance::ParseList(argv[++i]);
        } else if (flag == "--levels" && hasValue) {
            options.levels = balance::ParseList(argv[++i]);
        } else if (flag == "--seeds" && hasValue) {
            options.seeds = std::max(1, std::atoi(argv[++i]));
        } else if (flag == "--jobs" && hasValue) {
            options.jobs = std::max(1, std::atoi(argv[++i]));
        } else if (flag == "--ai" && hasValue) {
            options.aiDifficulty = std::max(0, std::atoi(argv[++i]));
        } else if (flag == "--pace" && hasValue) {
            options.aiPace = static_cast<float>(std::atof(argv[++i]));
        } else if (flag == "--difficulty" && hasValue) {
            options.difficulty = std::max(0, std::atoi(argv[++i]));
        } else if (flag == "--opponents" && hasValue) {
            options.opponents = std::max(0, std::atoi(argv[++i]));
        } else if (flag == "--laps" && hasValue) {
            options.laps = std::max(1, std::atoi(argv[++i]));
        } else if (flag == "--max-seconds" && hasValue) {
            options.maxSeconds = std::atof(argv[++i]);
        } else if (flag == "--raw" && hasValue) {
            options.rawPath = argv[++i];
        } else if (flag == "--from" && hasValue) {
            options.fromPath = argv[++i];
        } else if (flag == "--bot-skill" && hasValue) {
            options.botSkill = static_cast<float>(std::atof(argv[++i]));
        } else if (flag == "--challenge" && hasValue) {
            options.challenge = argv[++i];
        } else if (flag == "--players" && hasValue) {
            options.players = std::max(1, std::atoi(argv[++i]));
        } else {
            std::fprintf(stderr, "gridlight_balance: unknown or incomplete flag %s\n", flag.c_str());
            return false;
        }
    }
    if (!options.challenge.empty() && options.challenge != "easy" && options.challenge != "normal" &&
        options.challenge != "hard") {
        std::fprintf(stderr, "gridlight_balance: --challenge expects easy, normal or hard, not %s\n",
                     options.challenge.c_str());
        return false;
    }
    if (options.cars.empty()) {
        options.cars = balance::ParseList("0-9");
    }
    return true;
}

struct Catalogue
{
    std::vector<balance::LevelInfo> ladder;
    std::vector<int> carPrices; // by car id
};

Catalogue ReadCatalogue()
{
    engine::Engine engine;
    engine.log.SetEchoErrors(false);
    content::AddLongLivedHolders();
    Catalogue catalogue;
    for (const auto& level : GameData::instance->levels) {
        catalogue.ladder.push_back(
            {level->trackNumber, level->difficulty, level->opponentCars, level->totalLaps, level->reward});
    }
    for (const auto& car : GameData::instance->cars) {
        catalogue.carPrices.resize(std::max<std::size_t>(catalogue.carPrices.size(), car->id + 1u), 0);
        catalogue.carPrices[static_cast<std::size_t>(car->id)] = car->carPrice;
    }
    return catalogue;
}

// The progression model over the ladder's own races (not the alone runs nor other line-ups), for each
// of a player's habits.
void PrintModels(const std::vector<nlohmann::json>& results, const Catalogue& catalogue,
                 const Options& options)
{
    if (options.isAlone || options.difficulty >= 0 || options.opponents >= 0 || options.laps > 0) {
        return;
    }
    for (balance::Habit habit : {balance::Habit::NONE, balance::Habit::REPLAY, balance::Habit::VIDEO}) {
        balance::ModelSettings settings;
        settings.habit = habit;
        settings.players = options.players;
        balance::PrintModel(results, catalogue.ladder, catalogue.carPrices, settings, std::cout);
    }
}

// The first level on each track, for driving alone.
std::vector<int> FirstLevelPerTrack(const std::vector<balance::LevelInfo>& ladder)
{
    std::map<int, int> first;
    for (int i = static_cast<int>(ladder.size()) - 1; i >= 0; --i) {
        first[ladder[i].track] = i;
    }
    std::vector<int> levels;
    for (const auto& [track, level] : first) {
        levels.push_back(level);
    }
    return levels;
}

std::vector<balance::RaceJob> MakeJobs(const Options& options)
{
    std::vector<balance::RaceJob> jobs;
    for (int car : options.cars) {
        for (int level : options.levels) {
            for (int seed = 1; seed <= options.seeds; ++seed) {
                balance::RaceJob job;
                job.car = car;
                job.level = level;
                job.seed = seed;
                job.isAlone = options.isAlone;
                job.laps = options.laps > 0 ? options.laps : (options.isAlone ? 3 : 0);
                job.difficulty = options.difficulty;
                job.opponents = options.opponents;
                job.aiDifficulty = options.isAlone ? options.aiDifficulty : -1;
                job.aiPace = options.aiPace;
                job.maxSeconds = options.maxSeconds;
                job.botSkill = options.botSkill;
                job.challenge = options.challenge;
                jobs.push_back(job);
            }
        }
    }
    return jobs;
}

// Each race in a child process of its own, at most `jobs` at a time; each child leaves its summary in
// a file of the scratch folder.
std::vector<nlohmann::json> RunAll(const std::vector<balance::RaceJob>& jobs, int parallel)
{
    char folderTemplate[] = "/tmp/gridlight-balance-XXXXXX";
    const char* folder = mkdtemp(folderTemplate);
    if (!folder) {
        std::perror("gridlight_balance: mkdtemp");
        std::exit(1);
    }
    auto fileOf = [folder](std::size_t index) { return std::string(folder) + "/" + std::to_string(index); };
    std::vector<nlohmann::json> results(jobs.size());
    std::map<pid_t, std::size_t> running;
    std::size_t next = 0;
    std::size_t done = 0;
    while (next < jobs.size() || !running.empty()) {
        while (next < jobs.size() && static_cast<int>(running.size()) < parallel) {
            std::fflush(nullptr);
            const pid_t pid = fork();
            if (pid == 0) {
                const nlohmann::json summary = balance::RunRace(jobs[next]);
                std::ofstream(fileOf(next)) << summary.dump() << '\n';
                _exit(0);
            }
            if (pid < 0) {
                std::perror("gridlight_balance: fork");
                std::exit(1);
            }
            running[pid] = next++;
        }
        int status = 0;
        const pid_t pid = wait(&status);
        const auto found = running.find(pid);
        if (found == running.end()) {
            continue;
        }
        const std::size_t index = found->second;
        running.erase(found);
        std::ifstream in(fileOf(index));
        std::string line;
        results[index] =
            std::getline(in, line) ? nlohmann::json::parse(line, nullptr, false) : nlohmann::json();
        if (!results[index].is_object()) {
            const balance::RaceJob& job = jobs[index];
            results[index] = {
                {"car", job.car},   {"level", job.level},
                {"seed", job.seed}, {"alone", job.isAlone},
                {"result", "none"}, {"error", "the race's process failed, status " + std::to_string(status)}};
        }
        std::remove(fileOf(index).c_str());
        if (++done % 200 == 0) {
            std::fprintf(stderr, "%zu of %zu races\n", done, jobs.size());
        }
    }
    rmdir(folder);
    return results;
}

std::vector<nlohmann::json> ReadRaw(const std::string& path)
{
    std::vector<nlohmann::json> results;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        nlohmann::json race = nlohmann::json::parse(line, nullptr, false);
        if (race.is_object()) {
            results.push_back(std::move(race));
        }
    }
    return results;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        return 2;
    }
    const Catalogue catalogue = ReadCatalogue();
    const std::vector<balance::LevelInfo>& ladder = catalogue.ladder;
    std::vector<nlohmann::json> results;
    if (!options.fromPath.empty()) {
        results = ReadRaw(options.fromPath);
    } else {
        if (options.levels.empty()) {
            options.levels = options.isAlone || options.difficulty >= 0
                                 ? FirstLevelPerTrack(ladder)
                                 : balance::ParseList("0-" + std::to_string(ladder.size() - 1));
        }
        results = RunAll(MakeJobs(options), options.jobs);
    }
    if (!options.rawPath.empty()) {
        std::ofstream raw(options.rawPath);
        for (const nlohmann::json& race : results) {
            raw << race.dump() << '\n';
        }
    }
    balance::PrintTables(results, ladder, std::cout);
    PrintModels(results, catalogue, options);
    return 0;
}
