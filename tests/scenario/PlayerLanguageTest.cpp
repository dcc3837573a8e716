/*
 * Drives the drawn program through its menus and through a race with tap scripts and reads from
 * the report which texts overflowed and which were Chinese. A last test races headless twice on
 * one store to follow the best time a level keeps. The tests pass a run name to Run and the same
 * name to Report, so these runs need "--report -", or a store dump, on standard output.
 */
#include "ProgramRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <numeric>

namespace enginetest {
namespace {

using PlayerLanguage = ProgramRun;

// Every menu panel, the settings pages and the reset question, as a player taps through them.
const char* EVERY_MENU_PANEL = R"(@0 wait-scene MainScreen 10
+0.3 tap Canvas/PANEL_TOP/ButtonPrivacy
+0.3 tap Canvas/PANEL_MAIN/ButtonSettings
+0.3 tap Canvas/SettingsPanel/Box/Button_TabKeys
+0.3 tap Canvas/SettingsPanel/Box/Page_Keys/Button_Nitro
+0.3 tap Canvas/SettingsPanel/Box/Page_Keys/Button_Nitro
+0.3 tap Canvas/SettingsPanel/Box/Button_TabController
+0.3 tap Canvas/SettingsPanel/Box/Button_TabGeneral
+0.3 tap Canvas/SettingsPanel/Box/Page_General/Button_ResetProfile
+0.3 tap Canvas/SettingsPanel/ConfirmBox/Button_Cancel
+0.3 tap Canvas/SettingsPanel/Box/Button_Close
+0.3 tap Canvas/PANEL_TOP/ButtonAvatar
+0.3 tap Canvas/PANEL_AVATARSELECTION/ButtonClose
+0.3 tap Canvas/PANEL_BOTTOM/ButtonRace
+0.3 tap Canvas/PANEL_CARSELECTION/ButtonNext
+0.3 tap Canvas/PANEL_BOTTOM/ButtonBuyCar
+0.3 tap Canvas/PANEL_BOTTOM/ButtonRace
+0.3 tap Canvas/PANEL_BOTTOM/ButtonRace
+0 wait-scene loadGame 5
+0.5 quit
)";

// The same script plays once per language, each time on a store of its own. Both runs must
// therefore start from the same profile, or the purchase and the panels reached could differ.
TEST_F(PlayerLanguage, EveryMenuPanelFitsItsTextsAndAnEnglishRunShowsNoChinese)
{
    TempFolder::Write(folder / "menu.txt", EVERY_MENU_PANEL);
    for (const char* language : {"en", "zh"}) {
        SCOPED_TRACE(language);
        const std::string name = std::string("menu-") + language;
        ASSERT_EQ(Run(std::string("--offscreen --seed 2 --lang ") + language + " --store '" +
                          (folder / name) + ".db' --script '" + (folder / "menu.txt") +
                          "' --max-seconds 60 --report -",
                      name),
                  0)
            << Errors(name);
        const nlohmann::json report = Report(name);
        ASSERT_TRUE(report.contains("drawing")) << report.dump();
        EXPECT_EQ(report["script"]["error"], "");
        // Equal counts mean the script got as far as its closing quit, so no panel on the list
        // went unvisited and the text checks below cover them all.
        EXPECT_EQ(report["script"]["done"], report["script"]["steps"]);
        // Comparing with an empty array, rather than testing for emptiness, makes a failure print
        // the offending texts.
        EXPECT_EQ(report["drawing"]["textOverflow"], nlohmann::json::array());
        if (std::string(language) == "en") {
            EXPECT_EQ(report["drawing"]["chineseTexts"], nlohmann::json::array());
        } else {
            // The opposite check for Chinese proves that the list does get filled, so the empty
            // list of the English run carries meaning.
            EXPECT_FALSE(report["drawing"]["chineseTexts"].empty()) << "the Chinese forms stay the default";
        }
    }
}

// The HUD, the pause panel with its settings, and the end panel of a whole race driven by the bot.
const char* A_RACE_WITH_ITS_PANELS = R"(@0 wait-scene Track0 30
+5 key ESCAPE
+0.3 tap RaceUI/PausePanel/Box/Button_Settings
+0.3 tap RaceUI/SettingsPanel/Box/Button_Close
+0.3 tap RaceUI/PausePanel/Box/Button_Resume
+0 wait-for RaceUI/WonPanel|RaceUI/LostPanel 300
+0.5 quit
)";

