/*
 * Ties the race's clock to the pause panel: enabling the panel stops time, and resuming hides it
 * and sets normal speed again. Restart and home pass a target scene to RaceLeave instead.
 */
#include "game/race_ui/UI_PausePanel.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/menu/UI_SettingsPanel.h"
#include "game/race/RaceObjects.h"
#include "game/race_ui/RaceLeave.h"
#include "game/race_ui/RaceUI.h"

void UI_PausePanel::OnEnable()
{
    engine::Time::SetTimeScale(0.0);
}

void UI_PausePanel::ButtonResume()
{
    gameObject().SetActive(false);
    engine::Time::SetTimeScale(1.0);
    engine::Debug::Log("ShowpauseAd");
}

void UI_PausePanel::ButtonRestart()
{
    RaceLeave::ToScene(RaceLeave::FindRaceManager(), RaceLeave::CurrentScene());
}

void UI_PausePanel::ButtonHome()
{
    RaceLeave::ToScene(RaceLeave::FindRaceManager(), RaceLeave::HOME_SCENE);
}

void UI_PausePanel::ButtonSettings()
{
    // Any link of this chain may be null; the null is passed down and the button then does
    // nothing.
    engine::GameObject* ui = engine::GameObject::Find(RaceObjects::UI);
    RaceUI* hud = ui ? ui->GetComponent<RaceUI>() : nullptr;
    engine::GameObject* panel = hud ? hud->settingsPanel.Get() : nullptr;
    if (UI_SettingsPanel* settings = panel ? panel->GetComponent<UI_SettingsPanel>() : nullptr) {
        settings->Open();
    }
}
