#include "game/race_ui/UI_PausePanel.h"

#include "engine/Engine.h"
#include "game/race_ui/RaceLeave.h"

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
