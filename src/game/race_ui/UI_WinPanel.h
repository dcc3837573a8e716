#pragma once

#include "game/race_ui/ResultPanel.h"

// The won panel. Each time it opens it shows the level, the reward, the place and the time, unlocks
// the next level and pays the level's reward into the stored coins. From it the player goes on to the
// next level or home.
class UI_WinPanel : public engine::ComponentOf<UI_WinPanel, ResultPanel>
{
public:
    engine::Weak<engine::GameObject> buttonNextLevel; // shown only when a next level exists

    // Hands the next level to its race scene through the store and loads that scene.
    void NextLevel();
    void FacebookShare() { ShareLink(); }

protected:
    std::string RewardText(const Level& level) const override;
    std::string PositionText(const RaceManager& manager) const override;
    bool Settle(const Level& level, const RaceManager& manager) override;
};
