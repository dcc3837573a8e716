#include "engine/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>

namespace {

using enginetest::TempFolder;

// Runs the real program headless on a fresh store with a script, and reads back its report, its log
// and the store it left.
class MenuFlow : public ::testing::Test
{
protected:
    struct Outcome
    {
        int status = -1;
        nlohmann::json report;
        nlohmann::json store;
        std::string log;
        std::string err;
    };

    Outcome Play(const std::string& script, const std::string& extra)
    {
        TempFolder::Write(folder / "script.txt", script);
        const std::string store = folder / "store.db";
        const std::string command = std::string("'") + GRIDLIGHT_BINARY + "' --headless --seed 7 --store '" +
                                    store + "' --script '" + (folder / "script.txt") + "' --log '" +
                                    (folder / "log.txt") + "' --report '" + (folder / "report.json") + "' " +
                                    extra + " 2>'" + (folder / "err") + "'";
        const int raw = std::system(command.c_str());
        Outcome outcome;
        outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        outcome.report = nlohmann::json::parse(TempFolder::Read(folder / "report.json"), nullptr, false);
        outcome.log = TempFolder::Read(folder / "log.txt");
        outcome.err = TempFolder::Read(folder / "err");
        std::string dump = "'";
        dump += GRIDLIGHT_BINARY;
        dump += "' --store '" + store + "' --dump-store >'" + (folder / "store.json") + "'";
        if (std::system(dump.c_str()) == 0) {
            outcome.store = nlohmann::json::parse(TempFolder::Read(folder / "store.json"), nullptr, false);
        }
        return outcome;
    }
    static bool Logged(const Outcome& outcome, const std::string& line)
    {
        return outcome.log.find("[info] " + line + "\n") != std::string::npos;
    }

    TempFolder folder;
};

// From the menu into a race, as a player taps it: Race three times passes car selection and level
// selection (level 0 on a fresh store), then the loading scene hands over to its track.
const char* TO_FIRST_RACE = R"(# start-up, menu, car selection, level selection, loading, race
@0 wait-scene MainScreen 10
+0.5 tap Canvas/PANEL_BOTTOM/ButtonRace
+0.5 tap Canvas/PANEL_BOTTOM/ButtonRace
+0.5 tap Canvas/PANEL_BOTTOM/ButtonRace
+0 wait-scene loadGame 5
+0 wait-scene Track0 30
)";

TEST_F(MenuFlow, TappingRaceThreeTimesTakesAFreshProfileIntoLevelZero)
{
    const Outcome first = Play(std::string(TO_FIRST_RACE) + "+1 quit\n", "--until quit --max-seconds 120");
    ASSERT_EQ(first.status, 0) << first.err;
    ASSERT_TRUE(first.report.is_object());
    EXPECT_EQ(first.report["script"]["error"], "") << first.log;
    EXPECT_EQ(first.report["scene"], "Track0");
    EXPECT_EQ(first.report["level"], 0);
    EXPECT_TRUE(Logged(first, "插屏2"));
    EXPECT_TRUE(Logged(first, "插屏"));
    EXPECT_TRUE(Logged(first, "加载场景"));
    EXPECT_TRUE(Logged(first, "加载的Track0"));
    const nlohmann::json expected = {{"VZ_Avatar", 0},       {"VZ_AvatarsOwned", "0,"}, {"VZ_Car", 0},
                                     {"VZ_CarsOwned", "0,"}, {"VZ_Difficulty", 1},      {"VZ_Level", 0},
                                     {"VZ_SoundEnabled", 1}, {"VZ_TotalLaps", 2},       {"VZ_TrackNumber", 0},
                                     {"isLevel0Unlocked", 1}};
    EXPECT_EQ(first.store, expected);

    // The same script on a fresh store gives the same run, frame for frame.
    std::filesystem::remove(folder / "store.db");
    const Outcome second = Play(std::string(TO_FIRST_RACE) + "+1 quit\n", "--until quit --max-seconds 120");
    EXPECT_EQ(second.report["frames"], first.report["frames"]);
}

TEST_F(MenuFlow, BadScriptIsOneMessageAndStatusTwo)
{
    const Outcome outcome = Play("@0 tpa Canvas\n", "--max-seconds 1");
    EXPECT_EQ(outcome.status, 2);
    EXPECT_NE(outcome.err.find("script.txt:1: unknown action 'tpa'"), std::string::npos) << outcome.err;
}

