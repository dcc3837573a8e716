/*
 * Gives a flat consolation whatever the level, and works out the finishing place from the race
 * controller.
 */
#include "game/race_ui/UI_LosePanel.h"

#include "game/race/RaceManager.h"
#include "game/race_ui/RaceLeave.h"

std::string UI_LosePanel::RewardText(const Level&) const
{
    return std::to_string(CONSOLATION);
}

std::string UI_LosePanel::PositionText(const RaceManager& manager) const
{
    // The opponents' count leaves the player out: third against five opponents reads "3/6".
    return std::to_string(manager.myCarEndPosition) + "/" + std::to_string(manager.totalOpponentCars + 1);
}

bool UI_LosePanel::Settle(const Level&, const RaceManager&)
{
    return Pay(CONSOLATION);
}

void UI_LosePanel::RestartLevel()
{
    RaceLeave::ToScene(Manager(), RaceLeave::CurrentScene());
}
