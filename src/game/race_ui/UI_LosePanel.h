#pragma once

#include "game/race_ui/ResultPanel.h"

// The lost panel. Each time it opens it shows the level, the consolation, the player's finishing
// place and the time, and pays the consolation into the stored coins; it unlocks nothing. From it the
// race is played again or the player goes home.
class UI_LosePanel : public engine::ComponentOf<UI_LosePanel, ResultPanel>
{
public:
    static constexpr int CONSOLATION = 50; // coins for a lost race

    void RestartLevel();

protected:
    std::string RewardText(const Level& level) const override;
    std::string PositionText(const RaceManager& manager) const override;
    bool Settle(const Level& level, const RaceManager& manager) override;
};
