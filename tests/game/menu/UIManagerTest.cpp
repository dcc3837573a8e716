/*
 * Checks how the menu's panel navigation keeps its stack, which panels it shows or hides, and what
 * it does with names it does not know. The fixture boots the menu and hangs a counter on the four
 * main panels, so a test can tell a panel that was merely left up from one that was activated
 * again. Tests then drive the manager through its open, back and pop calls and compare the stack,
 * the active flags and the count of error lines. A last test without the fixture checks the
 * parsing of panel names and two enum values.
 */
#include "game/menu/MenuFixture.h"

namespace menutest {
namespace {

class NavigationTest : public MenuFixture
{
protected:
    void SetUp() override
    {
        Boot();
        // The order of this list matters: Refreshes uses the enum value as an index into the
        // counters, so the panels must be listed in the order of their values. Boot has to come
        // first, as the panels are looked up in the running menu.
        for (P panel :
             {P::PANEL_MAIN, P::PANEL_CARSELECTION, P::PANEL_LEVELSELECTION, P::PANEL_AVATARSELECTION}) {
            counters.push_back(&Panel(panel).AddComponent<EnableCounter>());
        }
    }
    // Refreshes since the counters were attached (an active panel counts its attachment once).
    int Refreshes(P panel)
    {
        // Valid for the four panels counted in SetUp. A bar such as PANEL_TOP has the value 8 and
        // would index past the end of the vector.
        const int index = static_cast<int>(panel);
        return counters[index]->count;
    }
    bool Active(P panel) { return Panel(panel).ActiveSelf(); }

