/*
 * Checks the race screen's controls and its state at the start of a race. Both tests begin with
 * StartRace from the fixture and then look objects up by their path in the HUD. The first opens
 * each panel at two screen sizes and asks the UI system which button lies at each control's
 * centre; the second reads the HUD before anything is pressed.
 */
#include "game/race_ui/RaceUiFixture.h"

#include "engine/ui/UiSystem.h"

#include <vector>

namespace {

using RaceUiLayout = RaceUiFixture;

// A bot presses controls by path at their centre: each must be the button that such a touch reaches,
// on a 16:9 screen and on a wide phone, with the panel that holds it open.
TEST_F(RaceUiLayout, EveryControlIsTheButtonATouchAtItsCentreReaches)
{
    // A fatal assertion inside StartRace only leaves that function; this wrapper ends the test as
    // well.
    ASSERT_NO_FATAL_FAILURE(StartRace());
    struct Group
    {
        const char* panel;
        std::vector<const char*> buttons;
    };
    const Group groups[] = {
        {"IngamePanel",
         {"Button_NOS", "Button_Pause", "Button_Camera", "Button_Reset", "Button_Throttle", "Button_Brake",
          "Button_Left", "Button_Right"}},
        {"PausePanel", {"Box/Button_Resume", "Box/Button_Restart", "Box/Button_Home"}},
        {"WonPanel",
         {"Box/Button_NextLevel", "Box/Button_Home", "Box/Button_Leaderboard", "Box/Button_Share"}},
        {"LostPanel", {"Box/Button_Restart", "Box/Button_Home", "Box/Button_Leaderboard"}},
    };
    for (const glm::vec2 screen : {glm::vec2(1280.0f, 720.0f), glm::vec2(2400.0f, 1080.0f)}) {
        // Must come before ScreenCentre and ButtonAt, so that both work with the size under test.
        engine.input.SetScreenSize(screen);
        for (const Group& group : groups) {
            SCOPED_TRACE(group.panel);
            engine::GameObject* panel = HudChild(group.panel);
            ASSERT_NE(panel, nullptr);
            panel->SetActive(true);
            for (const char* path : group.buttons) {
                SCOPED_TRACE(path);
                engine::GameObject* object = panel->FindChild(path);
                ASSERT_NE(object, nullptr);
                object->SetActive(true);
                const glm::vec2 centre = engine::UiSystem::ScreenCentre(*object);
                EXPECT_GE(centre.x, 0.0f);
                EXPECT_LE(centre.x, screen.x);
                EXPECT_GE(centre.y, 0.0f);
                EXPECT_LE(centre.y, screen.y);
                // Compares component addresses, so another button lying over this one fails the
                // check.
                EXPECT_EQ(engine.ui.ButtonAt(centre), object->GetComponent<engine::Button>());
            }
            // IngamePanel stays open beneath the others, while each of those closes again so that
            // it cannot cover the next group or the second screen's pass. The std::string makes
            // this compare text rather than pointers.
            if (std::string(group.panel) != "IngamePanel") {
                panel->SetActive(false);
            }
        }
    }
}

TEST_F(RaceUiLayout, HudStartsWithLightsOffPanelsClosedAndAnEmptyGauge)
{
    ASSERT_NO_FATAL_FAILURE(StartRace());
    EXPECT_TRUE(IsShown("IngamePanel"));
    EXPECT_TRUE(IsShown("IngamePanel/StartLights"));
    // Without this count, an empty list would pass the loop below unchecked.
    EXPECT_EQ(hud->lights.size(), 3u);
    for (const auto& light : hud->lights) {
        EXPECT_FALSE(light->ActiveSelf());
    }
    for (const char* panel : {"PausePanel", "WonPanel", "LostPanel"}) {
        EXPECT_FALSE(IsShown(panel)) << panel;
    }
    EXPECT_EQ(ComponentAt<engine::Image>("IngamePanel/Image_NOS").fillAmount, 0.0f);
    EXPECT_EQ(hud->textTimer.Get(), &ComponentAt<engine::Text>("IngamePanel/Text_Timer"))
        << "the copy's references point into the copy";
}

} // namespace
