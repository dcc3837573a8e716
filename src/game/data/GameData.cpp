/*
 * Builds the catalogue when the first holder wakes and finds its records by id. Awake turns a
 * second holder away before LoadGameData, so it adds no records. Lookups scan the list and return
 * the catalogue's own record.
 */
#include "game/data/GameData.h"

#include "engine/Engine.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"

engine::Weak<GameData> GameData::instance;

void GameData::Awake()
{
    engine::DontDestroyOnLoad(gameObject());
    if (engine::Engine::Current().registry.Count<GameData>() >= 2) {
        engine::Destroy(gameObject());
        return;
    }
    if (!instance) {
        instance = this;
    }
    LoadGameData();
}

void GameData::LoadGameData()
{
    AddDefaultCars();
    AddDefaultAvatars();
    AddDefaultLevels();
}

Car* GameData::GetCarById(int id) const
{
    for (const auto& car : cars) {
        if (car->id == id) {
            return car.get();
        }
    }
    return nullptr;
}

UserAvatar* GameData::GetAvatarById(int id) const
{
    for (const auto& avatar : avatars) {
        if (avatar->id == id) {
            return avatar.get();
        }
    }
    return nullptr;
}

std::unique_ptr<Car> GameData::CloneCarObject(const Car& carObj)
{
    // The constructor takes only the catalogue fields, so the race state gets its defaults; the
    // caller owns the new car.
    return std::make_unique<Car>(carObj.id, carObj.carName, carObj.carPrice, carObj.topSpeed, carObj.nitro,
                                 carObj.handling, carObj.brakes);
}