    std::vector<EnableCounter*> counters; // by PANELNAME value 0..3
};

TEST_F(NavigationTest, MenuOpensOnTheMainPanelWithTheBarsUp)
{
    EXPECT_EQ(Navigation().GetCurrentPanel(), P::PANEL_MAIN);
    EXPECT_EQ(Navigation().panelStack.size(), 1u);
    EXPECT_TRUE(Active(P::PANEL_MAIN));
    EXPECT_FALSE(Active(P::PANEL_CARSELECTION));
    EXPECT_FALSE(Active(P::PANEL_LEVELSELECTION));
    EXPECT_FALSE(Active(P::PANEL_AVATARSELECTION));
    EXPECT_TRUE(Active(P::PANEL_BOTTOM));
    EXPECT_TRUE(Active(P::PANEL_TOP));
    EXPECT_EQ(Navigation().panels.size(), 8u)
        << "every direct child of the canvas, the settings panel and notice area too";
    EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(NavigationTest, InPlaceOpenHidesTheCurrentPanelAndBackRefreshesTheOneBelow)
{
    // The main panel is already active when its counter is attached, so its count does not start
    // at zero. Taking a baseline lets the check after Back look for exactly one more activation.
    const int mainBefore = Refreshes(P::PANEL_MAIN);
    Navigation().OpenPanel(P::PANEL_CARSELECTION, false);
    EXPECT_FALSE(Active(P::PANEL_MAIN));
    EXPECT_TRUE(Active(P::PANEL_CARSELECTION));
    EXPECT_EQ(Navigation().GetCurrentPanel(), P::PANEL_CARSELECTION);
    // This panel was inactive when its counter was attached, so the single count comes from the
    // open call itself.
    EXPECT_EQ(Refreshes(P::PANEL_CARSELECTION), 1);

    Navigation().BackButtonClicked();
    EXPECT_FALSE(Active(P::PANEL_CARSELECTION));
    EXPECT_TRUE(Active(P::PANEL_MAIN));
    EXPECT_EQ(Navigation().GetCurrentPanel(), P::PANEL_MAIN);
    EXPECT_EQ(Refreshes(P::PANEL_MAIN), mainBefore + 1) << "the main panel refreshed again";
    EXPECT_EQ(Navigation().panelStack.size(), 1u);
}

TEST_F(NavigationTest, PopupKeepsThePanelBelowAndBackDoesNotRefreshIt)
{
    Navigation().OpenPanel(P::PANEL_CARSELECTION, false);
    // The second argument selects the popup form: the panel below stays active, where the in-place
    // form with false hides it.
    Navigation().OpenPanel(P::PANEL_AVATARSELECTION, true);
    EXPECT_TRUE(Active(P::PANEL_CARSELECTION));
    EXPECT_TRUE(Active(P::PANEL_AVATARSELECTION));
    EXPECT_EQ(Navigation().GetCurrentPanel(), P::PANEL_AVATARSELECTION);

    Navigation().BackButtonClicked();
    EXPECT_FALSE(Active(P::PANEL_AVATARSELECTION));
    EXPECT_TRUE(Active(P::PANEL_CARSELECTION));
    EXPECT_EQ(Navigation().GetCurrentPanel(), P::PANEL_CARSELECTION);
    // The 1 is from the in-place open at the start. The panel was not switched off under the
    // popup, so stepping back has nothing to switch on.
    EXPECT_EQ(Refreshes(P::PANEL_CARSELECTION), 1) << "no second refresh for the panel under a popup";
}

TEST_F(NavigationTest, PopupByObjectAndPopPanelChangeNoVisibility)
{
    engine::GameObject& avatars = Panel(P::PANEL_AVATARSELECTION);
    // The avatar panel is inactive after boot, so finding it active shows that this overload
    // switches it on while leaving the main panel up. PopPanel then shortens the stack without
    // touching the active flag, unlike BackButtonClicked, which hides the panel it leaves.
    Navigation().OpenPanel(&avatars);
    EXPECT_TRUE(Active(P::PANEL_MAIN));
    EXPECT_TRUE(avatars.ActiveSelf());
    EXPECT_EQ(Navigation().GetCurrentPanel(), P::PANEL_AVATARSELECTION);

    Navigation().PopPanel();
    EXPECT_TRUE(avatars.ActiveSelf()) << "the removed panel stays up until something hides it";
    EXPECT_EQ(Navigation().GetCurrentPanel(), P::PANEL_MAIN);
}

TEST_F(NavigationTest, BarsAreFoundWhateverTheStackHoldsAndAreNeverStacked)
{
    Navigation().OpenPanel(P::PANEL_CARSELECTION, false);
    // Two in-place opens put three panels on the stack, so the bar lookups run with more than the
    // starting panel in it.
    Navigation().OpenPanel(P::PANEL_LEVELSELECTION, false);
    EXPECT_EQ(Navigation().GetPanel(P::PANEL_BOTTOM)->name, "PANEL_BOTTOM");
    EXPECT_EQ(Navigation().GetPanel(P::PANEL_TOP)->name, "PANEL_TOP");
    for (const auto& entry : Navigation().panelStack) {
        EXPECT_NE(entry->name, "PANEL_BOTTOM");
        EXPECT_NE(entry->name, "PANEL_TOP");
    }
}

TEST_F(NavigationTest, BackOnTheMainPanelAloneChangesNothing)
{
    const int mainBefore = Refreshes(P::PANEL_MAIN);
    Navigation().BackButtonClicked();
    EXPECT_TRUE(Active(P::PANEL_MAIN));
    // The last entry must stay on the stack, since the current panel is read from it.
    EXPECT_EQ(Navigation().panelStack.size(), 1u);
    EXPECT_EQ(Navigation().GetCurrentPanel(), P::PANEL_MAIN);
    EXPECT_EQ(Refreshes(P::PANEL_MAIN), mainBefore);
}

// Renaming a panel and letting the manager collect again gives a canvas without that member.
TEST_F(NavigationTest, MissingOrMiscasedPanelIsAnErrorLineAndChangesNothing)
{
    Panel(P::PANEL_CARSELECTION).name = "Panel_CarSelection";
    engine::GameObject& manager = Navigation().gameObject();
    // Switching the manager off and on makes it collect the panels under their new names. The
    // assert on the stack size confirms that this starts again with one entry instead of stacking
    // a second main panel.
    manager.SetActive(false);
    manager.SetActive(true);
    ASSERT_EQ(Navigation().panelStack.size(), 1u);

    EXPECT_EQ(Navigation().GetPanel(P::PANEL_CARSELECTION), nullptr) << "names compare case-sensitively";
    EXPECT_EQ(ErrorCount(), 1);
    // The failed lookup must end the open before the current panel is hidden; otherwise the player
    // would be left with no panel at all. It adds one error line to the one from GetPanel above.
    Navigation().OpenPanel(P::PANEL_CARSELECTION, false);
    EXPECT_EQ(ErrorCount(), 2);
    EXPECT_TRUE(Navigation().panelStack.back()->ActiveSelf()) << "the current panel stays up";
    EXPECT_EQ(Navigation().panelStack.size(), 1u);
    EXPECT_EQ(Navigation().GetCurrentPanel(), P::PANEL_MAIN);
}

TEST_F(NavigationTest, CurrentPanelThatNamesNoMemberIsAnErrorLineAndReadsAsMain)
{
    // The object overload accepts an object whose name is no panel name, so the mismatch shows up
    // later, when GetCurrentPanel turns the name back into an enum value and falls back to the
    // main panel.
    engine::GameObject& popup = engine::GameObject::Create("Popup", &Navigation().Canvas->transform());
    Navigation().OpenPanel(&popup);
    EXPECT_EQ(Navigation().GetCurrentPanel(), P::PANEL_MAIN);
    EXPECT_EQ(ErrorCount(), 1);
}

TEST_F(NavigationTest, ReloadedMenuBringsAFreshManager)
{
    // Kept for comparing addresses. It must not be dereferenced after the scene is loaded again,
    // because the manager it points to belongs to the old scene.
    const UIManager* first = UIManager::instance.Get();
    engine.scenes.LoadScene("MainScreen");
    Frames(2);
    ASSERT_TRUE(UIManager::instance);
    EXPECT_NE(UIManager::instance.Get(), first);
    EXPECT_EQ(engine.registry.Count<UIManager>(), 1);
    EXPECT_EQ(Navigation().GetCurrentPanel(), P::PANEL_MAIN);
}

TEST_F(NavigationTest, SecondManagerInTheSceneRemovesItself)
{
    const UIManager* first = UIManager::instance.Get();
    engine::GameObject::Create("UIManager2").AddComponent<UIManager>();
    // The extra manager is given a frame to go away before the counts are taken. The first one has
    // to stay the instance, as it holds the live stack.
    Frames(1);
    EXPECT_EQ(engine.registry.Count<UIManager>(), 1);
    EXPECT_EQ(UIManager::instance.Get(), first);
    EXPECT_EQ(engine::GameObject::Find("UIManager2"), nullptr);
}

TEST(PanelName, MembersParseExactly)
{
    struct Case
    {
        const char* text;
        std::optional<PANELNAME> expected;
        const char* why;
    };
    const Case cases[] = {
        {"PANEL_MAIN", PANELNAME::PANEL_MAIN, "a member"},
        {"PANEL_TOP", PANELNAME::PANEL_TOP, "a bar"},
        {"PANEL_GAMEEND", PANELNAME::PANEL_GAMEEND, "not used by the menu, still a member"},
        {"panel_main", std::nullopt, "letter case counts"},
        {"PANEL_MAIN ", std::nullopt, "no trailing space"},
        {"PANEL_4", std::nullopt, "there is no member 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(ParsePanelName(c.text), c.expected);
    }
    // The enum has a gap at 4, so these values pin the numbering: a member inserted without an
    // explicit value could shift the ones after it.
    EXPECT_EQ(static_cast<int>(PANELNAME::PANEL_INGAME), 5);
    EXPECT_EQ(static_cast<int>(PANELNAME::PANEL_TOP), 8);
}

} // namespace
} // namespace menutest
