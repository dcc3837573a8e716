#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
} // namespace engine

class RaceUI;

// The lost panel. Each time it opens it shows the level, the consolation, the player's finishing
// place and the time, and pays the consolation into the stored coins; it unlocks nothing. From it the
// race is played again or the player goes home.
class UI_LosePanel : public engine::ComponentOf<UI_LosePanel>
{
public:
    static constexpr int CONSOLATION = 50; // coins for a lost race

    engine::Weak<RaceUI> raceUI; // refilled each time the panel opens
    engine::Weak<engine::Image> imageTrack;
    engine::Weak<engine::Text> textLevelTitle;
    engine::Weak<engine::Text> textReward;
    engine::Weak<engine::Text> textPosition;
    engine::Weak<engine::Text> textTime;
    engine::Weak<engine::GameObject> buttonLeaderboard; // hidden whenever the panel opens

    void OnEnable() override;

    void UpdateDetails();
    void RestartLevel();
    void Home();
    void ShowLeaderboard();
};
