/*
 * Turns presses on the bar into panel changes through UIManager and switches the bar's own buttons
 * on and off. What Race does depends on the open panel, so repeated presses lead step by step to
 * StartRace. Other panels call the show and hide methods to fit the bar to themselves; these go
 * through SetShown, which ignores a button that is not set.
 */
#include "game/menu/UI_BottomBar.h"

#include "engine/Engine.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/SettingsStore.h"
#include "game/data/GAME.h"
#include "game/data/ProfileKeys.h"
#include "game/data/RaceScene.h"
#include "game/data/SceneNames.h"
#include "game/menu/UIManager.h"
#include "game/services/HostActivityBridge.h"
#include "game/services/LoadName.h"
#include "game/services/SocialManager.h"

void UI_BottomBar::Start()
{
    UpdateButtons();
    SetShown(buttonLeaderboard, false);
}

void UI_BottomBar::Button_Race_Clicked()
{
    UIManager* navigation = UIManager::instance.Get();
    if (!navigation) {
        engine::Debug::LogError("The Race button has no menu navigation");
        return;
    }
    switch (navigation->GetCurrentPanel()) {
    case UIManager::PANELNAME::PANEL_LEVELSELECTION:
        // The race starts directly, without the host call the other two cases make.
        StartRace();
        return;
    case UIManager::PANELNAME::PANEL_CARSELECTION:
        navigation->OpenPanel(UIManager::PANELNAME::PANEL_LEVELSELECTION, false);
        engine::Debug::Log("插屏");
        HostActivityBridge::Call("ChaPing");
        return;
    // Any other panel, the main one included, leads to car selection first.
    default:
        navigation->OpenPanel(UIManager::PANELNAME::PANEL_CARSELECTION, false);
        engine::Debug::Log("插屏2");
        HostActivityBridge::Call("ChaPing");
        return;
    }
}

void UI_BottomBar::StartRace()
{
    engine::Debug::Log("加载场景");
    // The track is taken from the settings store, not from the level panel, and falls back to 0
    // when none is stored.
    const int trackNumber = engine::Settings::GetInt(ProfileKeys::TRACK_NUMBER, 0);
    // The scene loaded next is the loading scene, so the race scene's name has to be left here
    // beforehand.
    LoadName::LoadNameing = RaceScene::Name(trackNumber);
    engine::Engine::Current().scenes.LoadScene(SceneNames::LOADING);
}

void UI_BottomBar::Button_Back_Clicked()
{
    UIManager* navigation = UIManager::instance.Get();
    if (!navigation) {
        engine::Debug::LogError("The Back button has no menu navigation");
        return;
    }
    navigation->BackButtonClicked();
    // Read after the navigation has stepped back, so this is the panel arrived at, not the one
    // left.
    const UIManager::PANELNAME current = navigation->GetCurrentPanel();
    if (current == UIManager::PANELNAME::PANEL_MAIN) {
        ShowButtons();
        HideBuyButton();
    } else if (current == UIManager::PANELNAME::PANEL_CARSELECTION) {
        // Level selection hides the Race button on a locked level, so it has to be brought back
        // here.
        ShowRaceButton();
    }
}

void UI_BottomBar::Button_Sound_Clicked()
{
    GAME* profile = GAME::instance.Get();
    if (!profile) {
        engine::Debug::LogError("The Sound button has no profile");
        return;
    }
    // The setting is flipped before UpdateButtons runs, because that method picks the picture from
    // the profile.
    profile->UpdateSound(!profile->user.isSoundEnabled);
    UpdateButtons();
}

void UI_BottomBar::Button_Leaderboard_Clicked()
{
    if (SocialManager* social = SocialManager::instance.Get()) {
        social->ShowLeaderboard();
    } else {
        engine::Debug::LogError("No social service for the leaderboard");
    }
}

void UI_BottomBar::SetShown(const engine::Weak<engine::Button>& button, bool isShown)
{
    if (engine::Button* control = button.Get()) {
        control->gameObject().SetActive(isShown);
    }
}

// The bar's state for panels below the main one: Back appears and the others listed here go. Buy
// and Race are left alone, as they have their own methods.
void UI_BottomBar::HideButtons()
{
    SetShown(buttonBack, true);
    SetShown(buttonSound, false);
    SetShown(buttonRate, false);
    SetShown(buttonMoreGames, false);
    SetShown(buttonLeaderboard, false);
}

void UI_BottomBar::ShowButtons()
{
    SetShown(buttonBack, false);
    SetShown(buttonSound, true);
}

void UI_BottomBar::ShowBuyButton(int price)
{
    SetShown(buttonBuyCar, true);
    if (engine::Text* label = textCarPrice.Get()) {
        label->text = engine::FormatN0(price);
    }
}

void UI_BottomBar::HideBuyButton()
{
    SetShown(buttonBuyCar, false);
}

void UI_BottomBar::ShowRaceButton()
{
    SetShown(buttonRace, true);
}

void UI_BottomBar::HideRaceButton()
{
    SetShown(buttonRace, false);
}

// Without a sound button, its image or a profile, the picture stays as it was.
void UI_BottomBar::UpdateButtons()
{
    engine::Button* sound = buttonSound.Get();
    engine::Image* image = sound ? sound->GetComponent<engine::Image>() : nullptr;
    const GAME* profile = GAME::instance.Get();
    if (!image || !profile) {
        return;
    }
    image->picture = profile->user.isSoundEnabled ? spriteSoundOn : spriteSoundOff;
}
