/*
 * Start only sets up a delayed call; LoadScene makes the switch when it fires.
 */
#include "game/services/loading.h"

#include "engine/Engine.h"
#include "game/data/SceneNames.h"

void loading::Start()
{
    Invoke("LoadScene", STARTUP_SECONDS, [this] { LoadScene(); });
}

void loading::LoadScene()
{
    engine::Engine::Current().scenes.LoadScene(SceneNames::MENU);
}
