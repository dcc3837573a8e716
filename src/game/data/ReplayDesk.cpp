/*
 * Finds the desk by its object's name, creating it when absent, and gives up the cued replay to
 * one taker.
 */
#include "game/data/ReplayDesk.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

ReplayDesk& ReplayDesk::Get()
{
    if (engine::GameObject* object = engine::GameObject::Find("ReplayDesk")) {
        if (ReplayDesk* desk = object->GetComponent<ReplayDesk>()) {
            return *desk;
        }
    }
    engine::GameObject& object = engine::GameObject::Create("ReplayDesk");
    engine::DontDestroyOnLoad(object);
    return object.AddComponent<ReplayDesk>();
}

std::optional<Replay> ReplayDesk::TakeCue()
{
    std::optional<Replay> taken = std::move(cue);
    // A moved-from optional still has a value, so without this reset HasCue would stay true.
    cue.reset();
    return taken;
}
