/*
 * Works out ladder progress by scanning the stored unlock flags.
 */
#include "game/data/LadderProgress.h"

#include "engine/core/SettingsStore.h"
#include "game/data/ProfileKeys.h"

LadderProgress LadderProgress::Read(int levelCount)
{
    LadderProgress progress;
    for (int index = 0; index < levelCount; ++index) {
        if (engine::Settings::GetInt(ProfileKeys::LevelUnlocked(index), 0) == 1) {
            progress.furthestUnlocked = index;
        }
        // For the last of 50 levels this reads flag 50, which belongs to no level.
        if (engine::Settings::GetInt(ProfileKeys::LevelUnlocked(index + 1), 0) == 1) {
            ++progress.levelsWon;
        }
    }
    return progress;
}
