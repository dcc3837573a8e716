#include "content/startup/StartupScene.h"
#include "content/Scenes.h"
#include "content/sound/ServiceHolders.h"
#include "content/ui/Appear.h"
#include "content/ui/Theme.h"
#include "content/ui/Widgets.h"

#include "engine/Engine.h"
#include "engine/audio/MusicCue.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiGroup.h"
#include "game/data/GAME.h"
#include "game/data/GameData.h"
#include "game/services/loading.h"

namespace content {

// The holders that live for the whole run. Objects wake in creation order, so the catalogue is
// filled before the profile resolves its owned ids against it. When the scene is loaded again (home),
// these copies find the live holders and destroy themselves.
void AddLongLivedHolders()
{
    engine::GameObject::Create("GameData").AddComponent<GameData>();
    engine::GameObject::Create("GAME").AddComponent<GAME>();
    AddServiceHolders(); // the sound player and the social service
}

namespace {

using engine::Anchor;

// The title card the game opens on: the brand over its backdrop.
void AddTitleCard()
{
    engine::GameObject& canvas = engine::GameObject::Create("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::Image& backdrop =
        ui::AddPlate(canvas, "Background", Anchor::STRETCH, {0, 0}, {1280, 720}, glm::vec4(1), 0);
    ui::ShowPicture(backdrop, "UI/backdrop");

    engine::GameObject& logo = ui::Node(canvas, "Logo", Anchor::CENTER, {0, -70}, {1000, 260});
    ui::AddHeadline(logo, "TextTitle", Anchor::CENTER, {0, -30}, {1000, 150}, "GRIDLIGHT", 120.0f,
                    theme::TEXT);
    engine::Image& stripe = ui::AddPlate(logo, "Stripe", Anchor::CENTER, {0, 50}, {640, 18}, glm::vec4(1), 0);
    ui::ShowPicture(stripe, "UI/stripe");
    engine::Text& motto = ui::AddText(logo, "TextMotto", Anchor::CENTER, {0, 104}, {900, 44},
                                      "街道为赛场  ·  灯光为号令", 30.0f);
    motto.color = theme::TEXT_SOFT;
    logo.AddComponent<engine::UiGroup>();
    Appear& appear = logo.AddComponent<Appear>();
    appear.duration = 0.6f; // a title, not a panel: nothing waits on it
    appear.scaleFrom = 0.86f;
}

void BuildStartupScene()
{
    AddLongLivedHolders();
    AddTitleCard();
    engine::GameObject::Create("Loading").AddComponent<loading>(); // three seconds, then "MainScreen"
    engine::GameObject::Create("Music").AddComponent<engine::MusicCue>("menu");
}

} // namespace

void RegisterStartupScene(engine::Engine& engine)
{
    engine.scenes.Register("Startup", [](const std::shared_ptr<void>&) { BuildStartupScene(); });
}

} // namespace content
