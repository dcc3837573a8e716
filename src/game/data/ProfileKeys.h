#pragma once

#include <string>

// Every key the game keeps in the settings store.
struct ProfileKeys
{
    static constexpr const char* COINS = "VZ_Coins";                // integer, absent: 0
    static constexpr const char* CARS_OWNED = "VZ_CarsOwned";       // owned-list text, absent: ""
    static constexpr const char* CAR = "VZ_Car";                    // id of the car in use, absent: 0
    static constexpr const char* AVATARS_OWNED = "VZ_AvatarsOwned"; // owned-list text, absent: ""
    static constexpr const char* AVATAR = "VZ_Avatar";              // id of the avatar in use, absent: 0
    static constexpr const char* SOUND_ENABLED = "VZ_SoundEnabled"; // above 0 is on, absent: 1
    // Race hand-off, always written together in this order.
    static constexpr const char* LEVEL = "VZ_Level"; // level index; absent: 0 (profile), 2 (race)
    static constexpr const char* TRACK_NUMBER = "VZ_TrackNumber"; // absent: 0
    static constexpr const char* DIFFICULTY = "VZ_Difficulty";    // absent: 0
    static constexpr const char* TOTAL_LAPS = "VZ_TotalLaps";     // absent: 2

    // "isLevel" + index + "Unlocked"; 1 when that level is unlocked.
    static std::string LevelUnlocked(int levelIndex)
    {
        return "isLevel" + std::to_string(levelIndex) + "Unlocked";
    }
};
