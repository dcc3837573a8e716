#include "game/race/RaceLoader.h"

#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"

void RaceLoader::Awake()
{
    // A missing template is reported by the resource store; the scene then holds no race.
    if (const engine::GameObject* race = engine::Resources::Load(RACE_TEMPLATE)) {
        engine::Instantiate(*race).SetActive(true);
    }
}
