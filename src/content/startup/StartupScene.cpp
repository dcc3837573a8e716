#include "content/Scenes.h"
#include "content/sound/ServiceHolders.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/data/GAME.h"
#include "game/data/GameData.h"

namespace content {

namespace {

// The holders that live for the whole run. Objects wake in creation order, so the catalogue is
// filled before the profile resolves its owned ids against it. When the scene is loaded again (home),
// these copies find the live holders and destroy themselves.
void AddLongLivedHolders()
{
    engine::GameObject::Create("GameData").AddComponent<GameData>();
    engine::GameObject::Create("GAME").AddComponent<GAME>();
    AddServiceHolders(); // the sound player and the social service
}

void BuildStartupScene()
{
    AddLongLivedHolders();
    // The start-up timer that loads "MainScreen" joins here, after the holders.
}

} // namespace

void RegisterStartupScene(engine::Engine& engine)
{
    engine.scenes.Register("Startup", [](const std::shared_ptr<void>&) { BuildStartupScene(); });
}

} // namespace content
