#include "game/race_ui/RaceUI.h"

#include "game/data/RaceRecords.h"
#include "game/race/RaceCarScript.h"

#include "engine/core/Log.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "game/data/Car.h"
#include "game/race/RaceManager.h"
#include "game/race/RaceObjects.h"
#include "game/services/GameText.h"
#include "game/services/SFXManager.h"

#include <fmt/format.h>

void RaceUI::Start()
{
    if (engine::GameObject* object = engine::GameObject::Find(RaceObjects::MANAGER)) {
        raceManager = object->GetComponent<RaceManager>();
    }
    // The race controller is set up before the HUD starts: its counts replace the layout's blanks at once.
    if (raceManager && raceManager->IsRaceSetUp()) {
        RefreshTexts();
    }
    StartRoutine("UpdateTimer", &RaceUI::UpdateTimer, 0.0f);
    StartRoutine("UpdateRace", &RaceUI::UpdateRace);
    StartRoutine("SwitchLights", &RaceUI::SwitchLights);
    StartRoutine("UpdateNOS", &RaceUI::UpdateNOS);
}

engine::Routine RaceUI::SwitchLights()
{
    co_await engine::WaitForSeconds(LIGHT_PERIOD);
    if (i < LIGHT_COUNT) {
        if (i < static_cast<int>(lights.size()) && lights[i]) {
            lights[i]->SetActive(true);
        }
        PlayCue(LIGHT_SOUND);
        ++i;
        StartRoutine("SwitchLights", &RaceUI::SwitchLights);
        co_return;
    }
    if (startLights) {
        startLights->SetActive(false);
    }
    if (raceManager) {
        raceManager->EnableAllCars();
    }
    PlayCue(GO_SOUND);
}

void RaceUI::PlayCue(const char* name)
{
    if (SFXManager::instance) {
        SFXManager::instance->PlaySound(name);
    }
}

engine::Routine RaceUI::UpdateTimer(float delay)
{
    co_await engine::WaitForSeconds(delay);
    ++timer;
    // The name must stay the same on every pass: the end panels stop the clock by it.
    StartRoutine("UpdateTimer", &RaceUI::UpdateTimer, static_cast<float>(CLOCK_PERIOD));
}

engine::Routine RaceUI::UpdateRace()
{
    co_await engine::WaitForSeconds(TEXT_PERIOD);
    RefreshTexts();
    StartRoutine("UpdateRace", &RaceUI::UpdateRace);
}

void RaceUI::RefreshTexts()
{
    if (RaceManager* manager = raceManager.Get()) {
        const int cars = manager->totalOpponentCars + 1;
        // Once the player's car is home the HUD keeps its finishing place and its last lap: the lap
        // states are cleared at the finish, and standings counted afresh from them would rank the held
        // car by what the others do next.
        const int finished = manager->PlayerFinishPlace();
        if (textPosition) {
            const int place = finished > 0 ? finished : manager->currentPosition;
            textPosition->text = std::to_string(place) + "/" + std::to_string(cars);
        }
        if (textCurrentLap && manager->myCar) {
            const int lap = finished > 0 ? manager->totalLaps : manager->myCar->currentLap + 1;
            textCurrentLap->text = std::to_string(lap) + "/" + std::to_string(manager->totalLaps);
        }
        RefreshLapTimes(*manager);
    }
    timerFormatted = FormatClock(timer);
    if (textTimer) {
        textTimer->text = timerFormatted;
    }
}

