/*
 * Checks the bar at the top of the menu, which shows the player's coins and avatar and passes
 * button taps to the host as requests. The host answers some frames later: its reply to the
 * initialisation shows or hides the More button, and its report of a watched video pays coins.
 * Tests either let the desktop host answer by running frames or call the callbacks directly. Those
 * that set the More button themselves first run two frames, so that the start-up answer is already
 * in and cannot change the button later.
 */
#include "game/menu/MenuFixture.h"

#include "game/menu/UI_TopBar.h"

namespace menutest {
namespace {

class TopBarTest : public MenuFixture
{
protected:
    UI_TopBar& Top() { return PanelComponent<UI_TopBar>(P::PANEL_TOP); }
    std::string CoinsText() { return Top().textCoins->text; }
    bool IsMoreShown() { return Top().moreButton->gameObject().ActiveSelf(); }
};

TEST_F(TopBarTest, StartShowsTheProfileAndAsksTheHostToInitialiseOnce)
{
    // The profile is written before Boot because the bar reads it while starting.
    store->SetInt("VZ_Coins", 1234567);
    store->SetString("VZ_AvatarsOwned", "0,4,");
    store->SetInt("VZ_Avatar", 4);
    Boot();
    EXPECT_EQ(CoinsText(), "1,234,567");
    EXPECT_EQ(Top().imageAvatar->picture, engine::Resources::LoadPicture("Avatars/4"));
    EXPECT_EQ(HostCallCount("Init"), 1);
    EXPECT_TRUE(engine.log.Contains("初始化渠道!!"));
    // Hidden by hand so that its return can only come from the host's answer.
    Top().moreButton->gameObject().SetActive(false);
    Frames(2); // the desktop host answers "1"
    EXPECT_TRUE(IsMoreShown());
    EXPECT_EQ(HostCallCount("Init"), 1);
}

TEST_F(TopBarTest, WatchedVideoPaysOntoTheStoredBalance)
{
    struct Case
    {
        // Empty means the key is absent, which is a different case from a stored 0.
        std::optional<int> stored;
        int reports;
        int expected;
        const char* text;
        const char* why;
    };
    // Each report adds 50000. In the last case 2147480000 + 50000 = 2147530000 would pass the
    // largest int, 2147483647, so the balance has to stop there and not wrap to a negative number.
    const Case cases[] = {
        {std::nullopt, 1, 50000, "50,000", "no coins stored"},
        {1500, 1, 51500, "51,500", "added to what is stored"},
        {0, 2, 100000, "100,000", "each report pays once"},
        {2147480000, 1, 2147483647, "2,147,483,647", "the balance stops at the top of the range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Removes the balance paid in the case before, which would otherwise be added to.
        store->DeleteAll();
        if (c.stored) {
            store->SetInt("VZ_Coins", *c.stored);
        }
        engine.scenes.LoadSceneNow(0);
        engine.scenes.LoadSceneNow(engine.scenes.IndexOf("MainScreen"));
        Frames(1);
        for (int i = 0; i < c.reports; ++i) {
            Top().GameVideoCallBack();
        }
        // The store, the user data in memory and the text must agree after a payment.
        EXPECT_EQ(store->GetInt("VZ_Coins", -1), c.expected);
        EXPECT_EQ(User().coins, c.expected);
        EXPECT_EQ(CoinsText(), c.text);
    }
}

TEST_F(TopBarTest, VideoButtonAsksForAVideoAndTheHostsReportPays)
{
    Boot();
    Tap("Canvas/PANEL_TOP/ButtonVideo");
    EXPECT_EQ(HostCallCount("GameVideo"), 1);
    EXPECT_TRUE(engine.log.Contains("激励视频！！"));
    // The tap only sends the request; the coins arrive with the host's report in these frames.
    Frames(2);
    EXPECT_EQ(User().coins, 50000);
    EXPECT_EQ(CoinsText(), "50,000");
}

TEST_F(TopBarTest, MoreAndPrivacyButtonsCallTheirHostPages)
{
    Boot();
    Frames(2);
    Tap("Canvas/PANEL_TOP/ButtonMore");
    Tap("Canvas/PANEL_TOP/ButtonPrivacy");
    EXPECT_EQ(HostCallCount("KeFu"), 1);
    EXPECT_EQ(HostCallCount("YinSi"), 1);
    EXPECT_TRUE(engine.log.Contains("更多精彩！！"));
    EXPECT_TRUE(engine.log.Contains("隐私政策！！"));
}

TEST_F(TopBarTest, InitAnswerShowsOrHidesTheMoreButtonOnlyForZeroAndOne)
{
    Boot();
    Frames(2);
    struct Case
    {
        const char* answer;
        bool before;
        bool after;
        const char* why;
    };
    const Case cases[] = {
        {"1", false, true, "1 shows"},
        {"0", true, false, "0 hides"},
        {"2", true, true, "2 is ignored"},
        {"", false, false, "empty is ignored"},
        {" 1", false, false, "the comparison is exact"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The starting state is chosen so that a wrong reaction shows: " 1" begins hidden, so a
        // comparison that skipped the space would make the button appear.
        Top().moreButton->gameObject().SetActive(c.before);
        Top().InitCallBack(c.answer);
        EXPECT_EQ(IsMoreShown(), c.after);
    }
}

TEST_F(TopBarTest, KeysKAndLAnswerTheInitialisation)
{
    Boot();
    Frames(2);
    engine.input.QueueKeyDown(engine::Key::K);
    Frames(1);
    EXPECT_FALSE(IsMoreShown());
    // K has to come up here so that its next key-down is a new press. L is not released, so it is
    // still held at that point.
    engine.input.QueueKeyUp(engine::Key::K);
    engine.input.QueueKeyDown(engine::Key::L);
    Frames(1);
    EXPECT_TRUE(IsMoreShown());
    engine.input.QueueKeyDown(engine::Key::K);
    Frames(1);
    EXPECT_FALSE(IsMoreShown()) << "K wins when both are pressed";
}

TEST_F(TopBarTest, FailingHostRequestLeavesTheBarAsItWas)
{
    Boot();
    Frames(2);
    // The cast is to a reference, so it throws if the current host is of another type, and the
    // test fails at once.
    dynamic_cast<DesktopHostActivity&>(HostActivityBridge::Current()).failEveryCall = true;
    Tap("Canvas/PANEL_TOP/ButtonVideo");
    EXPECT_TRUE(engine.log.Contains("激励视频！！")) << "the line comes before the call";
    EXPECT_EQ(ErrorCount(), 1);
    // Leaves time for a report to arrive, so the zero below shows that a failed request pays
    // nothing.
    Frames(2);
    EXPECT_EQ(User().coins, 0);
}

} // namespace
} // namespace menutest
