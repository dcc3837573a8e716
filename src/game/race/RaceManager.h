#pragma once

#include "engine/scene/Component.h"
#include "game/data/Car.h"
#include "game/data/PlayerSettings.h"
#include "game/data/ReplayFile.h"
#include "game/race/PackCatchUp.h"
#include "game/race/ResetPlace.h"

#include <glm/glm.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class ChaseCamera;
class VehicleController;
} // namespace engine

class PlayerControls;
class RaceHud;

// Runs one race. It sits on the object "RaceManager" of the race template and, when it starts, reads
// the chosen level, fills the grid with the player's car and the opponents, aims the chase camera and
// starts the standings. The race scene must provide "RaceUI", "RCCCamera", "StartPositions" and
// "Waypoints Container"; without one of them the race does not start.
class RaceManager : public engine::ComponentOf<RaceManager>
{
public:
    enum class GameState : std::int32_t
    {
        RUNNING = 0,
        PAUSED = 1,
        GAMEOVER = 2
    };

    static constexpr float STANDINGS_PERIOD = 0.25f; // s between two standings refreshes
    // m above the road a reset puts the car, to settle onto its wheels as on the grid
    static constexpr float RESET_LIFT = 0.5f;
    // Follow distance and height of the chase camera, m; preset 0 is set at the start.
    struct CameraPreset
    {
        float distance;
        float height;
    };
    static constexpr int CAMERA_PRESET_COUNT = 3;
    static constexpr CameraPreset CAMERA_PRESETS[CAMERA_PRESET_COUNT] = {
        {2.6f, 1.09f}, {1.6f, 0.9f}, {5.0f, 3.0f}};

    RaceManager() = default;
    // A copy is a fresh race controller: it keeps no state of the race it was copied from.
    RaceManager(const RaceManager& other) : ComponentOf(other) {}

    engine::Weak<RaceHud> raceUI; // the HUD on "RaceUI"
    int levelID = 0;              // index in the catalogue's level list
    int totalLaps = 0;
    int currentCar = 0; // id of the player's current car
    int trackNumber = 0;
    int difficulty = 0;            // selects the opponent pool
    int totalOpponentCars = 3;     // replaced at set-up by the level's opponent count
    int currentCamera = 0;         // camera preset, 0 to 2
    Car* myCar = nullptr;          // the catalogue's own record of the player's car
    std::vector<Car*> allAICars;   // the opponent pool: catalogue records
    std::vector<Car*> raceCars;    // every car of the race, in standings order after the first refresh
    std::vector<Car*> raceWinners; // finishers in finishing order
    std::vector<engine::Weak<engine::GameObject>> startPositions; // grid slots not yet taken
    int currentPosition = 1;                                      // the player's place, from 1
    engine::Weak<engine::GameObject> playerCarObject;
    engine::Weak<engine::VehicleController> myCarController;
    GameState currentGameState = GameState::RUNNING;
    engine::Weak<engine::ChaseCamera> rccCamera;
    float currentNitroPower = 1.0f;                          // impulse per physics step while nitro burns
    int myCarEndPosition = 0;                                // the player's place when the race is lost
    std::vector<engine::Weak<engine::GameObject>> waypoints; // children of "Waypoints Container"
    float Hor_index = 0.0f;                                  // the player's steering, -1..1
    bool isHorDigital = true;         // Hor_index came from the buttons or keys (-1, 0 or 1), not a stick
    float steeringSensitivity = 1.0f; // the digital steering's rate, times the default (the player's setting)

    // The player's choice of how hard the opponents race: their pace and catch-up.
    PlayerSettings::Challenge challenge = PlayerSettings::Challenge::NORMAL;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    // Set-up and race state.
    void GetCurrentRaceValues();
    void EnableAllCars();
    void DisableCar(engine::VehicleController& carController);
    void DisableAllCars();
    void ResetAllCars();
    // True once set-up has found every scene object it needs and filled the grid.
    bool IsRaceSetUp() const { return isSetUp; }

