/*
 * Drives the pause, won and lost panels of the race HUD and checks what each one shows, stores,
 * logs and tells the host. StartRace comes first in each test, because it loads a track scene and
 * sets hud and manager, which are null until then. A test then taps a button or calls the HUD or
 * panel directly, and reads the result back from the layout, the settings store, the log and the
 * host's call list. Home's holders and the store outlive a race scene, so tests that run several
 * races compare against values taken just before the action.
 */
#include "game/race_ui/RaceUiFixture.h"

#include "engine/scene/Instantiate.h"
#include "engine/ui/UiSystem.h"
#include "game/data/Level.h"
#include "game/data/ProfileKeys.h"
#include "game/race_ui/UI_LosePanel.h"
#include "game/race_ui/UI_PausePanel.h"
#include "game/race_ui/UI_WinPanel.h"
#include "game/services/SocialManager.h"

#include <functional>

namespace {

using RacePanels = RaceUiFixture;

// Needs the GameData that the fixture's Home scene creates. Levels count from 0, and 49 is the
// last.
const Level& LevelAt(int index)
{
    return *GameData::instance->levels[index];
}

TEST_F(RacePanels, PauseAndResumeThroughTheHud)
{
    ASSERT_NO_FATAL_FAILURE(StartRace());
    ASSERT_TRUE(engine::UiSystem::Tap("RaceUI/IngamePanel/Button_Pause"));
    engine.Frame(FRAME);
    EXPECT_TRUE(IsShown("PausePanel"));
    EXPECT_EQ(engine.time.timeScale, 0.0);
    EXPECT_EQ(engine.log.Count("暂停插屏"), 1);
    EXPECT_EQ(HostCalls("OnPanelCha"), 1);

    hud->HidePausePanel();
    EXPECT_FALSE(IsShown("PausePanel"));
    EXPECT_EQ(engine.time.timeScale, 1.0);
    // One line comes with the pause and a second with HidePausePanel. The next test resumes
    // through the panel's own button and finds only one.
    EXPECT_EQ(engine.log.Count("ShowpauseAd"), 2);
    EXPECT_EQ(HostCalls("OnPanelCha"), 1) << "resuming tells the host nothing";
}

TEST_F(RacePanels, ResumeButtonOfThePausePanelWritesOneLine)
{
    ASSERT_NO_FATAL_FAILURE(StartRace());
    hud->ShowPausePanel();
    ASSERT_TRUE(engine::UiSystem::Tap("RaceUI/PausePanel/Box/Button_Resume"));
    engine.Frame(FRAME);
    EXPECT_FALSE(IsShown("PausePanel"));
    EXPECT_EQ(engine.time.timeScale, 1.0);
    EXPECT_EQ(engine.log.Count("ShowpauseAd"), 1);
    EXPECT_EQ(HostCalls("OnPanelCha"), 1);
}

// Runs two races on one profile, so the second starts with the coins the first one paid. That is
// why balance and host calls are checked as differences from coinsBefore and callsBefore and not
// as fixed numbers.
TEST_F(RacePanels, WonPanelStopsTheClockShowsTheResultAndPaysOnce)
{
    struct Case
    {
        int levelID;
        int opponents;
        bool hasNextLevel;
        const char* why;
    };
    const Case cases[] = {
        {0, 2, true, "the first level"},
        {49, 10, false, "the last level: no next level, the unlock past it is still stored"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ASSERT_NO_FATAL_FAILURE(StartRace(0, c.levelID, c.opponents));
        RunUntil(5.5);
        const int coinsBefore = GAME::instance->user.coins;
        // Taken before the panel opens, so the panel's time is compared with what the HUD showed
        // at the moment of the win.
        const std::string hudTime = TextOf("IngamePanel/Text_Timer");
        const int callsBefore = HostCalls("OnPanelCha");
        hud->ShowWonPanel();
        const int timer = hud->timer;
        const Level& level = LevelAt(c.levelID);
        EXPECT_TRUE(IsShown("WonPanel"));
        EXPECT_FALSE(IsShown("LostPanel"));
        EXPECT_EQ(TextOf("WonPanel/Box/Text_LevelTitle"), level.title);
        EXPECT_EQ(TextOf("WonPanel/Box/Text_Reward"), std::to_string(level.reward));
        // The field is the opponents plus the player: 2 opponents give "1/3", 10 give "1/11".
        EXPECT_EQ(TextOf("WonPanel/Box/Text_Position"), "1/" + std::to_string(c.opponents + 1));
        EXPECT_EQ(TextOf("WonPanel/Box/Text_Time"), hudTime);
        EXPECT_EQ(ComponentAt<engine::Image>("WonPanel/Box/Image_Track").picture,
                  engine.resources.LoadPicture("TrackThumbnails/" + std::to_string(level.trackNumber)));
        EXPECT_EQ(IsShown("WonPanel/Box/Button_NextLevel"), c.hasNextLevel);
        EXPECT_FALSE(IsShown("WonPanel/Box/Button_Leaderboard"));
        // Winning level 0 stores the unlock of level 1. Winning level 49 stores one for 50,
        // although no such level exists and the next button is hidden.
        EXPECT_EQ(store->GetInt(ProfileKeys::LevelUnlocked(c.levelID + 1)), 1);
        EXPECT_EQ(GAME::instance->user.coins, coinsBefore + level.reward);
        EXPECT_EQ(store->GetInt(ProfileKeys::COINS), coinsBefore + level.reward);
        EXPECT_EQ(HostCalls("OnPanelCha"), callsBefore + 1);
        EXPECT_TRUE(engine.log.Contains("ShowWOnAd"));

        // RunUntil counts from the start of the HUD, not from the last call, so this runs 3.5 more
        // seconds after the stop at 5.5.
        RunUntil(9.0);
        EXPECT_EQ(hud->timer, timer) << "the clock stays stopped";
        EXPECT_EQ(engine.time.timeScale, 1.0) << "the race goes on behind the panel";
        EXPECT_EQ(store->GetInt(ProfileKeys::COINS), coinsBefore + level.reward) << "paid once";
        // Without this the "ShowWOnAd" line of the first case would satisfy the check in the
        // second.
        engine.log.Clear();
    }
}

TEST_F(RacePanels, LostPanelInThirdOfFourPaysFiftyAndUnlocksNothing)
{
    ASSERT_NO_FATAL_FAILURE(StartRace(0, 4, 3));
    // The finishing place is set by hand, since no cars are driven to the line here. With 3
    // opponents the panel must read "3/4".
    manager->myCarEndPosition = 3;
    RunUntil(2.5);
    const auto keysBefore = store->All();
    const int coinsBefore = GAME::instance->user.coins;
    hud->ShowLostPanel();
    EXPECT_FALSE(IsShown("WonPanel"));
    EXPECT_TRUE(IsShown("LostPanel"));
    EXPECT_EQ(TextOf("LostPanel/Box/Text_LevelTitle"), LevelAt(4).title);
    EXPECT_EQ(TextOf("LostPanel/Box/Text_Reward"), "50");
    EXPECT_EQ(TextOf("LostPanel/Box/Text_Position"), "3/4");
    EXPECT_EQ(TextOf("LostPanel/Box/Text_Time"), TextOf("IngamePanel/Text_Timer"));
    EXPECT_FALSE(IsShown("LostPanel/Box/Button_Leaderboard"));
    EXPECT_EQ(store->GetInt(ProfileKeys::COINS), coinsBefore + 50);
    // The balance is the one key allowed to change, so it is taken out of both copies and the rest
    // must match exactly. A stray unlock or any other new key would show up as a difference.
    auto keysAfter = store->All();
    keysAfter.erase(ProfileKeys::COINS);
    auto expected = keysBefore;
    expected.erase(ProfileKeys::COINS);
    EXPECT_EQ(keysAfter, expected) << "a lost race stores nothing but the coins";
    EXPECT_EQ(HostCalls("OnPanelCha"), 1);
    EXPECT_TRUE(engine.log.Contains("ShowLostAd"));
}

TEST_F(RacePanels, FailingHostLeavesThePanelShownAndPaidButLosesTheLineAfterTheCall)
{
    // Set before the race starts, so that every host call of this test fails. What ShowWonPanel
    // does before its host call must still stand (panel shown, reward stored, clock stopped),
    // while the log line that follows the call is lost.
    host->failEveryCall = true;
    ASSERT_NO_FATAL_FAILURE(StartRace(0, 0, 2));
    RunUntil(3.5);
    const int coinsBefore = GAME::instance->user.coins;
    hud->ShowWonPanel();
    const int timer = hud->timer;
    EXPECT_TRUE(IsShown("WonPanel"));
    EXPECT_EQ(store->GetInt(ProfileKeys::COINS), coinsBefore + LevelAt(0).reward);
    EXPECT_FALSE(engine.log.Contains("ShowWOnAd"));
    EXPECT_TRUE(HasError("Host activity call OnPanelCha failed"));
    RunUntil(6.0);
    EXPECT_EQ(hud->timer, timer);

    hud->HideWonLostPanel();
    hud->ShowPausePanel();
    EXPECT_TRUE(IsShown("PausePanel"));
    EXPECT_EQ(engine.time.timeScale, 0.0) << "the pause holds although the host failed";
}

TEST_F(RacePanels, NextLevelHandsTheNextLevelOverAndLoadsItsTrack)
{
    ASSERT_NO_FATAL_FAILURE(StartRace(0, 0, 2));
    hud->ShowWonPanel();
    ASSERT_TRUE(engine::UiSystem::Tap("RaceUI/WonPanel/Box/Button_NextLevel"));
    // The tap gets two frames, one more than the tests that call NextLevel directly, before the
    // new scene is expected.
    engine.Frame(FRAME);
    engine.Frame(FRAME);
    const Level& next = LevelAt(1);
    // The fallback of -1 tells a key that was never written from a stored 0, which is a valid
    // level and track number.
    EXPECT_EQ(store->GetInt(ProfileKeys::LEVEL, -1), 1);
    EXPECT_EQ(store->GetInt(ProfileKeys::TRACK_NUMBER, -1), next.trackNumber);
    EXPECT_EQ(store->GetInt(ProfileKeys::DIFFICULTY, -1), next.difficulty);
    EXPECT_EQ(store->GetInt(ProfileKeys::TOTAL_LAPS, -1), next.totalLaps);
    EXPECT_EQ(engine.scenes.ActiveScene()->Name(), "Track" + std::to_string(next.trackNumber));
}

// A balance that would pass the largest int must stop there and not wrap to a negative number. In
// the last case 2147483637 plus the consolation of 50 would be 40 too high, so 2147483647 is
// stored.
TEST_F(RacePanels, PayoutsStopAtTheTopOfTheRange)
{
    struct Case
    {
        bool isWon;
        int coinsBefore;
        const char* why;
    };
    const Case cases[] = {
        {true, 2147483647, "a win's reward on a full balance"},
        {true, 2147483647 - 100, "a win's reward that would pass the top"},
        {false, 2147483647 - 10, "the consolation that would pass the top"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        store->SetInt(ProfileKeys::COINS, c.coinsBefore);
        ASSERT_NO_FATAL_FAILURE(StartRace(0, 0, 2));
        // The balance was written straight into the store, so the profile has to read it again
        // before the payout adds to it.
        GAME::instance->RetrieveUserData();
        c.isWon ? hud->ShowWonPanel() : hud->ShowLostPanel();
        EXPECT_EQ(GAME::instance->user.coins, 2147483647);
        EXPECT_EQ(store->GetInt(ProfileKeys::COINS), 2147483647);
    }
}

TEST_F(RacePanels, WinIsOneCommitAndARejectedOneUnlocksAndPaysNothing)
{
    ASSERT_NO_FATAL_FAILURE(StartRace(0, 0, 2));
    const int coinsBefore = GAME::instance->user.coins;
    const auto keysBefore = store->All();
    // From here the store refuses commits. Unlock and coins travel in one commit, so a refusal
    // must leave neither behind, and the single error line names both keys.
    store->isRejecting = true;
    hud->ShowWonPanel();
    EXPECT_EQ(store->All(), keysBefore);
    EXPECT_EQ(GAME::instance->user.coins, coinsBefore) << "the profile reads what the store holds";
    EXPECT_EQ(engine.log.ErrorCount("cannot save isLevel1Unlocked, VZ_Coins"), 1);

    hud->HideWonLostPanel();
    store->isRejecting = false;
    // Drops the commits recorded so far, so the list compared below holds those of the second win
    // alone.
    store->commits.clear();
    hud->ShowWonPanel();
    EXPECT_EQ(store->commits, (std::vector<std::vector<std::string>>{{"isLevel1Unlocked", "VZ_Coins"}}));
    EXPECT_EQ(store->GetInt(ProfileKeys::COINS), coinsBefore + LevelAt(0).reward);
}

// NextLevel may change the scene only after the store has taken the hand-off, because the race
// scene reads its level from there. A refused commit therefore leaves both scene and panel as they
// were, and a second try works once the store accepts again.
TEST_F(RacePanels, NextLevelThatCannotBeHandedOverStaysOnThePanel)
{
    ASSERT_NO_FATAL_FAILURE(StartRace(0, 0, 2));
    hud->ShowWonPanel();
    const std::string scene = engine.scenes.ActiveScene()->Name();
    store->isRejecting = true;
    ComponentAt<UI_WinPanel>("WonPanel").NextLevel();
    engine.Frame(FRAME);
    EXPECT_EQ(engine.scenes.ActiveScene()->Name(), scene) << "the race would read the old level";
    EXPECT_TRUE(IsShown("WonPanel"));

    store->isRejecting = false;
    store->commits.clear();
    ComponentAt<UI_WinPanel>("WonPanel").NextLevel();
    engine.Frame(FRAME);
    // Only the first commit is compared, so whatever the newly loaded scene may store afterwards
    // does not matter. The order of the keys counts.
    EXPECT_EQ(store->commits.front(),
              (std::vector<std::string>{ProfileKeys::LEVEL, ProfileKeys::TRACK_NUMBER,
                                        ProfileKeys::DIFFICULTY, ProfileKeys::TOTAL_LAPS}))
        << "the hand-off is one commit, in its order";
    EXPECT_EQ(engine.scenes.ActiveScene()->Name(), "Track" + std::to_string(LevelAt(1).trackNumber));
}

TEST_F(RacePanels, LeaderboardButtonsNeedTheSocialService)
{
    ASSERT_NO_FATAL_FAILURE(StartRace(0, 0, 2));
    hud->ShowWonPanel();
    ComponentAt<UI_WinPanel>("WonPanel").ShowLeaderboard();
    EXPECT_TRUE(engine.log.Contains("Social service: show the leaderboard"));
    engine::Destroy(SocialManager::instance->gameObject());
    // Lets the destruction take effect before the button is used again.
    engine.Frame(FRAME);
    ComponentAt<UI_WinPanel>("WonPanel").ShowLeaderboard();
    EXPECT_TRUE(HasError("No SocialManager: the leaderboard cannot be shown"));
}

// Every way out of a race, from a paused race in lap 2: the next scene runs at normal speed and the
// player's record, which outlives the scene, carries no lap state over.
TEST_F(RacePanels, EveryLeaveRestoresTheTimeScaleAndClearsLapState)
{
    struct Case
    {
        const char* name;
        int track;
        std::function<void(RaceUiFixture&)> leave;
        std::string expectedScene;
    };
    // The panels are looked up when a case runs, not when the table is built, since each StartRace
    // loads a new scene with new panels. ComponentAt also finds hidden ones, so the won and lost
    // panels need not be opened first.
    auto pausePanel = [](RaceUiFixture& f) -> UI_PausePanel& {
        return f.ComponentAt<UI_PausePanel>("PausePanel");
    };
    auto wonPanel = [](RaceUiFixture& f) -> UI_WinPanel& { return f.ComponentAt<UI_WinPanel>("WonPanel"); };
    auto lostPanel = [](RaceUiFixture& f) -> UI_LosePanel& {
        return f.ComponentAt<UI_LosePanel>("LostPanel");
    };
    // StartRace gets level 0 in all cases, so the won panel goes to the track of level 1 whatever
    // track is running, while the HUD's own next button goes to the following scene: Track2 to
    // Track3. Track7 is the last scene, so from there it leads to Home.
    const Case cases[] = {
        {"RaceUI restart", 2, [](RaceUiFixture& f) { f.hud->ButtonRestartLevel(); }, "Track2"},
        {"RaceUI next", 2, [](RaceUiFixture& f) { f.hud->ButtonNextLevel(); }, "Track3"},
        {"RaceUI next on the last scene goes home", 7, [](RaceUiFixture& f) { f.hud->ButtonNextLevel(); },
         "Home"},
        {"RaceUI home", 2, [](RaceUiFixture& f) { f.hud->ButtonMainMenu(); }, "Home"},
        {"pause panel restart", 2, [&](RaceUiFixture& f) { pausePanel(f).ButtonRestart(); }, "Track2"},
        {"pause panel home", 2, [&](RaceUiFixture& f) { pausePanel(f).ButtonHome(); }, "Home"},
        {"won panel home", 2, [&](RaceUiFixture& f) { wonPanel(f).Home(); }, "Home"},
        {"won panel next level", 2, [&](RaceUiFixture& f) { wonPanel(f).NextLevel(); },
         "Track" + std::to_string(LevelAt(1).trackNumber)},
        {"lost panel restart", 2, [&](RaceUiFixture& f) { lostPanel(f).RestartLevel(); }, "Track2"},
        {"lost panel home", 2, [&](RaceUiFixture& f) { lostPanel(f).Home(); }, "Home"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(StartRace(c.track, 0, 3));
        RunUntil(5.0);
        // This is the car record held by GameData, so the reference stays valid after the race
        // scene is gone.
        Car& record = *manager->myCar;
        // Laps count from 0, so 1 is the second lap.
        record.currentLap = 1;
        record.currentWaypoint = 4;
        record.waypointsInCurrentLap = {1, 2, 3, 4};
        hud->ShowPausePanel();
        c.leave(*this);
        engine.Frame(FRAME);
        EXPECT_EQ(engine.scenes.ActiveScene()->Name(), c.expectedScene);
        EXPECT_EQ(engine.time.timeScale, 1.0);
        EXPECT_EQ(record.currentLap, 0);
        EXPECT_EQ(record.currentWaypoint, 0);
        EXPECT_TRUE(record.waypointsInCurrentLap.empty());
        // If a case fails to restore the scale, the next one would start with a frozen clock and
        // fail in RunUntil too. Resetting it keeps the failure to the case that caused it.
        engine.time.timeScale = 1.0;
    }
}

} // namespace