// The whole loop on a fresh store: win level 0 with the autopilot, take the next level from the won
// panel, go home from its pause panel, watch two videos, buy car 1 and race it on level 1.
const char* WHOLE_LOOP = R"(
+0 wait-for RaceUI/WonPanel/Box/Button_NextLevel|RaceUI/LostPanel 600
+1 tap RaceUI/WonPanel/Box/Button_NextLevel
+0 wait-scene Track1 10
+5 tap RaceUI/IngamePanel/Button_Pause
+0.5 tap RaceUI/PausePanel/Box/Button_Home
+0 wait-scene MainScreen 10
+0.5 tap Canvas/PANEL_TOP/ButtonVideo
+0.5 tap Canvas/PANEL_TOP/ButtonVideo
+0.5 tap Canvas/PANEL_BOTTOM/ButtonRace
+0.5 tap Canvas/PANEL_CARSELECTION/ButtonNext
+0.5 tap Canvas/PANEL_BOTTOM/ButtonBuyCar
+0.5 tap Canvas/PANEL_BOTTOM/ButtonRace
+0.5 tap Canvas/PANEL_LEVELSELECTION/ButtonNext
+0.5 tap Canvas/PANEL_BOTTOM/ButtonRace
+0 wait-scene Track1 30
+0 wait-for RaceUI/WonPanel|RaceUI/LostPanel 600
+1 quit
)";

TEST_F(MenuFlow, WinNextLevelHomeVideosAndACarPurchaseLeaveExactlyTheImpliedProfile)
{
    const Outcome outcome =
        Play(std::string(TO_FIRST_RACE) + WHOLE_LOOP, "--autopilot --until quit --max-seconds 1500");
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    ASSERT_TRUE(outcome.report.is_object());
    if (outcome.report["script"]["done"] == 7 && outcome.log.find("ShowLostAd") != std::string::npos) {
        GTEST_SKIP() << "the autopilot lost level 0, and this loop needs it won";
    }
    ASSERT_EQ(outcome.report["script"]["error"], "") << outcome.log;
    ASSERT_EQ(outcome.report["scene"], "Track1");
    const std::string result = outcome.report["result"];
    ASSERT_TRUE(result == "won" || result == "lost");
    const bool isSecondWon = result == "won";

    // 500 for level 0, two videos, car 1, then level 1's 1000 or the 50 consolation.
    const int coins = 500 + 2 * 50000 - 5000 + (isSecondWon ? 1000 : 50);
    nlohmann::json expected = {{"VZ_Avatar", 0},         {"VZ_AvatarsOwned", "0,"}, {"VZ_Car", 1},
                               {"VZ_CarsOwned", "0,1,"}, {"VZ_Coins", coins},       {"VZ_Difficulty", 2},
                               {"VZ_Level", 1},          {"VZ_SoundEnabled", 1},    {"VZ_TotalLaps", 2},
                               {"VZ_TrackNumber", 1},    {"isLevel0Unlocked", 1},   {"isLevel1Unlocked", 1}};
    if (isSecondWon) {
        expected["isLevel2Unlocked"] = 1;
    }
    // Each finished race also left its level's records: times vary with the run, so only their shape.
    nlohmann::json store = outcome.store;
    for (const char* level : {"0", "1"}) {
        SCOPED_TRACE(level);
        const std::string prefix = std::string("GL_Record") + level;
        ASSERT_TRUE(store.contains(prefix + "_Race") && store.contains(prefix + "_Lap")) << store;
        EXPECT_LT(store[prefix + "_Lap"].get<int>(), store[prefix + "_Race"].get<int>());
        EXPECT_EQ(store[prefix + "_RaceChallenge"], "normal");
        EXPECT_EQ(store[prefix + "_LapChallenge"], "normal");
        for (const char* key : {"_Race", "_Lap", "_RaceChallenge", "_LapChallenge"}) {
            store.erase(prefix + key);
        }
    }
    EXPECT_EQ(store, expected);
    EXPECT_EQ(outcome.report["coinsBefore"], 500 + 2 * 50000 - 5000);
    EXPECT_EQ(outcome.report["coinsAfter"], coins);
    EXPECT_EQ(outcome.report["level"], 1);
    EXPECT_TRUE(Logged(outcome, "Unlocking Car Onyx"));
}

} // namespace