    // Opponent pool.
    void CreateCarsAccordingToDifficulty();
    // The pool's car ids for a difficulty, in pool order.
    static std::vector<int> PoolIdsForDifficulty(int difficulty);
    // How boldly the opponents of a difficulty drive (the AiDriver's skill, 0..1).
    static float OpponentSkill(int difficulty);
    static constexpr int EASIEST_DIFFICULTY = 1;
    static constexpr int HARDEST_DIFFICULTY = 20;
    static constexpr float EASIEST_SKILL = 0.0f;
    static constexpr float HARDEST_SKILL = 1.0f;

    // Grid and spawning.
    void PopulateStartPositions();
    glm::vec3 GetStartingPosition();
    void CreateUserCar();
    void CreateAICars();
    void CreateTarget(engine::GameObject& carObject, bool isPlayer);
    void ApplyCarValues(engine::VehicleController& controller, const Car& car);
    void SetCamera();
    void SetDefaultCamera();

    // Standings and finish.
    engine::Routine UpdatePositionsThread(float delay);
    // Each car's distance since its previous waypoint, all at once, just before a refresh.
    void MeasureDistances();
    void UpdatePositions();
    void RaceComplete(Car& car);

    // Driver input, nitro and recovery.
    void Controls();
    void NOS();
    void YouMen();
    void shaChe();
    void RightBtn();
    void LeftBtn();
    void WuBtn();
    // Steers by a share of full lock (-1..1) from an analogue source: a stick.
    void SteerBy(float share);
    void NOSOn();
    void NOSOff();
    void ResetCar();
    void ChangeCamera();

    // One car as it stood when the player's car finished, for reports and the result screens.
    struct FinishEntry
    {
        int id = 0;
        bool isPlayer = false;
        int laps = 0;
        bool finished = false;
    };
    // Finishers in finishing order, then the others by standings; empty until the player finishes.
    const std::vector<FinishEntry>& FinishOrder() const { return finishOrder; }
    // The place the player's car finished in, from 1; 0 while it is still racing.
    int PlayerFinishPlace() const;

    // Replays. A race that finds a replay cued on the ReplayDesk as it starts runs that replay again:
    // its level, car, random draws and the player's inputs step by step; it pays nothing and keeps
    // nothing. Any other race records itself and is kept on the ReplayShelf as it ends.
    bool IsReplay() const { return playback.has_value(); }
    // The race so far (all of it once the player has finished); the replay being run in a replay.
    const Replay& Recording() const { return playback ? *playback : recording; }
    // Fixed steps the race has run since it was set up.
    int RaceStep() const { return raceStep; }

private:
    bool FindRequiredObjects();
    void UseLevelValues(int index);
    engine::GameObject* SpawnCar(int carId);
    void ClearLapState();
    void RecordFinishOrder();
    glm::vec3 OverflowPosition(int extraIndex) const;
    // Turns the car about the vertical to face the waypoint; false when there is no such waypoint.
    bool LookAtWaypoint(engine::GameObject& carObject, const std::string& waypointName);
    void SetUpright(engine::GameObject& carObject);
    // Every car of the race but the player's, for a reset to keep clear of.
    std::vector<ResetPlace::Other> OtherCars() const;

    // Replays (RaceReplay.cpp).
    bool BeginPlayback();
    void BeginRecording();
    void StepTape();
    void RecordStep();
    void EndTape();
    // Puts the player's car back on the road (ResetCar without the ask).
    void PutCarBackOnRoad();
    void NextCameraPreset();
    // The level's record race beside this one, when one is kept (GhostCar).
    void AddGhost();

    std::optional<Replay> playback;
    Replay recording;
    int raceStep = 0;
    bool isTapeEnded = false;
    int lastLapSeen = 0;
    int lastWaypointSeen = 0;

    bool isSetUp = false;
    // A pedal pressed before the player's car was there (a finger down from the scene's first frame),
    // applied as soon as the car is.
    enum class PendingPedal
    {
        NONE,
        THROTTLE,
        BRAKE
    };
    PendingPedal pendingPedal = PendingPedal::NONE;
    engine::Weak<PlayerControls> playerControls;      // on "RaceUI", found when first asked for
    std::vector<std::unique_ptr<Car>> opponentCopies; // the opponents' records, owned by this race
    std::vector<glm::vec3> gridSlotPositions;         // every slot, taken or not
    PackCatchUp pack;
    int extraCarsPlaced = 0;
    std::vector<FinishEntry> finishOrder;
};
