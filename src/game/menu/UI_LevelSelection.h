#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Graphics.h"

// Level selection ("PANEL_LEVELSELECTION"): browses the catalogue's levels with their track picture,
// title, reward, difficulty, laps and opponents. Showing an unlocked level stores it at once as the
// race hand-off; a locked level hides the Race button and stores nothing.
class UI_LevelSelection : public engine::ComponentOf<UI_LevelSelection>
{
public:
    static constexpr float DIFFICULTY_SCALE = 20.0f; // a full bar

    engine::Weak<engine::GameObject> imageLocked;
    engine::Weak<engine::Image> imageTrack;
    engine::Weak<engine::Text> textTitle;
    engine::Weak<engine::Text> textReward;
    engine::Weak<engine::Image> imageDifficultyBar;
    engine::Weak<engine::Text> textOpponents;
    engine::Weak<engine::Text> textTotalLaps;
    int currentLevel = 0; // browsing position in the level list; kept while the menu scene lasts

    void OnEnable() override;
    void Start() override;

    void NextLevel();
    void PreviousLevel();
    void ShowLevelDetails();

private:
    void Refresh();
    int LevelCount() const;
    // The refusal sound when the level browsed to is locked.
    void SoundIfLocked() const;
};
