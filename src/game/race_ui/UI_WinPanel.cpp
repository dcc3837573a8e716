/*
 * Supplies the won panel's share of the result: the level's own reward, first place, the unlocking
 * and the pay, and the step to the next level.
 */
#include "game/race_ui/UI_WinPanel.h"

#include "engine/core/Log.h"
#include "engine/core/SettingsStore.h"
#include "game/data/GAME.h"
#include "game/data/GameData.h"
#include "game/data/ProfileKeys.h"
#include "game/race/RaceManager.h"
#include "game/race_ui/RaceLeave.h"

std::string UI_WinPanel::RewardText(const Level& level) const
{
    return std::to_string(level.reward);
}

std::string UI_WinPanel::PositionText(const RaceManager& manager) const
{
    // The panel is opened for a player who finished first, so the place is fixed.
    return "1/" + std::to_string(manager.totalOpponentCars + 1);
}

void UI_WinPanel::Settle(const Level& level, const RaceManager& manager)
{
    // GameData::instance is set here, since RaceLevel returns no level without it.
    const int levelCount = static_cast<int>(GameData::instance->levels.size());
    if (buttonNextLevel) {
        // With 10 levels the button shows up to index 8 and is hidden at 9.
        buttonNextLevel->SetActive(manager.levelID < levelCount - 1);
    }
    if (GAME::instance) {
        GAME::instance->UnlockLevel(manager.levelID + 1); // also past the last level
    }
    Pay(level.reward);
}

void UI_WinPanel::NextLevel()
{
    RaceManager* manager = Manager();
    // Without a controller next is -1, which the range check refuses along with an index past the
    // last level.
    const int next = manager ? manager->levelID + 1 : -1;
    const auto* levels = GameData::instance ? &GameData::instance->levels : nullptr;
    if (!levels || next < 1 || next >= static_cast<int>(levels->size())) {
        engine::Debug::LogError("There is no next level to race");
        return;
    }
    const Level& level = *(*levels)[next];
    // Stored before the scene is asked for, because the load is immediate and the new race reads
    // its level as it starts.
    engine::Settings::SetInt(ProfileKeys::LEVEL, next);
    engine::Settings::SetInt(ProfileKeys::TRACK_NUMBER, level.trackNumber);
    engine::Settings::SetInt(ProfileKeys::DIFFICULTY, level.difficulty);
    engine::Settings::SetInt(ProfileKeys::TOTAL_LAPS, level.totalLaps);
    RaceLeave::ToScene(manager, "Track" + std::to_string(level.trackNumber));
}
