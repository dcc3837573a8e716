/*
 * Walks the bottom bar through the race flow, from the main panel over car and level selection to
 * the loading scene, and checks which buttons are up at each step. The meaning of a Race tap
 * depends on the current panel, so tests repeat the same tap and look at the navigation, the host
 * calls and the log in between. Other tests cover the sound switch, the price text, a host that
 * fails and the leaderboard request. The menu is already booted when a test body starts, so store
 * values set there have to be read by the menu later on.
 */
#include "game/menu/MenuFixture.h"

#include "engine/audio/AudioSystem.h"
#include "game/menu/UI_BottomBar.h"
#include "game/services/SocialManager.h"

#include <set>

namespace menutest {
namespace {

const char* RACE = "Canvas/PANEL_BOTTOM/ButtonRace";
const char* BACK = "Canvas/PANEL_BOTTOM/ButtonBack";
const char* SOUND = "Canvas/PANEL_BOTTOM/ButtonSound";

class BottomBarTest : public MenuFixture
{
protected:
    void SetUp() override { Boot(); }

    // The bar's buttons that are up, by object name.
    std::set<std::string> ShownButtons()
    {
        // A set compares without regard to order, so one equality check finds both missing buttons
        // and ones that should be hidden.
        std::set<std::string> shown;
        for (const char* name : {"ButtonBack", "ButtonSound", "ButtonRate", "ButtonMoreGames",
                                 "ButtonLeaderboard", "ButtonBuyCar", "ButtonRace"}) {
            if (IsShown(std::string("PANEL_BOTTOM/") + name)) {
                shown.insert(name);
            }
        }
        return shown;
    }
};

TEST_F(BottomBarTest, RaceOnTheMainPanelOpensCarSelectionAndAsksForOneAdvert)
{
    ASSERT_EQ(HostCallCount("ChaPing"), 0);
    Tap(RACE);
    EXPECT_EQ(Navigation().GetCurrentPanel(), P::PANEL_CARSELECTION);
    EXPECT_FALSE(Panel(P::PANEL_MAIN).ActiveSelf());
    EXPECT_EQ(ShownButtons(), (std::set<std::string>{"ButtonBack", "ButtonRace"}));
    // The opening steps of the flow ask the host for one advert each: 1 here, 2 after level
    // selection has opened, and none for the final step that loads the race.
    EXPECT_EQ(HostCallCount("ChaPing"), 1);
    EXPECT_TRUE(engine.log.Contains("插屏2"));
}

TEST_F(BottomBarTest, RaceOnCarSelectionOpensLevelSelectionEvenWithALockedCarShown)
{
    Tap(RACE);
    Tap("Canvas/PANEL_CARSELECTION/ButtonNext"); // car 1, not owned
    ASSERT_TRUE(IsShown("PANEL_BOTTOM/ButtonBuyCar"));
    Tap(RACE);
    EXPECT_EQ(Navigation().GetCurrentPanel(), P::PANEL_LEVELSELECTION);
    EXPECT_FALSE(Panel(P::PANEL_CARSELECTION).ActiveSelf());
    EXPECT_EQ(HostCallCount("ChaPing"), 2);
    EXPECT_TRUE(engine.log.Contains("插屏"));
    // Browsing onto the locked car 1 did not change the profile, which is why Race can stay
    // available while a car that cannot be driven is on show.
    EXPECT_EQ(User().currentCarId, 0) << "the race takes the last owned car shown";
}

TEST_F(BottomBarTest, RaceOnLevelSelectionLoadsTheLoadingSceneForTheStoredTrack)
{
    store->SetInt("isLevel7Unlocked", 1); // level 8 runs on track 3
    Tap(RACE);
    Tap(RACE);
    auto& levels = Panel(P::PANEL_LEVELSELECTION);
    // The flow starts at level 0, so seven taps reach index 7, the eighth level.
    for (int i = 0; i < 7; ++i) {
        Tap("Canvas/PANEL_LEVELSELECTION/ButtonNext");
    }
    // Browsing has to store the track by itself, since the final Race tap takes the track number
    // from the store.
    ASSERT_EQ(store->GetInt("VZ_TrackNumber", -1), 3);
    ASSERT_TRUE(levels.ActiveSelf());
    // Counts host calls of any kind, after the two adverts of the earlier steps, so the last tap
    // can be checked alone.
    const std::size_t callsBefore = HostCalls().size();
    Tap(RACE);
    EXPECT_EQ(LoadName::LoadNameing.value_or(""), "Track3");
    EXPECT_EQ(ActiveScene(), "loadGame");
    EXPECT_TRUE(engine.log.Contains("加载场景"));
    EXPECT_EQ(HostCalls().size(), callsBefore) << "the race step does not call the host";
}

TEST_F(BottomBarTest, RaceUnderTheAvatarPopupHidesThePopupAndOpensCarSelection)
{
    Tap("Canvas/PANEL_TOP/ButtonAvatar");
    ASSERT_EQ(Navigation().GetCurrentPanel(), P::PANEL_AVATARSELECTION);
    // Race opens car selection in place, which hides just the popup on top of the stack. The stack
    // is then main, avatars, cars, so Back returns to the avatars and the close button to the main
    // panel.
    Tap(RACE);
    EXPECT_EQ(Navigation().GetCurrentPanel(), P::PANEL_CARSELECTION);
    EXPECT_FALSE(Panel(P::PANEL_AVATARSELECTION).ActiveSelf());
    EXPECT_TRUE(Panel(P::PANEL_MAIN).ActiveSelf()) << "only the current panel is hidden";
    EXPECT_EQ(HostCallCount("ChaPing"), 1);
    Tap(BACK);
    EXPECT_EQ(Navigation().GetCurrentPanel(), P::PANEL_AVATARSELECTION);
    Tap("Canvas/PANEL_AVATARSELECTION/ButtonClose");
    EXPECT_EQ(Navigation().GetCurrentPanel(), P::PANEL_MAIN);
    EXPECT_FALSE(IsShown("PANEL_BOTTOM/ButtonBack")) << "closing onto the main panel puts the bar right";
}

TEST_F(BottomBarTest, RaceWithNoStoredTrackUsesTrackZero)
{
    Navigation().OpenPanel(P::PANEL_LEVELSELECTION, false);
    // Deleted after the panel opens, so that a track number stored by the opening does not remain
    // for the handler to find.
    store->DeleteKey("VZ_TrackNumber");
    // The handler is called directly and no frame is run after it, so the load can still be seen
    // as pending. The test above taps instead and finds the new scene already active.
    PanelComponent<UI_BottomBar>(P::PANEL_BOTTOM).Button_Race_Clicked();
    EXPECT_EQ(LoadName::LoadNameing.value_or(""), "Track0");
    EXPECT_TRUE(engine.scenes.IsLoadPending());
}

TEST_F(BottomBarTest, BarShowsTheButtonsOfEachStepOfTheRaceFlow)
{
    struct Case
    {
        std::vector<const char*> taps; // from a fresh menu
        P current;
        std::set<std::string> shown;
        const char* why;
    };
    // Each row lists the full path from the main panel, so rows do not build on one another. The
    // last two show what going back restores: Race returns after a locked level had hidden it, but
    // Rate and More games do not return on the main panel.
    const Case cases[] = {
        {{},
         P::PANEL_MAIN,
         {"ButtonSound", "ButtonRate", "ButtonMoreGames", "ButtonRace"},
         "main: no Back, no Buy, and the leaderboard is hidden from the start"},
        {{RACE}, P::PANEL_CARSELECTION, {"ButtonBack", "ButtonRace"}, "car selection on an owned car"},
        {{RACE, "Canvas/PANEL_CARSELECTION/ButtonNext"},
         P::PANEL_CARSELECTION,
         {"ButtonBack", "ButtonBuyCar", "ButtonRace"},
         "a locked car shows Buy"},
        {{RACE, RACE}, P::PANEL_LEVELSELECTION, {"ButtonBack", "ButtonRace"}, "level 0 is unlocked"},
        {{RACE, RACE, "Canvas/PANEL_LEVELSELECTION/ButtonNext"},
         P::PANEL_LEVELSELECTION,
         {"ButtonBack"},
         "a locked level hides Race"},
        {{RACE, RACE, "Canvas/PANEL_LEVELSELECTION/ButtonNext", BACK},
         P::PANEL_CARSELECTION,
         {"ButtonBack", "ButtonRace"},
         "Back to car selection shows Race again"},
        {{RACE, "Canvas/PANEL_CARSELECTION/ButtonNext", BACK},
         P::PANEL_MAIN,
         {"ButtonSound", "ButtonRace"},
         "Back to main hides Back and Buy; Rate and More games stay hidden"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Loading the scene again gives each row a new panel stack and bar. The store is not
        // cleared, which works because the rows buy nothing.
        engine.scenes.LoadSceneNow(engine.scenes.IndexOf("MainScreen"));
        Frames(1);
        for (const char* path : c.taps) {
            Tap(path);
        }
        EXPECT_EQ(Navigation().GetCurrentPanel(), c.current);
        EXPECT_EQ(ShownButtons(), c.shown);
    }
}

TEST_F(BottomBarTest, BuyButtonShowsThePriceInGroupedForm)
{
    Tap(RACE);
    // Car 0 is shown first, so one step back wraps around to the last car, the one with a price
    // long enough to need two separators.
    Tap("Canvas/PANEL_CARSELECTION/ButtonPrevious"); // car 9
    const auto* price = Canvas("PANEL_BOTTOM/ButtonBuyCar/TextPrice")->GetComponent<engine::Text>();
    EXPECT_EQ(price->text, "1,500,000");
}

TEST_F(BottomBarTest, SoundPressedTwiceReturnsToWhereItStarted)
{
    auto& bar = PanelComponent<UI_BottomBar>(P::PANEL_BOTTOM);
    // Points at the picture field of the image, not at a copy of its value, so the later checks
    // see what each tap has put there.
    const auto* picture = &Canvas("PANEL_BOTTOM/ButtonSound")->GetComponent<engine::Image>()->picture;
    ASSERT_EQ(*picture, bar.spriteSoundOn);

    Tap(SOUND);
    EXPECT_FALSE(User().isSoundEnabled);
    EXPECT_EQ(store->GetInt("VZ_SoundEnabled", -1), 0);
    EXPECT_TRUE(engine.audio.IsPaused());
    EXPECT_EQ(*picture, bar.spriteSoundOff);

    Tap(SOUND);
    EXPECT_TRUE(User().isSoundEnabled);
    EXPECT_EQ(store->GetInt("VZ_SoundEnabled", -1), 1);
    EXPECT_FALSE(engine.audio.IsPaused());
    EXPECT_EQ(*picture, bar.spriteSoundOn);
}

TEST_F(BottomBarTest, FailingHostLeavesTheOpenedPanelOpen)
{
    // A cast to a reference throws if the host is of another type, so the test cannot go on with a
    // host that does not fail.
    dynamic_cast<DesktopHostActivity&>(HostActivityBridge::Current()).failEveryCall = true;
    Tap(RACE);
    EXPECT_EQ(Navigation().GetCurrentPanel(), P::PANEL_CARSELECTION);
    // The failed advert is logged and goes no further; the panel change must not depend on the
    // host's answer.
    EXPECT_EQ(ErrorCount(), 1) << "one line for the failed ChaPing";
}

TEST_F(BottomBarTest, LeaderboardAsksTheSocialService)
{
    // The pointer form of the cast gives null on a type mismatch, which the assert turns into a
    // clear failure before the service is used.
    auto* service = dynamic_cast<DesktopSocialService*>(&SocialManager::instance->Service());
    ASSERT_NE(service, nullptr);
    // The leaderboard button is hidden on the bar and cannot be reached by a tap, so its handler
    // is called directly.
    PanelComponent<UI_BottomBar>(P::PANEL_BOTTOM).Button_Leaderboard_Clicked();
    EXPECT_EQ(service->leaderboardRequests, 1);
    EXPECT_EQ(ErrorCount(), 0);
}

} // namespace
} // namespace menutest
