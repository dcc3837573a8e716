#include "content/startup/StartupScene.h"
#include "content/Scenes.h"
#include "content/menu/UiBuild.h"
#include "content/sound/ServiceHolders.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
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

// The title the player looks at for the start-up scene's three seconds.
void AddSplash()
{
    engine::GameObject& canvas = engine::GameObject::Create("Canvas");
    canvas.AddComponent<engine::Canvas>();
    ui::AddImage(canvas, "Background", engine::Anchor::STRETCH, {0, 0}, {1280, 720}, {0.05f, 0.07f, 0.1f, 1});
    ui::AddText(canvas, "TextTitle", engine::Anchor::CENTER, {0, -30}, {900, 120}, "GRIDLIGHT", 96.0f);
    ui::AddImage(canvas, "Stripe", engine::Anchor::CENTER, {0, 45}, {420, 8}, {0.95f, 0.75f, 0.2f, 1});
}

void BuildStartupScene()
{
    AddLongLivedHolders();
    AddSplash();
    engine::GameObject::Create("Loading").AddComponent<loading>(); // three seconds, then "MainScreen"
}

} // namespace

void RegisterStartupScene(engine::Engine& engine)
{
    engine.scenes.Register("Startup", [](const std::shared_ptr<void>&) { BuildStartupScene(); });
}

} // namespace content
