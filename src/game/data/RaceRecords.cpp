/*
 * Turns lap times into hundredths of a second and keeps a level's best race and best lap in the
 * settings store. Offer loads the level's records, compares the new times with them, writes the
 * better ones in one batch and returns the records before and after. ReadBest and WriteBest handle
 * a record as a pair of keys, the time and its challenge. ToHundredths marks times that cannot
 * count as 0 or as one above MAX_HUNDREDTHS, and IsBetter refuses both.
 */
#include "game/data/RaceRecords.h"

#include "engine/Engine.h"
#include "engine/core/SettingsBatch.h"
#include "engine/core/SettingsStore.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numeric>

namespace {

constexpr const char* PREFIX = "GL_Record";

// A missing or unusable time means no record at all, but an unknown challenge word costs the
// record nothing but that word: best keeps its default challenge and the time still counts.
std::optional<RaceRecord::Best> ReadBest(const engine::SettingsStore& store, int levelIndex, const char* part,
                                         const char* challengePart)
{
    const std::string key = RaceRecords::Key(levelIndex, part);
    const std::optional<engine::SettingValue> value = store.Find(key);
    if (!value) {
        return std::nullopt;
    }
    const auto* number = std::get_if<std::int64_t>(&*value);
    if (!number || *number <= 0 || *number > RaceRecords::MAX_HUNDREDTHS) {
        store.ReportBadValue(key, "key " + key + " holds " + engine::DescribeSettingValue(*value) +
                                      ", not a time in hundredths of a second; the level has no such record");
        return std::nullopt;
    }
    RaceRecord::Best best;
    best.hundredths = static_cast<int>(*number);
    const std::string challengeKey = RaceRecords::Key(levelIndex, challengePart);
    // The fallback is the default challenge's own word, so a time stored without a challenge
    // passes the check below with no error line.
    const std::string word = store.GetString(challengeKey, PlayerSettings::Word(best.challenge));
    bool isKnown = false;
    for (auto challenge : {PlayerSettings::Challenge::EASY, PlayerSettings::Challenge::NORMAL,
                           PlayerSettings::Challenge::HARD}) {
        if (word == PlayerSettings::Word(challenge)) {
            best.challenge = challenge;
            isKnown = true;
        }
    }
    if (!isKnown) {
        store.ReportBadValue(challengeKey, "key " + challengeKey + " holds the text \"" + word +
                                               "\", not a challenge; the record reads as set at \"normal\"");
    }
    return best;
}

void WriteBest(engine::SettingsStore& store, int levelIndex, const char* part, const char* challengePart,
               const RaceRecord::Best& best)
{
    store.SetInt(RaceRecords::Key(levelIndex, part), best.hundredths);
    store.SetString(RaceRecords::Key(levelIndex, challengePart), PlayerSettings::Word(best.challenge));
}

// The comparison is strict, so an equal time leaves the older record and its challenge in place.
bool IsBetter(int hundredths, const std::optional<RaceRecord::Best>& record)
{
    return hundredths > 0 && hundredths <= RaceRecords::MAX_HUNDREDTHS &&
           (!record || hundredths < record->hundredths);
}

} // namespace

std::string RaceRecords::Key(int levelIndex, const char* part)
{
    std::string key(PREFIX);
    key += std::to_string(levelIndex);
    key += part;
    return key;
}

RaceRecord RaceRecords::Load(int levelIndex)
{
    return Load(*engine::Engine::Current().settings, levelIndex);
}

RaceRecord RaceRecords::Load(const engine::SettingsStore& store, int levelIndex)
{
    RaceRecord record;
    record.race = ReadBest(store, levelIndex, "_Race", "_RaceChallenge");
    record.lap = ReadBest(store, levelIndex, "_Lap", "_LapChallenge");
    return record;
}

RaceRecords::Outcome RaceRecords::Offer(int levelIndex, const std::vector<double>& lapTimes, int totalLaps,
                                        PlayerSettings::Challenge challenge)
{
    engine::SettingsStore& store = *engine::Engine::Current().settings;
    Outcome outcome;
    outcome.before = Load(store, levelIndex);
    outcome.after = outcome.before;
    if (lapTimes.empty()) {
        return outcome;
    }
    int bestLap = 0;
    for (double lap : lapTimes) {
        const int hundredths = ToHundredths(lap);
        bestLap = bestLap == 0 ? hundredths : std::min(bestLap, hundredths);
    }
    // The whole race rounded once, so that it is the sum of the measured laps to the hundredth.
    const int raceTime = ToHundredths(std::accumulate(lapTimes.begin(), lapTimes.end(), 0.0));
    engine::SettingsBatch batch(store);
    // A race cut short would have too small a total to compare, so it can set a lap record but no
    // race record.
    if (static_cast<int>(lapTimes.size()) >= totalLaps && IsBetter(raceTime, outcome.before.race)) {
        outcome.after.race = RaceRecord::Best{raceTime, challenge};
        outcome.isNewRace = true;
        WriteBest(store, levelIndex, "_Race", "_RaceChallenge", *outcome.after.race);
    }
    if (IsBetter(bestLap, outcome.before.lap)) {
        outcome.after.lap = RaceRecord::Best{bestLap, challenge};
        outcome.isNewLap = true;
        WriteBest(store, levelIndex, "_Lap", "_LapChallenge", *outcome.after.lap);
    }
    if (!batch.Commit()) {
        outcome.after = outcome.before; // not kept: the store still holds the old records
        outcome.isNewRace = outcome.isNewLap = false;
    }
    return outcome;
}

void RaceRecords::Forget(engine::SettingsStore& store)
{
    engine::SettingsBatch batch(store);
    std::vector<std::string> keys;
    // Keys are gathered first and deleted afterwards, so nothing is removed while the loop walks
    // the store's entries.
    for (const auto& entry : store.All()) {
        if (entry.first.rfind(PREFIX, 0) == 0) {
            keys.push_back(entry.first);
        }
    }
    for (const std::string& key : keys) {
        store.DeleteKey(key);
    }
}

int RaceRecords::ToHundredths(double seconds)
{
    if (!std::isfinite(seconds) || seconds <= 0.0) {
        return 0;
    }
    // Clamps to one above the maximum before narrowing to int: 65.432 s gives 6543, while eleven
    // hours gives 3600001, which stays out of range instead of passing for a ten-hour time.
    return static_cast<int>(
        std::min(std::llround(seconds * 100.0), static_cast<long long>(MAX_HUNDREDTHS) + 1));
}

std::string RaceRecords::Format(std::optional<int> hundredths)
{
    if (!hundredths) {
        return "--:--.--";
    }
    const int total = std::max(0, *hundredths);
    char text[32];
    // For 6543 this gives 6543 / 6000 = 1 minute, 65 % 60 = 5 seconds and 43 hundredths. Minutes
    // do not roll over into hours, so 360000 prints as "60:00.00".
    std::snprintf(text, sizeof text, "%d:%02d.%02d", total / 6000, total / 100 % 60, total % 100);
    return text;
}
