/*
 * Leaves a race by resetting the cars and the time scale, then loading a scene by index or by
 * name, and finds the race manager and scene index that callers pass in.
 */
#include "game/race_ui/RaceLeave.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/race/RaceManager.h"
#include "game/race/RaceObjects.h"

namespace {

void ClearAndResume(RaceManager* raceManager)
{
    // Without a manager the time scale is still restored, as a pause leaves it at 0.
    if (raceManager) {
        raceManager->ResetAllCars();
    }
    engine::Time::SetTimeScale(1.0);
}

} // namespace

void RaceLeave::ToScene(RaceManager* raceManager, int buildIndex)
{
    ClearAndResume(raceManager);
    engine::Engine::Current().scenes.LoadScene(buildIndex);
}

void RaceLeave::ToScene(RaceManager* raceManager, const std::string& sceneName)
{
    ClearAndResume(raceManager);
    engine::Engine::Current().scenes.LoadScene(sceneName);
}

RaceManager* RaceLeave::FindRaceManager()
{
    engine::GameObject* object = engine::GameObject::Find(RaceObjects::MANAGER);
    return object ? object->GetComponent<RaceManager>() : nullptr;
}

int RaceLeave::CurrentScene()
{
    engine::Scene* scene = engine::Engine::Current().scenes.ActiveScene();
    // With no active scene, a restart therefore loads scene 0.
    return scene ? scene->BuildIndex() : HOME_SCENE;
}
