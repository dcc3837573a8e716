#include "engine/core/EngineCore.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsVersion.h"
#include "engine/vehicle/VehicleController.h"
#include "game/data/GAME.h"
#include "game/data/GameData.h"
#include "game/data/PlayerSettings.h"
#include "game/data/RaceRecords.h"
#include "game/data/ReplayDesk.h"
#include "game/data/ReplayShelf.h"
#include "game/race/GhostCar.h"
#include "game/race/RaceCarScript.h"
#include "game/race/RaceManager.h"

#include <numeric>

// The race of a cued replay: its values instead of the stored hand-off and the player's car, and the
// random generator where it stood, so the grid draws what it drew.
bool RaceManager::BeginPlayback()
{
    playback = ReplayDesk::Get().TakeCue();
    if (!playback) {
        return false;
    }
    const auto& levels = GameData::instance->levels;
    if (playback->levelIndex >= 0 && playback->levelIndex < static_cast<int>(levels.size())) {
        levelID = playback->levelIndex;
    } else {
        engine::Debug::LogError("The replay's level " + std::to_string(playback->levelIndex) +
                                " is not on the ladder; it runs as level 0");
        levelID = 0;
    }
    totalLaps = playback->totalLaps;
    trackNumber = playback->trackNumber;
    difficulty = playback->difficulty;
    totalOpponentCars = playback->opponentCars;
    currentCar = playback->carId;
    const int kept = playback->challenge;
    challenge = kept >= static_cast<int>(PlayerSettings::Challenge::EASY) &&
                        kept <= static_cast<int>(PlayerSettings::Challenge::HARD)
                    ? static_cast<PlayerSettings::Challenge>(kept)
                    : PlayerSettings::Challenge::NORMAL;
    engine::EngineCore::Current().random.Restore(playback->random);
    return true;
}

void RaceManager::BeginRecording()
{
    recording = Replay();
    recording.physicsVersion = engine::PhysicsVersion::Current();
    recording.random = engine::EngineCore::Current().random.Now();
    recording.levelIndex = levelID;
    recording.totalLaps = totalLaps;
    recording.trackNumber = trackNumber;
    recording.difficulty = difficulty;
    recording.opponentCars = totalOpponentCars;
    recording.carId = currentCar;
    recording.avatarId = GAME::instance ? GAME::instance->user.currentAvatarId : 0;
    recording.challenge = static_cast<int>(challenge);
    recording.steps.reserve(4096);
}

// At the start of each fixed step: in a replay, the step's inputs go onto the player's car (and a
// reset asked in it puts the car back, as the reset did between the two steps); in a race, where the
// player's car stands and which waypoint it took last.
void RaceManager::StepTape()
{
    engine::VehicleController* controller = myCarController.Get();
    if (playback) {
        if (!controller) {
            return;
        }
        const std::size_t step = static_cast<std::size_t>(raceStep);
        controller->input = step < playback->steps.size() ? playback->steps[step] : engine::VehicleInput();
        controller->steerRateScale = steeringSensitivity;
        if (raceStep == playback->releaseStep) {
            EnableAllCars();
        }
        if (controller->input.isResetAsked) {
            PutCarBackOnRoad();
        }
        if (controller->input.isCameraAsked) {
            NextCameraPreset();
        }
        return;
    }
    if (isTapeEnded) {
        return;
    }
    const engine::GameObject* car = playerCarObject.Get();
    if (car && raceStep % Replay::POSE_PERIOD_STEPS == 0) {
        recording.poses.push_back({car->transform().Position(), car->transform().Rotation()});
    }
    if (myCar && (myCar->currentLap != lastLapSeen || myCar->currentWaypoint != lastWaypointSeen)) {
        lastLapSeen = myCar->currentLap;
        lastWaypointSeen = myCar->currentWaypoint;
        recording.crossings.push_back({lastLapSeen, lastWaypointSeen, raceStep});
    }
}

// After the race has had its say on the nitro: the input record of this step is whole.
void RaceManager::RecordStep()
{
    if (playback || isTapeEnded) {
        return;
    }
    const engine::VehicleController* controller = myCarController.Get();
    recording.steps.push_back(controller ? controller->input : engine::VehicleInput());
}

// The player has finished: the race is kept, once.
void RaceManager::EndTape()
{
    if (playback || isTapeEnded) {
        return;
    }
    isTapeEnded = true;
    recording.place = PlayerFinishPlace();
    const engine::GameObject* car = playerCarObject.Get();
    const RaceCarScript* tracker = car ? car->GetComponent<RaceCarScript>() : nullptr;
    if (tracker && static_cast<int>(tracker->LapTimes().size()) >= totalLaps && totalLaps > 0) {
        const std::vector<double>& laps = tracker->LapTimes();
        recording.raceHundredths = RaceRecords::ToHundredths(std::accumulate(laps.begin(), laps.end(), 0.0));
    }
    ReplayShelf::ForCurrentStore().KeepFinished(recording);
}

void RaceManager::AddGhost()
{
    std::optional<Replay> record = ReplayShelf::ForCurrentStore().LoadRecord(levelID);
    if (!record) {
        return;
    }
    const std::string time = RaceRecords::Format(record->raceHundredths);
    if (GhostCar::Add(*this, std::move(*record))) {
        engine::Debug::Log("The ghost drives the record race of level " + std::to_string(levelID) + " (" +
                           time + ")");
    }
}
