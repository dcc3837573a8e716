#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
} // namespace engine

class RaceUI;

// The won panel. Each time it opens it shows the level, the reward, the place and the time, unlocks
// the next level and pays the level's reward into the stored coins. From it the player goes on to the
// next level or home. It reads the race through the HUD on the object "RaceUI".
class UI_WinPanel : public engine::ComponentOf<UI_WinPanel>
{
public:
    engine::Weak<RaceUI> raceUI; // refilled each time the panel opens
    engine::Weak<engine::Image> imageTrack;
    engine::Weak<engine::Text> textLevelTitle;
    engine::Weak<engine::Text> textReward;
    engine::Weak<engine::Text> textPosition;
    engine::Weak<engine::Text> textTime;
    engine::Weak<engine::GameObject> buttonNextLevel;   // shown only when a next level exists
    engine::Weak<engine::GameObject> buttonLeaderboard; // hidden whenever the panel opens

    void OnEnable() override;

    void UpdateDetails();
    // Hands the next level to its race scene through the store and loads that scene.
    void NextLevel();
    void Home();
    void ShowLeaderboard();
    void FacebookShare();
};