TEST_F(PlayerLanguage, TheHudThePanelsAndTheEndOfARaceShowNoChineseInEnglish)
{
    TempFolder::Write(folder / "race.txt", A_RACE_WITH_ITS_PANELS);
    // The limit of 400 seconds lies above what the script can take: 30 + 5 + 0.9 + 300 + 0.5 is
    // about 336. A race that does not end thus fails in its wait step, which shows up in the
    // script's error.
    ASSERT_EQ(Run("--offscreen --size 640x360 --seed 2 --lang en --race 0 --autopilot --store '" +
                      (folder / "race.db") + "' --script '" + (folder / "race.txt") +
                      "' --max-seconds 400 --report -",
                  "race"),
              0)
        << Errors("race");
    const nlohmann::json report = Report("race");
    ASSERT_TRUE(report.contains("drawing")) << report.dump();
    EXPECT_EQ(report["script"]["error"], "");
    EXPECT_EQ(report["script"]["done"], report["script"]["steps"]);
    EXPECT_EQ(report["drawing"]["chineseTexts"], nlohmann::json::array());
    EXPECT_EQ(report["drawing"]["textOverflow"], nlohmann::json::array());
}

// Each race offers its time to the hundredth, the report's lap times summed; the level keeps the best.
TEST_F(PlayerLanguage, TheLevelKeepsItsBestTimeToTheHundredth)
{
    // One store for both seeds on purpose: the second race has to meet the record left by the
    // first.
    const std::string store = folder / "records.db";
    // Hundredths of a second; 0 means that no race has been run yet.
    long long best = 0;
    for (const char* seed : {"1", "5"}) {
        SCOPED_TRACE(seed);
        const std::string name = std::string("race-") + seed;
        ASSERT_EQ(Run(std::string("--headless --race 0 --autopilot --until finish --report - --seed ") +
                          seed + " --log '" + (folder / (name + ".log")) + "' --store '" + store + "'",
                      name),
                  0)
            << Errors(name);
        const nlohmann::json report = Report(name);
        const std::vector<double> laps = report["playerLapTimes"].get<std::vector<double>>();
        // A missing lap would make the sum too small and look like a record, so the count is
        // checked first.
        ASSERT_EQ(laps.size(), report["laps"].get<std::size_t>());
        // Rounded once, after summing. Laps of 61.234 and 60.504 make 121.738 seconds and so
        // 12174, whereas rounding each lap first would give 6123 + 6050 = 12173.
        const long long hundredths = std::llround(std::accumulate(laps.begin(), laps.end(), 0.0) * 100.0);
        // The first race always sets a record; later ones must be strictly faster, so an equal
        // time is not announced.
        const bool isNew = best == 0 || hundredths < best;
        best = isNew ? hundredths : best;
        // Each seed writes its own log, so the message of the first race cannot pass for one of
        // the second.
        EXPECT_EQ(TempFolder::Read(folder / (name + ".log")).find("New race record on level 0") !=
                      std::string::npos,
                  isNew);
        ASSERT_EQ(Run("--store '" + store + "' --dump-store", "dump"), 0);
        const nlohmann::json stored = Report("dump");
        // Holds after a slower race too: the stored time must then still be the earlier best.
        EXPECT_EQ(stored["GL_Record0_Race"], best);
        EXPECT_EQ(stored["GL_Record0_RaceChallenge"], "normal");
    }
}

} // namespace
} // namespace enginetest
