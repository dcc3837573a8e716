#pragma once

#include "engine/scene/Component.h"
#include "game/data/Car.h"
#include "game/data/UserAvatar.h"

#include <functional>
#include <string>
#include <vector>

class GameData;

// The profile holder: a singleton that survives scene loads, loads the player's profile from the
// settings store each time it becomes active and writes parts of it back when they change. The
// catalogue (GameData) must be filled before it first becomes active. A later duplicate destroys its
// own object and leaves the live profile alone.
class GAME : public engine::ComponentOf<GAME>
{
public:
    // The player's profile. The owned lists point at the catalogue's own records, never copies.
    class UserGameData
    {
    public:
        UserGameData() = default;

        int currentAvatarId = 0;
        int currentCarId = 0;
        int currentLevelId = 0;                // the stored level index, as loaded
        std::vector<Car*> carsOwned;           // in the order acquired
        std::vector<UserAvatar*> avatarsOwned; // in the order acquired
        int coins = 0;
        bool isSoundEnabled = true;
    };

    GAME() = default;
    // A copy starts with a fresh profile; it loads (or, as a duplicate, refuses) its own when it wakes.
    GAME(const GAME& other) : ComponentOf(other) {}

    // The one live profile holder; reads as none before it exists and after it is destroyed.
    static engine::Weak<GAME> instance;

    UserGameData user;

    void Awake() override;
    void OnEnable() override;

    // Replaces user with the profile in the store; a missing or comma-free owned list starts afresh.
    // An unknown or unowned current car or avatar becomes the first owned one, a balance below zero
    // becomes 0 and repeated owned ids go, each named in one error line and stored mended. Whatever it
    // stores (all of a first run's profile) is one commit.
    void RetrieveUserData();
    // Runs one change of the profile: every key it stores is committed together. When that commit
    // fails nothing of it is kept, user is read back from the store (which holds what it held before)
    // and the result is false. Changes nest: the outermost one commits, and reads back on failure.
    bool ChangeProfile(const std::function<void()>& change);
    // Each is one change of the profile (see ChangeProfile).
    void SaveCars();    // "VZ_CarsOwned" and "VZ_Car"
    void SaveAvatars(); // "VZ_AvatarsOwned" and "VZ_Avatar"
    bool SaveUser();    // "VZ_Coins"; false when it was not kept
    void UnlockLevel(int levelID);
    // Appends the catalogue's record with thisCar's id (no ownership check), then SaveCars.
    void UnlockCar(const Car& thisCar);
    void UnlockAvatar(const UserAvatar& thisAvatar);
    // Stores the setting, reads it back into the profile and pauses or unpauses all audio.
    void UpdateSound(bool isSoundEnabled);
    // Starts the profile afresh, as on a first run: coins, cars, avatars, unlocked levels, the race
    // hand-off, records and replays are deleted in one commit, then the fresh profile is loaded and
    // stored. The player's settings (volumes, keys, language...) stay. False when it was not kept.
    bool ResetProfile();

private:
    struct ReadResult
    {
        bool isCarListNew = false; // the list started afresh and is to be stored
        bool isAvatarListNew = false;
        bool isCarsRepaired = false; // repeats dropped or the current car mended: stored again
        bool isAvatarsRepaired = false;
        bool isCoinsRepaired = false; // a balance below zero became 0
    };
    // Replaces user with the profile the store holds, storing nothing. Impossible values (an unowned
    // current car or avatar, a balance below zero, repeated owned ids) are mended in user and, when
    // isReporting, named in one error line each.
    ReadResult ReadUser(bool isReporting);
    // An owned list resolved against the catalogue; an empty result starts it afresh with record 0.
    bool LoadOwnedCars(const GameData& catalogue, const std::string& text, bool isReporting,
                       bool& outHadRepeats);
    bool LoadOwnedAvatars(const GameData& catalogue, const std::string& text, bool isReporting,
                          bool& outHadRepeats);

    bool isDuplicate = false;
};
