#include "game/race/RaceManager.h"

#include "engine/core/EngineCore.h"
#include "engine/core/Log.h"
#include "engine/core/SettingsStore.h"
#include "engine/render/ChaseCamera.h"
#include "engine/vehicle/AiPath.h"
#include "engine/vehicle/VehicleController.h"
#include "game/data/GAME.h"
#include "game/data/GameData.h"
#include "game/data/PlayerSettings.h"
#include "game/data/ProfileKeys.h"
#include "game/race/OpponentPace.h"
#include "game/race/RaceHud.h"
#include "game/race/RaceLoader.h"
#include "game/race/RaceObjects.h"

namespace {

constexpr int DEFAULT_LEVEL = 2;
constexpr int DEFAULT_LAPS = 2;
constexpr const char* REQUIRED_OBJECTS[] = {RaceObjects::MANAGER, RaceObjects::UI, RaceObjects::CAMERA,
                                            RaceObjects::START_POSITIONS, RaceObjects::WAYPOINTS};

engine::VehicleController* ControllerOf(const Car& car)
{
    engine::GameObject* object = car.thisCarObject.Get();
    // A record can outlast its car's object, so callers must expect null.
    return object ? object->GetComponent<engine::VehicleController>() : nullptr;
}

} // namespace

void RaceManager::Start()
{
    if (!FindRequiredObjects()) {
        return;
    }
    // The race's fixed steps begin on a whole step, whatever ran before it: the cars' own parts start on
    // the next frame, and how many steps come before that would otherwise depend on what the frames
    // before the race were, so the same race (a replay of it too) would not run the same in every run.
    engine::EngineCore::Current().time.fixedAccumulatorTicks = 0;
    if (!BeginPlayback()) {
        GetCurrentRaceValues();
        BeginRecording();
    }
    CreateCarsAccordingToDifficulty();
    PopulateStartPositions();
    CreateUserCar();
    CreateAICars();
    SetCamera();
    StartRoutine("UpdatePositionsThread", &RaceManager::UpdatePositionsThread, 0.0f);
    myCar = nullptr;
    for (Car* car : raceCars) {
        if (car->carType == Car::UserType::PLAYER) {
            myCar = car;
            break;
        }
    }
    raceUI = engine::GameObject::Find(RaceObjects::UI)->GetComponent<RaceHud>();
    rccCamera = engine::GameObject::Find(RaceObjects::CAMERA)->GetComponent<engine::ChaseCamera>();
    waypoints.clear();
    const engine::Transform& container = engine::GameObject::Find(RaceObjects::WAYPOINTS)->transform();
    for (int i = 0; i < container.ChildCount(); ++i) {
        waypoints.emplace_back(&container.GetChild(i).gameObject());
    }
    SetDefaultCamera();
    if (const engine::GameObject* line = engine::GameObject::Find(engine::AiPath::OBJECT_NAME)) {
        if (const auto* path = line->GetComponent<engine::AiPath>()) {
            pack.Begin(raceCars, *path, opponent_pace::CatchUpFor(challenge));
        }
    }
    const PlayerSettings settings = PlayerSettings::Load();
    const int sensitivity = playback ? playback->steeringSensitivity : settings.steeringSensitivity;
    steeringSensitivity = static_cast<float>(sensitivity) / 100.0f;
    recording.steeringSensitivity = sensitivity;
    isSetUp = myCar != nullptr;
    if (isSetUp && !playback && settings.isGhostOn) {
        AddGhost();
    }
}

