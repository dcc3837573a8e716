/*
 * Writes the chosen level's index and three of its values to the settings store through one batch,
 * whose Commit result tells the caller whether the hand-off was kept.
 */
#include "game/data/RaceHandOff.h"

#include "engine/core/SettingsBatch.h"
#include "engine/core/SettingsStore.h"
#include "game/data/Level.h"
#include "game/data/ProfileKeys.h"

bool RaceHandOff::Store(int levelIndex, const Level& level)
{
    engine::SettingsBatch batch;
    engine::Settings::SetInt(ProfileKeys::LEVEL, levelIndex);
    engine::Settings::SetInt(ProfileKeys::TRACK_NUMBER, level.trackNumber);
    engine::Settings::SetInt(ProfileKeys::DIFFICULTY, level.difficulty);
    engine::Settings::SetInt(ProfileKeys::TOTAL_LAPS, level.totalLaps);
    return batch.Commit();
}
