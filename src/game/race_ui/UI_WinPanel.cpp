#include "game/race_ui/UI_WinPanel.h"

#include "engine/core/Log.h"
#include "engine/core/SettingsStore.h"
#include "engine/ui/Graphics.h"
#include "game/data/GAME.h"
#include "game/data/GameData.h"
#include "game/data/ProfileKeys.h"
#include "game/race/RaceManager.h"
#include "game/race_ui/RaceLeave.h"
#include "game/race_ui/RaceUI.h"
#include "game/race_ui/ResultPanel.h"

void UI_WinPanel::OnEnable()
{
    raceUI = ResultPanel::FindRaceUI();
    UpdateDetails();
    if (buttonLeaderboard) {
        buttonLeaderboard->SetActive(false);
    }
}

void UI_WinPanel::UpdateDetails()
{
    if (!raceUI) {
        return;
    }
    const Level* level = ResultPanel::RaceLevel(*raceUI);
    if (!level) {
        return;
    }
    const RaceManager& manager = *raceUI->raceManager;
    const int levelCount = static_cast<int>(GameData::instance->levels.size());
    ResultPanel::SetText(textLevelTitle.Get(), level->title);
    ResultPanel::SetText(textReward.Get(), std::to_string(level->reward));
    ResultPanel::SetText(textPosition.Get(), "1/" + std::to_string(manager.totalOpponentCars + 1));
    ResultPanel::SetText(textTime.Get(), ResultPanel::HudTime(*raceUI));
    ResultPanel::ShowTrack(imageTrack.Get(), level->trackNumber);
    if (buttonNextLevel) {
        buttonNextLevel->SetActive(manager.levelID < levelCount - 1);
    }
    if (GAME::instance) {
        GAME::instance->UnlockLevel(manager.levelID + 1); // also past the last level
    }
    ResultPanel::Pay(level->reward);
}

void UI_WinPanel::NextLevel()
{
    RaceManager* manager = raceUI ? raceUI->raceManager.Get() : RaceLeave::FindRaceManager();
    const int next = manager ? manager->levelID + 1 : -1;
    const auto* levels = GameData::instance ? &GameData::instance->levels : nullptr;
    if (!levels || next < 1 || next >= static_cast<int>(levels->size())) {
        engine::Debug::LogError("There is no next level to race");
        return;
    }
    const Level& level = *(*levels)[next];
    engine::Settings::SetInt(ProfileKeys::LEVEL, next);
    engine::Settings::SetInt(ProfileKeys::TRACK_NUMBER, level.trackNumber);
    engine::Settings::SetInt(ProfileKeys::DIFFICULTY, level.difficulty);
    engine::Settings::SetInt(ProfileKeys::TOTAL_LAPS, level.totalLaps);
    RaceLeave::ToScene(manager, "Track" + std::to_string(level.trackNumber));
}

void UI_WinPanel::Home()
{
    RaceLeave::ToScene(raceUI ? raceUI->raceManager.Get() : RaceLeave::FindRaceManager(),
                       RaceLeave::HOME_SCENE);
}

void UI_WinPanel::ShowLeaderboard()
{
    ResultPanel::ShowLeaderboard();
}

void UI_WinPanel::FacebookShare()
{
    ResultPanel::ShareLink();
}