// The lap under way to the hundredth, and the best lap: the level's record or this race's best lap.
void RaceUI::RefreshLapTimes(const RaceManager& manager)
{
    if (!manager.IsRaceSetUp()) {
        return;
    }
    if (!isRecordRead) {
        const RaceRecord record = RaceRecords::Load(manager.levelID);
        recordLap = record.lap ? std::optional<int>(record.lap->hundredths) : std::nullopt;
        isRecordRead = true;
    }
    const engine::GameObject* car = manager.playerCarObject.Get();
    const RaceCarScript* tracker = car ? car->GetComponent<RaceCarScript>() : nullptr;
    if (!tracker) {
        return;
    }
    std::optional<int> best = recordLap;
    for (double lap : tracker->LapTimes()) {
        const int hundredths = RaceRecords::ToHundredths(lap);
        best = best ? std::min(*best, hundredths) : hundredths;
    }
    if (textBestLap) {
        textBestLap->text = Tr("最快圈") + " " + RaceRecords::Format(best);
    }
    const std::optional<double> running = tracker->CurrentLapSeconds();
    if (textLapTime && manager.PlayerFinishPlace() == 0) {
        textLapTime->text =
            Tr("本圈") + " " + RaceRecords::Format(running ? RaceRecords::ToHundredths(*running) : 0);
    }
}

engine::Routine RaceUI::UpdateNOS()
{
    co_await engine::WaitForSeconds(NOS_PERIOD);
    // In other states the charge stands still, but the routine goes on and picks up again when the
    // race runs.
    if (raceManager && raceManager->currentGameState == RaceManager::GameState::RUNNING) {
        StepNOS();
    }
    StartRoutine("UpdateNOS", &RaceUI::UpdateNOS);
}

void RaceUI::ShowGhostGap(const std::string& text, bool isBehind)
{
    if (engine::Text* gap = textGhostGap.Get()) {
        gap->text = text;
        // Red behind the record race, green ahead of it.
        gap->color = isBehind ? glm::vec4(1.0f, 0.45f, 0.38f, 1.0f) : glm::vec4(0.45f, 0.95f, 0.52f, 1.0f);
    }
}

void RaceUI::StepNOS()
{
    // At 20 steps a second a charge of 1 burns for about 5 s and takes about 50 s to build up from
    // empty. Charge above 1 counts as well: 1.5 burns for about 7.5 s.
    if (isNOSOn) {
        nosValue -= NOS_DRAIN;
        if (nosValue <= 0.0f) {
            NOSOff();
        }
    } else {
        nosValue += NOS_CHARGE;
    }
    // Outside 0..1 the gauge keeps its last fill: full above 1, nearly empty just below 0.
    if (nosValue >= 0.0f && nosValue <= 1.0f && imageNOS) {
        imageNOS->fillAmount = nosValue;
    }
}

void RaceUI::NOSOn()
{
    // From empty it takes about 100 idle steps, or 5 s, to get here; a charge of exactly the
    // threshold is refused.
    if (!(nosValue > NOS_THRESHOLD)) {
        return;
    }
    isNOSOn = true;
    if (buttonNOS) {
        buttonNOS->gameObject().SetActive(false);
    }
    if (raceManager) {
        raceManager->NOSOn();
    }
    if (SFXManager::instance) {
        SFXManager::instance->PlaySound("nos");
    } else {
        engine::Debug::LogError("No sound player: the sound nos is not played");
    }
}

void RaceUI::NOSOff()
{
    isNOSOn = false;
    if (buttonNOS) {
        buttonNOS->gameObject().SetActive(true);
    }
    if (raceManager) {
        raceManager->NOSOff();
    }
}

void RaceUI::ChangeCamera()
{
    if (raceManager) {
        raceManager->ChangeCamera();
    }
}

void RaceUI::ResetCar()
{
    if (raceManager) {
        raceManager->ResetCar();
    }
}

void RaceUI::UpdateBestLap(int time)
{
    // The first time is taken as it is, later ones only if shorter: 80, 75, 78 leaves 75.
    if (bestLap == -1 || time < bestLap) {
        bestLap = time;
    }
}

std::string RaceUI::GetTimeString(int t)
{
    return fmt::format("{}:{:02}", t / 60, t % 60);
}

// A race clock that wrapped back to 00:00 after an hour would read as a plainly wrong time, so the
// minutes are the total, not the minutes past the hour.
std::string RaceUI::FormatClock(int seconds)
{
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}
