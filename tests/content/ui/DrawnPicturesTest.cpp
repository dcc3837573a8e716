#include "content/Scenes.h"
#include "content/race/RaceUiLayout.h"
#include "engine/Engine.h"
#include "engine/FrameDrawer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphics.h"

#include <gtest/gtest.h>

namespace {

// The race HUD's decorations (its icons, the lamps, the panels' shading) are pictures nobody sees in a
// headless run: they must be made only when frames are drawn, and then be there before the HUD is.
class DrawnPictures : public ::testing::Test
{
protected:
    DrawnPictures() { content::RegisterUiContent(engine); }

    engine::GameObject& Hud()
    {
        engine::GameObject& canvas = engine::GameObject::Create("Canvas");
        canvas.AddComponent<engine::Canvas>();
        content::BuildRaceUi(canvas);
        return *canvas.FindChild("RaceUI");
    }
    static const engine::Picture* PauseIcon(engine::GameObject& hud)
    {
        return hud.FindChild("IngamePanel/Button_Pause/Icon")->GetComponent<engine::Image>()->picture.get();
    }
    void DrawFrames() { engine.AddSystem(std::make_unique<enginetest::FrameDrawer>()); }
    void Frames(int count)
    {
        for (int n = 0; n < count; ++n) {
            engine.Frame(1.0 / 60.0);
        }
    }

    engine::Engine engine;
};

TEST_F(DrawnPictures, AHeadlessRunMakesNone)
{
    engine::GameObject& hud = Hud();
    Frames(3);
    EXPECT_EQ(PauseIcon(hud), nullptr);
    EXPECT_EQ(hud.FindChild("IngamePanel/StartLights/Light_0")->GetComponent<engine::Image>()->picture,
              nullptr);
}

TEST_F(DrawnPictures, AHudMadeBeforeDrawingBeganHasThemForItsFirstDrawnFrame)
{
    engine::GameObject& hud = Hud(); // as the first scene of a drawn run is made before its renderer
    DrawFrames();
    Frames(1);
    ASSERT_NE(PauseIcon(hud), nullptr);
    EXPECT_EQ(PauseIcon(hud), engine::Resources::LoadPicture("Icons/pause").get());
    EXPECT_NE(hud.FindChild("PausePanel/Box/Button_Home/Icon")->GetComponent<engine::Image>()->picture,
              nullptr)
        << "inside a panel that is not open yet too";
}

TEST_F(DrawnPictures, ACopyOfAHudTemplateMadeUndrawnGetsThemWhileItsTemplateKeepsNone)
{
    engine.resources.RegisterTemplate("Misc/TestHud", [](engine::GameObject& root) {
        root.AddComponent<engine::Canvas>();
        content::BuildRaceUi(root);
    });
    engine::GameObject* hudTemplate = engine.resources.LoadTemplate("Misc/TestHud");
    ASSERT_NE(hudTemplate, nullptr);
    DrawFrames();
    Frames(1);
    engine::GameObject& copy = engine::Instantiate(*hudTemplate);
    EXPECT_NE(PauseIcon(*copy.FindChild("RaceUI")), nullptr);
    EXPECT_EQ(PauseIcon(*hudTemplate->FindChild("RaceUI")), nullptr);
}

} // namespace
