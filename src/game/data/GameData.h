#pragma once

#include "engine/scene/Component.h"
#include "game/data/Car.h"
#include "game/data/Level.h"
#include "game/data/UserAvatar.h"

#include <memory>
#include <vector>

// The catalogue holder: a singleton that survives scene loads and, when it is created, fills the
// built-in cars, avatars and levels. The catalogue is read-only afterwards. A later duplicate
// destroys its own object and builds nothing.
class GameData : public engine::ComponentOf<GameData>
{
public:
    GameData() = default;
    // A copy is a fresh holder: it builds (or, as a duplicate, refuses) its own catalogue when it wakes.
    GameData(const GameData& other) : ComponentOf(other) {}

    // The one live catalogue holder; reads as none before it exists and after it is destroyed.
    static engine::Weak<GameData> instance;

    // The catalogue owns every record for the whole run; everyone else holds plain pointers to them.
    std::vector<std::unique_ptr<Car>> cars;           // ascending id
    std::vector<std::unique_ptr<UserAvatar>> avatars; // ascending id
    std::vector<std::unique_ptr<Level>> levels;       // index 0 to 49 is the level's identity

    void Awake() override;

    void LoadGameData();
    void AddDefaultCars();
    void AddDefaultAvatars();
    void AddDefaultLevels();

    // The catalogue's own record with the id, or nullptr when there is none.
    Car* GetCarById(int id) const;
    UserAvatar* GetAvatarById(int id) const;
    // A new record with carObj's catalogue fields and empty race state (type AI, no object, lap 0).
    static std::unique_ptr<Car> CloneCarObject(const Car& carObj);
};
