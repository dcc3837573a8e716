#pragma once

#include "game/data/PlayerSettings.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class SettingsStore;
}

// The player's records of a level: the best race time and the best lap, each in hundredths of a
// second with the challenge it was set at. They come from the lap times the race measures (the
// crossings of the line), not from the HUD's whole-second clock.
struct RaceRecord
{
    struct Best
    {
        int hundredths = 0;
        PlayerSettings::Challenge challenge = PlayerSettings::Challenge::NORMAL;
        bool operator==(const Best&) const = default;
    };
    std::optional<Best> race;
    std::optional<Best> lap;
    bool operator==(const RaceRecord&) const = default;
};

// The records, under keys of our own: "GL_Record" + level index + "_Race" / "_Lap" (integers, hundredths)
// and "_RaceChallenge" / "_LapChallenge" (the challenge's word). A stored value the game cannot use is
// one error line, and that record reads as none.
struct RaceRecords
{
    static constexpr int MAX_HUNDREDTHS = 100 * 60 * 60 * 10; // ten hours: anything longer is no time

    // What a finished race did to its level's records.
    struct Outcome
    {
        RaceRecord before;
        RaceRecord after;
        bool isNewRace = false;
        bool isNewLap = false;
    };

    static RaceRecord Load(int levelIndex);
    static RaceRecord Load(const engine::SettingsStore& store, int levelIndex);
    // Offers a finished race: its lap times in seconds. A race time or lap better than the record (or
    // the first) is stored, both in one commit. A race without all its laps offers its laps only.
    static Outcome Offer(int levelIndex, const std::vector<double>& lapTimes, int totalLaps,
                         PlayerSettings::Challenge challenge);
    // Deletes every record's keys, in the caller's commit (resetting the profile).
    static void Forget(engine::SettingsStore& store);

    static int ToHundredths(double seconds);
    // "1:05.43": minutes, seconds and hundredths; "--:--.--" for none.
    static std::string Format(std::optional<int> hundredths);

    static std::string Key(int levelIndex, const char* part);
};
