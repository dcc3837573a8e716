#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Graphics.h"
#include "game/data/PlayerSettings.h"
#include "game/data/RaceRecords.h"

#include <string>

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
    engine::Weak<engine::Text> textCar;     // the car that will race: the profile's current car
    engine::Weak<engine::Text> textRecords; // the level's best race and best lap
    int currentLevel = 0; // browsing position in the level list; kept while the menu scene lasts

    void OnEnable() override;
    void Start() override;

    void NextLevel();
    void PreviousLevel();
    void ShowLevelDetails();

    // The name of the car that races, in capitals as car selection shows it.
    static std::string RacingCarName();
    // "最佳 1:23.45 · 普通" over "最快圈 0:41.02 · 困难", in the player's language.
    static std::string RecordsText(const RaceRecord& record);

private:
    void Refresh();
    int LevelCount() const;
    // The refusal sound when the level browsed to is locked.
    void SoundIfLocked() const;
};
