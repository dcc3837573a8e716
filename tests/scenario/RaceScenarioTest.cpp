/*
 * Races the real program headless and checks that its report, the stored coins and the unlocked
 * levels agree with the level data. Ladder reads the expected facts in the test process, RunLadder
 * spreads the levels over worker threads, and RunLevel plays one of them in a child process and
 * then opens the store it left. The checks start after all workers have been joined. Further tests
 * cover repeatability, touch steering by script and a level number beyond the ladder.
 */
#include "engine/Engine.h"
#include "engine/TempFolder.h"
#include "engine/core/SqliteSettingsStore.h"
#include "engine/scene/GameObject.h"
#include "game/data/GameData.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include <sys/wait.h>

namespace enginetest {
namespace {

// The level data a race is measured against, copied into plain numbers so that it outlives the
// engine it came from.
struct LevelFacts
{
    int opponents = 0;
    int reward = 0;
    int laps = 0;
};

// One level's outcome from two sources, the program's own report and the store read afterwards, so
// that the test can hold one against the other.
struct RaceRun
{
    int level = 0;
    int status = -1;
    nlohmann::json report;
    int coinsStored = 0;
    // 1 if the store marks the following level as unlocked, 0 also when the key is absent.
    int nextUnlocked = 0;
};

// Needs a live engine to hold the GameData component, and the component must be added before its
// instance is used. Both are gone after the return, hence the copies.
std::vector<LevelFacts> Ladder()
{
    engine::Engine engine;
    engine.log.SetEchoErrors(false);
    engine::GameObject::Create("GameData").AddComponent<GameData>();
    std::vector<LevelFacts> ladder;
    for (const auto& level : GameData::instance->levels) {
        ladder.push_back({level->opponentCars, level->reward, level->totalLaps});
    }
    return ladder;
}

// One level on a fresh store: the autopilot drives until the end panel opens.
RaceRun RunLevel(const TempFolder& folder, int level, int laps)
{
    const std::string name = "level" + std::to_string(level);
    const std::string store = folder / (name + ".db");
    const std::string report = folder / (name + ".json");
    // A generous limit that only a race that never ends reaches.
    const int limit = 60 + laps * 240;
    // The time limit grows with the laps: two laps allow 60 + 2 * 240 = 540 seconds. The program's
    // own output is dropped, since workers run side by side and the report goes to a file per
    // level.
    const std::string command = "'" GRIDLIGHT_BINARY "' --headless --race " + std::to_string(level) +
                                " --autopilot --seed 1 --until finish --max-seconds " +
                                std::to_string(limit) + " --store '" + store + "' --report '" + report +
                                "' >/dev/null 2>&1";
    RaceRun run;
    run.level = level;
    const int raw = std::system(command.c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    // Parsing without exceptions matters here: one that escaped a worker thread would end the
    // whole test process. A damaged report becomes a discarded value, which the test rejects as no
    // object.
    run.report = nlohmann::json::parse(TempFolder::Read(report), nullptr, false);
    // std::system has waited for the child, so the store is no longer being written when it is
    // opened here.
    engine::Engine reader;
    reader.log.SetEchoErrors(false);
    const auto settings = engine::SqliteSettingsStore::Open(store);
    run.coinsStored = settings->GetInt("VZ_Coins", 0);
    // Level 49 asks for isLevel50Unlocked although the ladder stops at 49; a win there is expected
    // to set that key as well.
    run.nextUnlocked = settings->GetInt("isLevel" + std::to_string(level + 1) + "Unlocked", 0);
    return run;
}

// Every level of the ladder, each in its own process, several at a time.
std::vector<RaceRun> RunLadder(const TempFolder& folder, const std::vector<LevelFacts>& ladder)
{
    // Sized before the threads start and not resized after, so each worker can write its own
    // element without a lock.
    std::vector<RaceRun> runs(ladder.size());
    std::atomic<int> next{0};
    // hardware_concurrency may return 0 when the number is unknown; two workers is the least.
    const unsigned workers = std::max(2u, std::thread::hardware_concurrency());
    std::vector<std::thread> pool;
    for (unsigned w = 0; w < workers; ++w) {
        pool.emplace_back([&] {
            // The atomic increment hands each index to one worker. Every worker stops at its first
            // index past the end, so next finishes above the ladder's size, which does no harm.
            for (int level = next++; level < static_cast<int>(ladder.size()); level = next++) {
                runs[level] = RunLevel(folder, level, ladder[level].laps);
            }
        });
    }
    // The workers hold references to locals of this function, so all must have ended before it
    // returns.
    for (std::thread& thread : pool) {
        thread.join();
    }
    return runs;
}

TEST(RaceScenario, AutopilotFinishesEveryLevelAndEachReportAddsUp)
{
    const std::vector<LevelFacts> ladder = Ladder();
    ASSERT_EQ(ladder.size(), 50u);
    TempFolder folder;
    const std::vector<RaceRun> runs = RunLadder(folder, ladder);
    int wins = 0;
    for (const RaceRun& run : runs) {
        SCOPED_TRACE("level " + std::to_string(run.level));
        const LevelFacts& facts = ladder[run.level];
        // A fatal check leaves the whole test, not just this level, so the levels after it go
        // unchecked.
        ASSERT_EQ(run.status, 0);
        const nlohmann::json& report = run.report;
        ASSERT_TRUE(report.is_object());
        EXPECT_EQ(report["level"], run.level);
        EXPECT_EQ(report["scene"].get<std::string>().rfind("Track", 0), 0u);
        EXPECT_EQ(report["timeText"].get<std::string>().size(), 5u) << "the HUD's mm:ss";
        EXPECT_EQ(report["laps"], facts.laps);
        const nlohmann::json& cars = report["cars"];
        ASSERT_EQ(cars.size(), static_cast<std::size_t>(facts.opponents + 1))
            << "every car of the level raced";
        const std::string result = report["result"];
        ASSERT_TRUE(result == "won" || result == "lost") << "the race ended: " << result;
        // The cars are listed in finishing order, so the index found below plus one must be the
        // reported place: index 2 is third place.
        int playerIndex = -1;
        for (std::size_t i = 0; i < cars.size(); ++i) {
            if (cars[i]["player"] == true) {
                playerIndex = static_cast<int>(i);
            }
        }
        ASSERT_GE(playerIndex, 0);
        EXPECT_EQ(report["place"], playerIndex + 1) << "the place agrees with the order";
        EXPECT_TRUE(cars[playerIndex]["finished"].get<bool>());
        EXPECT_EQ(cars[playerIndex]["laps"], facts.laps);
        EXPECT_EQ(report["playerLapTimes"].size(), static_cast<std::size_t>(facts.laps));
        // Scales with the race: two laps must add up to more than 2000 metres.
        EXPECT_GT(report["playerDistance"].get<double>(), 1000.0 * facts.laps)
            << "laps of at least a kilometre";
        EXPECT_EQ(report["playerGearHunts"], 0) << "no shift down and up again within half a second";
        for (int i = 0; i < playerIndex; ++i) {
            EXPECT_TRUE(cars[i]["finished"].get<bool>()) << "only finishers are ahead of the player";
        }
        // The difference is what this race paid, whatever the profile held before. The stored
        // total is compared separately, so a payout that was reported but not saved fails.
        const int paid = report["coinsAfter"].get<int>() - report["coinsBefore"].get<int>();
        EXPECT_EQ(report["coinsAfter"], run.coinsStored) << "the payout is in the store";
        if (result == "won") {
            ++wins;
            EXPECT_EQ(report["place"], 1);
            EXPECT_EQ(paid, facts.reward);
            EXPECT_EQ(run.nextUnlocked, 1) << "a win unlocks the next level";
        } else {
            EXPECT_GT(report["place"].get<int>(), 1);
            // The consolation for a lost race is the same on every level, unlike the reward.
            EXPECT_EQ(paid, 50);
            EXPECT_EQ(run.nextUnlocked, 0) << "a loss unlocks nothing";
        }
        if (run.level <= 1) {
            EXPECT_EQ(result, "won") << "car 0 wins the first two levels";
        }
    }
    // Recorded in the test results, not checked: how many levels the autopilot wins may change,
    // apart from the first two.
    RecordProperty("wins", wins);
}

TEST(RaceScenario, SameSeedGivesTheSameRace)
{
    // Two folders, because RunLevel names its store by level and a shared folder would hand the
    // first race's profile to the second.
    TempFolder first;
    TempFolder second;
    RaceRun a = RunLevel(first, 0, 2);
    RaceRun b = RunLevel(second, 0, 2);
    ASSERT_TRUE(a.report.is_object());
    a.report.erase("wallSeconds");
    b.report.erase("wallSeconds");
    EXPECT_EQ(a.report, b.report);
}

// Two thumbs on the HUD: the throttle held from the start, the steering thumb on a button and off
// again while the car still crawls, then held on the right steering button for a while.
TEST(RaceScenario, ReportTellsHowFarThePlayersCarDroveAndHowItTurned)
{
    struct Case
    {
        const char* steps;
        double minDistance;
        double minTurnDeg;
        double maxTurnDeg;
        const char* why;
    };
    // Waits for the button to exist before holding it, so these cases begin half a second after
    // the HUD is there.
    const std::string start = "@0 wait-for RaceUI/IngamePanel/Button_Throttle 10\n"
                              "+0.5 hold RaceUI/IngamePanel/Button_Throttle\n";
    // Degrees count positive to the right. The steering case holds the button from 2.5 to 4.5 and
    // from 6 to 7.5 seconds; the trailing 2 marks a second touch, so releasing it leaves the
    // throttle held. Its minimum distance is lower than that of the straight runs.
    const Case cases[] = {
        {"@10 quit\n", 50.0, -5.0, 5.0, "the throttle alone: straight ahead"},
        {"@2.5 hold RaceUI/IngamePanel/Button_Right 2\n@4.5 release 2\n"
         "@6 hold RaceUI/IngamePanel/Button_Right 2\n@7.5 release 2\n@10 quit\n",
         10.0, 45.0, 180.0, "steering right turns right, and the throttle stays down meanwhile"},
        {"@10 quit\n", 50.0, -5.0, 5.0, "the throttle held from the very first frame"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        TempFolder folder;
        // The last case holds the throttle in the scene's first frame, before the car is there.
        const bool isFromTimeZero = &c == &cases[std::size(cases) - 1];
        // The last case is recognised by its address, which works because the loop takes
        // references; with copies no address would match. A new case therefore belongs above the
        // last one.
        TempFolder::Write(folder / "script.txt",
                          (isFromTimeZero ? "@0 hold RaceUI/IngamePanel/Button_Throttle\n" : start) +
                              c.steps);
        // No --max-seconds is given: the script's quit at 10 seconds ends the run.
        const std::string command = "'" GRIDLIGHT_BINARY "' --headless --race 0 --seed 1 --store '" +
                                    (folder / "s.db") + "' --script '" + (folder / "script.txt") +
                                    "' --report '" + (folder / "report.json") + "' 2>/dev/null";
        const int raw = std::system(command.c_str());
        ASSERT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 0);
        const nlohmann::json report = nlohmann::json::parse(TempFolder::Read(folder / "report.json"));
        EXPECT_EQ(report["script"]["error"], "");
        EXPECT_GT(report["playerDistance"].get<double>(), c.minDistance) << report.dump();
        EXPECT_GE(report["playerTurnDeg"].get<double>(), c.minTurnDeg) << report.dump();
        EXPECT_LE(report["playerTurnDeg"].get<double>(), c.maxTurnDeg) << report.dump();
        // Where the car stands at the end, which way it faces and how fast it goes.
        ASSERT_EQ(report["playerPosition"].size(), 3u);
        const double heading = report["playerHeadingDeg"].get<double>();
        // The heading is kept in one full circle, with 0 allowed and 360 not.
        EXPECT_TRUE(heading >= 0.0 && heading < 360.0) << heading;
        // Selects the two straight cases by their limit of 5 degrees; the steering case, with 180,
        // makes no promise about its final speed.
        if (c.maxTurnDeg <= 5.0) {
            EXPECT_GT(report["playerSpeedKmh"].get<double>(), 20.0) << "straight ahead, still under way";
        }
    }
}

TEST(RaceScenario, LevelOffTheLadderIsAClearErrorAndStatusTwo)
{
    TempFolder folder;
    // 50 is the first number past the end, so the test sits right at the boundary of levels 0 to
    // 49.
    const std::string command = "'" GRIDLIGHT_BINARY "' --headless --race 50 --store '" + (folder / "s.db") +
                                "' >/dev/null 2>'" + (folder / "err") + "'";
    const int raw = std::system(command.c_str());
    EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 2);
    EXPECT_NE(TempFolder::Read(folder / "err").find("--race 50: the ladder has levels 0 to 49"),
              std::string::npos);
}

} // namespace
} // namespace enginetest
