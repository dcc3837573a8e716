#include "content/startup/StartupScene.h"
#include "content/Scenes.h"
#include "content/sound/ServiceHolders.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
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

void BuildStartupScene()
{
    AddLongLivedHolders();
    engine::GameObject::Create("Loading").AddComponent<loading>(); // three seconds, then "MainScreen"
}

} // namespace

void RegisterStartupScene(engine::Engine& engine)
{
    engine.scenes.Register("Startup", [](const std::shared_ptr<void>&) { BuildStartupScene(); });
}

} // namespace content
