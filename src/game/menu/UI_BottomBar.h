#pragma once

#include "engine/core/Picture.h"
#include "engine/scene/Component.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"

#include <memory>

// The bottom bar (panel "PANEL_BOTTOM"), visible for the whole menu scene: the Race button walks from
// the main panel through car selection and level selection into a race, Back walks the same way down,
// and Sound toggles the sound setting. Car and level selection show and hide its Buy and Race buttons.
class UI_BottomBar : public engine::ComponentOf<UI_BottomBar>
{
public:
    std::shared_ptr<engine::Picture> spriteSoundOn;
    std::shared_ptr<engine::Picture> spriteSoundOff;
    engine::Weak<engine::Button> buttonSound;
    engine::Weak<engine::Button> buttonRate;
    engine::Weak<engine::Button> buttonLeaderboard;
    engine::Weak<engine::Button> buttonMoreGames;
    engine::Weak<engine::Button> buttonBuyCar; // runs the car purchase of car selection
    engine::Weak<engine::Button> buttonBack;
    engine::Weak<engine::Button> buttonRace;
    engine::Weak<engine::Text> textCarPrice; // on the Buy button

    void Start() override;

    void Button_Race_Clicked();
    void Button_Back_Clicked();
    void Button_Sound_Clicked();
    void Button_Leaderboard_Clicked();
    void Button_Rate_Clicked() {}
    void Button_MoreGames_Clicked() {}

    void HideButtons();
    void ShowButtons();
    void ShowBuyButton(int price);
    void HideBuyButton();
    void ShowRaceButton();
    void HideRaceButton();
    void UpdateButtons();

private:
    void StartRace();
    static void SetShown(const engine::Weak<engine::Button>& button, bool isShown);
};
