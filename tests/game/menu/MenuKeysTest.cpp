/*
 * Drives the menu by keyboard alone and checks which button has the focus and which panel is open.
 * Each test starts from the booted main screen, queues keys on the engine's input and runs frames
 * so that the menu acts on them.
 */
#include "game/menu/MenuFixture.h"

#include "engine/ui/Controls.h"
#include "game/menu/UI_CarSelection.h"

namespace menutest {
namespace {

using engine::Key;

// The menu without a pointer: arrows and Enter along the race flow, Esc as Back.
class MenuKeys : public MenuFixture
{
protected:
    void SetUp() override { Boot(); }
    // Down and up go into separate frames, so each press is complete before the next one, even of
    // the same key.
    void Press(Key key)
    {
        engine.input.QueueKeyDown(key);
        Frames(1);
        engine.input.QueueKeyUp(key);
        Frames(1);
    }
    std::string Focused() const
    {
        const engine::Button* button = engine.ui.Focus().Focused();
        return button ? button->gameObject().name : "none";
    }
};

TEST_F(MenuKeys, EnterThreeTimesRacesTheShownLevelAndEscapeStepsBack)
{
    // The first Enter only brings up the focus; the second one presses the focused button.
    Press(Key::RETURN);
    EXPECT_EQ(Focused(), "ButtonRace") << "the focus starts on Race";
    Press(Key::RETURN);
    EXPECT_EQ(Navigation().GetCurrentPanel(), P::PANEL_CARSELECTION);
    Press(Key::ESCAPE);
    EXPECT_EQ(Navigation().GetCurrentPanel(), P::PANEL_MAIN) << "Esc is Back";
    // The focus is already in use here, so two presses pass through car selection to level
    // selection.
    Press(Key::RETURN);
    Press(Key::RETURN);
    EXPECT_EQ(Navigation().GetCurrentPanel(), P::PANEL_LEVELSELECTION);
    Press(Key::RETURN);
    EXPECT_EQ(LoadName::LoadNameing.value_or(""), "Track0");
}

TEST_F(MenuKeys, ArrowsReachTheOtherButtonsOfThePanel)
{
    Press(Key::RETURN);
    Press(Key::RETURN); // car selection
    Press(Key::UP);
    EXPECT_EQ(Focused(), "ButtonNext") << "the next-car arrow above Race";
    const int shown = PanelComponent<UI_CarSelection>(P::PANEL_CARSELECTION).currentCar;
    Press(Key::RETURN);
    EXPECT_EQ(PanelComponent<UI_CarSelection>(P::PANEL_CARSELECTION).currentCar, shown + 1);
    Press(Key::LEFT);
    EXPECT_EQ(Focused(), "ButtonPrevious");
}

TEST_F(MenuKeys, MenusJustWaitWhileTheGameIsAway)
{
    Press(Key::RETURN);
    Press(Key::RETURN);
    engine.input.QueueInFront(false);
    // One second is 60 frames.
    Seconds(1.0);
    engine.input.QueueInFront(true);
    Frames(1);
    EXPECT_EQ(Navigation().GetCurrentPanel(), P::PANEL_CARSELECTION);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0);
    EXPECT_EQ(ErrorCount(), 0);
}

} // namespace
} // namespace menutest
