/*
 * Drives the level selection panel of the loaded menu by taps on its buttons and checks what it
 * shows against what it stores for the race. The path runs from a button tap through the panel's
 * current level to its widgets and, if that level is unlocked, to four stored values. Unlock flags
 * and level indices count from 0 while titles count from 1, so flag 1 belongs to the level titled
 * 2. The tests share the fixture's store and engine, and the store keeps its contents when the
 * menu scene is loaded again.
 */
#include "game/menu/MenuFixture.h"

#include "game/menu/UI_LevelSelection.h"

namespace menutest {
namespace {

const char* RACE = "Canvas/PANEL_BOTTOM/ButtonRace";
const char* NEXT = "Canvas/PANEL_LEVELSELECTION/ButtonNext";
const char* PREVIOUS = "Canvas/PANEL_LEVELSELECTION/ButtonPrevious";

class LevelSelectionTest : public MenuFixture
{
protected:
    void OpenLevelSelection()
    {
        Boot();
        // The same button is tapped twice because the first tap leads to car selection and only
        // the second one opens the levels.
        Tap(RACE);
        Tap(RACE);
    }
    UI_LevelSelection& Levels() { return PanelComponent<UI_LevelSelection>(P::PANEL_LEVELSELECTION); }
    // The race hand-off as stored: level, track, difficulty, laps.
    std::vector<int> HandOff()
    {
        // The fallback is -1 because 0 is a real level and a real track, so a key that was never
        // written cannot pass for the first level.
        return {store->GetInt("VZ_Level", -1), store->GetInt("VZ_TrackNumber", -1),
                store->GetInt("VZ_Difficulty", -1), store->GetInt("VZ_TotalLaps", -1)};
    }
    bool IsLockShown() { return Levels().imageLocked->ActiveSelf(); }
    bool IsRaceShown() { return IsShown("PANEL_BOTTOM/ButtonRace"); }
};

TEST_F(LevelSelectionTest, FreshProfileShowsTheFirstLevelUnlockedAndStoresIt)
{
    OpenLevelSelection();
    EXPECT_EQ(Levels().currentLevel, 0);
    EXPECT_FALSE(IsLockShown());
    EXPECT_TRUE(IsRaceShown());
    EXPECT_EQ(HandOff(), (std::vector<int>{0, 0, 1, 2}));
    EXPECT_EQ(Levels().textTitle->text, "关卡 1");
}

TEST_F(LevelSelectionTest, LockedLevelHidesRaceAndKeepsTheLastUnlockedHandOff)
{
    OpenLevelSelection();
    Tap(NEXT);
    EXPECT_EQ(Levels().currentLevel, 1);
    EXPECT_TRUE(IsLockShown());
    EXPECT_FALSE(IsRaceShown());
    EXPECT_EQ(HandOff(), (std::vector<int>{0, 0, 1, 2})) << "nothing stored for a locked level";
    EXPECT_EQ(Levels().textTitle->text, "关卡 2") << "a locked level is still shown";
}

TEST_F(LevelSelectionTest, HandOffIsOneCommitAndOneTheStoreRejectsCannotBeRaced)
{
    store->SetInt("isLevel1Unlocked", 1);
    OpenLevelSelection();
    store->isRejecting = true;
    Tap(NEXT);
    EXPECT_EQ(HandOff(), (std::vector<int>{0, 0, 1, 2})) << "the store keeps the level shown before";
    EXPECT_FALSE(IsLockShown()) << "the level is unlocked";
    EXPECT_FALSE(IsRaceShown()) << "racing it would run the level shown before";

    store->isRejecting = false;
    // Dropping the earlier commits leaves just those of the next tap. The expected list then has
    // one inner list with four keys, which means all four values went in together and not one by
    // one.
    store->commits.clear();
    Tap(PREVIOUS);
    EXPECT_EQ(store->commits, (std::vector<std::vector<std::string>>{
                                  {"VZ_Level", "VZ_TrackNumber", "VZ_Difficulty", "VZ_TotalLaps"}}));
    EXPECT_TRUE(IsRaceShown());
}

TEST_F(LevelSelectionTest, OnlyAFlagOfExactlyOneUnlocks)
{
    struct Case
    {
        int flag;
        bool isUnlocked;
        const char* why;
    };
    const Case cases[] = {{1, true, "1 unlocks"}, {2, false, "2 is not 1"}, {0, false, "0 is locked"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        store->SetInt("isLevel1Unlocked", c.flag);
        // Loading the menu afresh puts browsing back at level 0, so one tap on Next reaches level
        // 1 in each case. The flag is written before that and survives the loads.
        engine.scenes.LoadSceneNow(0);
        engine.scenes.LoadSceneNow(engine.scenes.IndexOf("MainScreen"));
        Frames(1);
        Navigation().OpenPanel(P::PANEL_LEVELSELECTION, false);
        Tap(NEXT);
        EXPECT_EQ(IsLockShown(), !c.isUnlocked);
        // Opening on level 0 stores 0 again, which overwrites the 1 left by the first case. A
        // locked level 1 then stores nothing, so 0 is what remains.
        EXPECT_EQ(store->GetInt("VZ_Level", -1), c.isUnlocked ? 1 : 0);
    }
}

TEST_F(LevelSelectionTest, BrowsingWrapsAtBothEnds)
{
    OpenLevelSelection();
    Tap(PREVIOUS);
    // Going back from index 0 lands on the last index, 49, which is titled 50.
    EXPECT_EQ(Levels().currentLevel, 49);
    EXPECT_EQ(Levels().textTitle->text, "关卡 50");
    Tap(NEXT);
    EXPECT_EQ(Levels().currentLevel, 0);
}

TEST_F(LevelSelectionTest, DetailsShowTheLevelsValues)
{
    store->SetInt("isLevel9Unlocked", 1);
    OpenLevelSelection();
    Levels().currentLevel = 9;
    // Setting the index alone changes nothing on screen, so the details are refreshed by hand;
    // this also stores the hand-off. Difficulty 7 shows as a bar fill of 0.35, which is 7 / 20,
    // and track 2 picks picture 2.
    Levels().ShowLevelDetails();
    EXPECT_EQ(Levels().textTitle->text, "关卡 10");
    EXPECT_EQ(Levels().textReward->text, "25,000");
    EXPECT_EQ(Levels().textTotalLaps->text, "总圈数: 3");
    EXPECT_EQ(Levels().textOpponents->text, "对手: 3");
    EXPECT_FLOAT_EQ(Levels().imageDifficultyBar->fillAmount, 0.35f);
    EXPECT_EQ(Levels().imageTrack->picture, engine::Resources::LoadPicture("TrackThumbnails/2"));
    EXPECT_EQ(HandOff(), (std::vector<int>{9, 2, 7, 3}));
}

TEST_F(LevelSelectionTest, LevelsOnOneTrackShareThePictureAndTheTrackNumber)
{
    store->SetInt("isLevel2Unlocked", 1); // level 3 runs on track 0 like level 1
    OpenLevelSelection();
    const auto firstPicture = Levels().imageTrack->picture;
    Tap(NEXT);
    // The first tap passes level index 1, which is still locked, and the second reaches index 2.
    // Browsing therefore steps through locked levels and does not skip them.
    Tap(NEXT);
    EXPECT_EQ(Levels().imageTrack->picture, firstPicture);
    EXPECT_EQ(HandOff(), (std::vector<int>{2, 0, 3, 2})) << "VZ_Level tells the two apart";
}

TEST_F(LevelSelectionTest, BrowsingPositionOutlivesBackButNotAMenuReload)
{
    OpenLevelSelection();
    Tap(NEXT);
    Tap(NEXT);
    Tap("Canvas/PANEL_BOTTOM/ButtonBack");
    EXPECT_TRUE(IsRaceShown()) << "car selection shows Race again";
    Tap(RACE);
    EXPECT_EQ(Levels().currentLevel, 2);
    engine.scenes.LoadSceneNow(engine.scenes.IndexOf("MainScreen"));
    Frames(1);
    Navigation().OpenPanel(P::PANEL_LEVELSELECTION, false);
    EXPECT_EQ(Levels().currentLevel, 0);
}

} // namespace
} // namespace menutest
