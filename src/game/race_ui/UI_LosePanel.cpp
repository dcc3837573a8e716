#include "game/race_ui/UI_LosePanel.h"

#include "engine/ui/Graphics.h"
#include "game/data/Level.h"
#include "game/race/RaceManager.h"
#include "game/race_ui/RaceLeave.h"
#include "game/race_ui/RaceUI.h"
#include "game/race_ui/ResultPanel.h"

void UI_LosePanel::OnEnable()
{
    raceUI = ResultPanel::FindRaceUI();
    UpdateDetails();
    if (buttonLeaderboard) {
        buttonLeaderboard->SetActive(false);
    }
}

void UI_LosePanel::UpdateDetails()
{
    if (!raceUI) {
        return;
    }
    const Level* level = ResultPanel::RaceLevel(*raceUI);
    if (!level) {
        return;
    }
    const RaceManager& manager = *raceUI->raceManager;
    ResultPanel::SetText(textLevelTitle.Get(), level->title);
    ResultPanel::SetText(textReward.Get(), std::to_string(CONSOLATION));
    ResultPanel::SetText(textPosition.Get(), std::to_string(manager.myCarEndPosition) + "/" +
                                                 std::to_string(manager.totalOpponentCars + 1));
    ResultPanel::SetText(textTime.Get(), ResultPanel::HudTime(*raceUI));
    ResultPanel::ShowTrack(imageTrack.Get(), level->trackNumber);
    ResultPanel::Pay(CONSOLATION);
}

void UI_LosePanel::RestartLevel()
{
    RaceLeave::ToScene(raceUI ? raceUI->raceManager.Get() : RaceLeave::FindRaceManager(),
                       RaceLeave::CurrentScene());
}

void UI_LosePanel::Home()
{
    RaceLeave::ToScene(raceUI ? raceUI->raceManager.Get() : RaceLeave::FindRaceManager(),
                       RaceLeave::HOME_SCENE);
}

void UI_LosePanel::ShowLeaderboard()
{
    ResultPanel::ShowLeaderboard();
}
