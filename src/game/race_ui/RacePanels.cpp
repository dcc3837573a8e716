#include "game/race_ui/RaceUI.h"

#include "engine/Engine.h"
#include "game/race/RaceManager.h"
#include "game/race_ui/RaceLeave.h"
#include "game/services/HostActivityBridge.h"

void RaceUI::ShowPausePanel()
{
    if (pausePanel) {
        pausePanel->SetActive(true); // its UI_PausePanel freezes the time scale as it wakes
    }
    engine::Time::SetTimeScale(0.0);
    engine::Debug::Log("暂停插屏");
    HostActivityBridge::Call("OnPanelCha");
}

void RaceUI::HidePausePanel()
{
    engine::Time::SetTimeScale(1.0);
    if (pausePanel) {
        pausePanel->SetActive(false);
    }
    engine::Debug::Log("ShowpauseAd");
    engine::Debug::Log("ShowpauseAd");
}

// The won panel fills in the result and pays as it wakes, before the host hears of it; a failed host
// call ends the step and loses only the log line after it.
void RaceUI::ShowWonPanel()
{
    StopRoutine("UpdateTimer");
    if (wonPanel) {
        wonPanel->SetActive(true);
    }
    if (lostPanel) {
        lostPanel->SetActive(false);
    }
    PlayCue(WON_SOUND);
    if (!HostActivityBridge::Call("OnPanelCha")) {
        return;
    }
    engine::Debug::Log("ShowWOnAd");
}

void RaceUI::ShowLostPanel()
{
    StopRoutine("UpdateTimer");
    if (wonPanel) {
        wonPanel->SetActive(false);
    }
    if (lostPanel) {
        lostPanel->SetActive(true);
    }
    PlayCue(LOST_SOUND);
    if (!HostActivityBridge::Call("OnPanelCha")) {
        return;
    }
    engine::Debug::Log("ShowLostAd");
}

void RaceUI::HideWonLostPanel()
{
    if (wonPanel) {
        wonPanel->SetActive(false);
    }
    if (lostPanel) {
        lostPanel->SetActive(false);
    }
}

void RaceUI::ButtonNextLevel()
{
    const int next = RaceLeave::CurrentScene() + 1;
    const bool isLast = next >= engine::Engine::Current().scenes.SceneCount();
    RaceLeave::ToScene(raceManager.Get(), isLast ? RaceLeave::HOME_SCENE : next);
}

void RaceUI::ButtonRestartLevel()
{
    RaceLeave::ToScene(raceManager.Get(), RaceLeave::CurrentScene());
}

void RaceUI::ButtonMainMenu()
{
    RaceLeave::ToScene(raceManager.Get(), RaceLeave::HOME_SCENE);
}