// Every object the race reaches by name, and the components on them, must be there before anything
// is spawned: a race without them cannot be driven or shown.
bool RaceManager::FindRequiredObjects()
{
    const engine::GameObject* loaderObject = engine::GameObject::Find(RaceObjects::LOADER);
    const RaceLoader* loader = loaderObject ? loaderObject->GetComponent<RaceLoader>() : nullptr;
    if (loader && loader->isTrackRefused) {
        return false; // the track's refusal has said why
    }
    bool isComplete = true;
    for (const char* name : REQUIRED_OBJECTS) {
        if (!engine::GameObject::Find(name)) {
            engine::Debug::LogError(std::string("The race cannot start: the scene has no object named \"") +
                                    name + "\"");
            isComplete = false;
        }
    }
    if (!isComplete) {
        return false;
    }
    if (!engine::GameObject::Find(RaceObjects::UI)->GetComponent<RaceHud>()) {
        engine::Debug::LogError("The race cannot start: the object \"RaceUI\" carries no RaceUI");
        isComplete = false;
    }
    if (!engine::GameObject::Find(RaceObjects::CAMERA)->GetComponent<engine::ChaseCamera>()) {
        engine::Debug::LogError("The race cannot start: the object \"RCCCamera\" carries no ChaseCamera");
        isComplete = false;
    }
    if (!GameData::instance || !GAME::instance || GameData::instance->cars.empty()) {
        engine::Debug::LogError("The race cannot start: the catalogue and the profile are not loaded");
        isComplete = false;
    }
    return isComplete;
}

void RaceManager::GetCurrentRaceValues()
{
    levelID = engine::Settings::GetInt(ProfileKeys::LEVEL, DEFAULT_LEVEL);
    totalLaps = engine::Settings::GetInt(ProfileKeys::TOTAL_LAPS, DEFAULT_LAPS);
    currentCar = GAME::instance->user.currentCarId;
    trackNumber = engine::Settings::GetInt(ProfileKeys::TRACK_NUMBER, 0);
    difficulty = engine::Settings::GetInt(ProfileKeys::DIFFICULTY, 0);
    challenge = PlayerSettings::Load().challenge;
    const auto& levels = GameData::instance->levels;
    if (levelID < 0 || levelID >= static_cast<int>(levels.size())) {
        engine::Debug::LogError("The stored level " + std::to_string(levelID) + " is not on the ladder of " +
                                std::to_string(levels.size()) + " levels; racing level 0");
        UseLevelValues(0);
        return;
    }
    totalOpponentCars = levels[levelID]->opponentCars;
}

// The stored hand-off is unusable: race the level as level selection would have handed it over.
void RaceManager::UseLevelValues(int index)
{
    const Level& level = *GameData::instance->levels.at(index);
    levelID = index;
    totalLaps = level.totalLaps;
    trackNumber = level.trackNumber;
    difficulty = level.difficulty;
    totalOpponentCars = level.opponentCars;
}

void RaceManager::EnableAllCars()
{
    // The start lights let the cars go on a frame; a replay lets them go in the step the race did.
    if (playback && raceStep != playback->releaseStep) {
        return;
    }
    if (!playback && recording.releaseStep < 0) {
        recording.releaseStep = raceStep;
    }
    const std::vector<Car*> cars = raceCars;
    for (Car* car : cars) {
        if (engine::VehicleController* controller = ControllerOf(*car)) {
            controller->canControl = true;
        }
    }
    if (myCarController) {
        myCarController->canControl = true;
    }
}

void RaceManager::DisableCar(engine::VehicleController& carController)
{
    carController.canControl = false;
}

void RaceManager::DisableAllCars()
{
    const std::vector<Car*> cars = raceCars;
    for (Car* car : cars) {
        if (engine::VehicleController* controller = ControllerOf(*car)) {
            DisableCar(*controller);
        }
    }
    if (myCarController) {
        DisableCar(*myCarController);
    }
}

void RaceManager::ResetAllCars()
{
    ClearLapState();
}

void RaceManager::ClearLapState()
{
    // Only lap progress is cleared; the cars stay in raceCars and keep their positions on the
    // track.
    for (Car* car : raceCars) {
        car->currentLap = 0;
        car->currentWaypoint = 0;
        car->waypointsInCurrentLap.clear();
    }
}

void RaceManager::Update()
{
    if (isSetUp && !playback) {
        Controls();
    }
}

// The race steps before the cars it spawned: the player's input record is whole when it is kept (or
// put back, in a replay) here, and the player's car reads it in its own step just after.
void RaceManager::FixedUpdate()
{
    if (isSetUp) {
        StepTape();
        NOS();
        // Once the player is home the pack races on at its own pace.
        if (finishOrder.empty()) {
            pack.Step();
        } else {
            pack.Release();
        }
        RecordStep();
        raceStep += 1;
    }
}
