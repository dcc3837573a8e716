#include "game/race_ui/UI_WinPanel.h"

#include "engine/core/Log.h"
#include "game/data/GAME.h"
#include "game/data/GameData.h"
#include "game/data/RaceHandOff.h"
#include "game/data/RaceScene.h"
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

bool UI_WinPanel::Settle(const Level& level, const RaceManager& manager)
{
    const int levelCount = static_cast<int>(GameData::instance->levels.size());
    if (buttonNextLevel) {
        buttonNextLevel->SetActive(manager.levelID < levelCount - 1);
    }
    GAME* profile = GAME::instance.Get();
    if (!profile) {
        return Pay(level.reward); // says that there is no profile to pay
    }
    // The unlock and the payout are one commit.
    return profile->ChangeProfile([&] {
        profile->UnlockLevel(manager.levelID + 1); // also past the last level
        Pay(level.reward);
    });
}

void UI_WinPanel::NextLevel()
{
    RaceManager* manager = Manager();
    const int next = manager ? manager->levelID + 1 : -1;
    const auto* levels = GameData::instance ? &GameData::instance->levels : nullptr;
    if (!levels || next < 1 || next >= static_cast<int>(levels->size())) {
        engine::Debug::LogError("There is no next level to race");
        return;
    }
    const Level& level = *(*levels)[next];
    if (!RaceHandOff::Store(next, level)) {
        return; // the race would read the level handed over before; the store has said why
    }
    RaceLeave::ToScene(manager, RaceScene::Name(level.trackNumber));
}
