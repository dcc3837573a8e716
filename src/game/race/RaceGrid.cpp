/*
 * Builds the starting grid: it collects the slots, puts the player's car and the opponents on
 * them, and points the camera at the player. Slots are handed out from a list that shrinks with
 * each car, while a second list keeps all their positions for working out the rows behind the
 * grid. The slots must be collected before any car is created, and the player's car must exist
 * before the camera is set. Each car put on the grid gets a record in the race's list and a script
 * that tracks its waypoints.
 */
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/ChaseCamera.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/vehicle/AiDriver.h"
#include "engine/vehicle/VehicleController.h"
#include "game/data/GAME.h"
#include "game/data/GameData.h"
#include "game/data/PlayerSettings.h"
#include "game/race/CarValues.h"
#include "game/race/OpponentPace.h"
#include "game/race/RaceCarScript.h"
#include "game/race/RaceManager.h"
#include "game/race/RaceObjects.h"

#include <algorithm>
#include <limits>

namespace {

constexpr float ROW_GAP = 6.0f; // m between the grid's last row and a row of extra cars

glm::vec3 Flat(glm::vec3 v)
{
    v.y = 0.0f;
    return v;
}

// A vector with almost no horizontal length has no direction to normalise, so the fallback stands
// in for it.
glm::vec3 FlatDirection(const glm::vec3& v, const glm::vec3& fallback)
{
    const glm::vec3 flat = Flat(v);
    const float length = glm::length(flat);
    return length > 1e-3f ? flat / length : fallback;
}

} // namespace

void RaceManager::PopulateStartPositions()
{
    const engine::Transform& grid = engine::GameObject::Find(RaceObjects::START_POSITIONS)->transform();
    for (int i = 0; i < grid.ChildCount(); ++i) {
        engine::GameObject& slot = grid.GetChild(i).gameObject();
        startPositions.emplace_back(&slot);
        gridSlotPositions.push_back(slot.transform().Position());
    }
    engine::Debug::Log("Initializing " + std::to_string(startPositions.size()) + " Start Positions");
    // The player's car counts too: 7 opponents on 6 slots make 8 cars, and 2 of them start behind
    // the grid.
    const int carCount = 1 + totalOpponentCars;
    const int slotCount = static_cast<int>(startPositions.size());
    if (slotCount < carCount) {
        engine::Debug::LogError("\"StartPositions\" has " + std::to_string(slotCount) + " grid slots for " +
                                std::to_string(carCount) + " cars; the other " +
                                std::to_string(carCount - slotCount) + " start in rows behind the grid");
    }
}

// Draws a slot at random and removes it, so no two cars get the same one. Each call uses up a
// place, so it should be called once per car that is really there.
glm::vec3 RaceManager::GetStartingPosition()
{
    if (startPositions.empty()) {
        return OverflowPosition(extraCarsPlaced++);
    }
    const int index = engine::Random::Range(0, static_cast<int>(startPositions.size()));
    engine::GameObject* slot = startPositions[index].Get();
    // A slot whose object is gone still leaves the list, and the car goes to the next place behind
    // the grid.
    const glm::vec3 position = slot ? slot->transform().Position() : OverflowPosition(extraCarsPlaced++);
    startPositions.erase(startPositions.begin() + index);
    return position;
}

// Cars beyond the grid's slots line up behind it, row after row, each behind one of the slots.
glm::vec3 RaceManager::OverflowPosition(int extraIndex) const
{
    const engine::GameObject* line = engine::GameObject::Find("Waypoint 0");
    const engine::GameObject* next = engine::GameObject::Find("Waypoint 1");
    const glm::vec3 linePosition = line ? line->transform().Position() : glm::vec3(0.0f);
    // Backwards along the track: from Waypoint 1 towards Waypoint 0, or along -Z when either is
    // missing.
    glm::vec3 back(0.0f, 0.0f, -1.0f);
    if (line && next) {
        back = FlatDirection(linePosition - next->transform().Position(), back);
    }
    // With no slots at all the cars stand in single file behind the line, at 6 m, 12 m, 18 m and
    // so on.
    if (gridSlotPositions.empty()) {
        return linePosition + back * (ROW_GAP * static_cast<float>(extraIndex + 1));
    }
    glm::vec3 centre(0.0f);
    for (const glm::vec3& slot : gridSlotPositions) {
        centre += slot / static_cast<float>(gridSlotPositions.size());
    }
    // The side of the line on which the slots lie says better where the grid's back is; the
    // waypoint direction remains as the fallback when the centre is on the line.
    if (line) {
        back = FlatDirection(centre - linePosition, back);
    }
    // How far the slots reach along that direction, measured from their centre, whichever way the
    // grid is turned.
    float nearest = std::numeric_limits<float>::max();
    float farthest = std::numeric_limits<float>::lowest();
    for (const glm::vec3& slot : gridSlotPositions) {
        const float along = glm::dot(slot - centre, back);
        nearest = std::min(nearest, along);
        farthest = std::max(farthest, along);
    }
    const int slotCount = static_cast<int>(gridSlotPositions.size());
    // Moving a slot by the grid's whole length plus the gap clears every other slot. Slots from -9
    // to 9 m give 24 m: the front one lands at 15 m, 6 m behind the last.
    const float depth = farthest - nearest + ROW_GAP;
    // With 6 slots, extra cars 0 to 5 fill row 1; car 7 is in row 2, behind slot 1, and is moved
    // by twice the depth.
    const int row = 1 + extraIndex / slotCount;
    return gridSlotPositions[extraIndex % slotCount] + back * (depth * static_cast<float>(row));
}

engine::GameObject* RaceManager::SpawnCar(int carId)
{
    const engine::GameObject* carTemplate = engine::Resources::Load("Cars/" + std::to_string(carId));
    return carTemplate ? &engine::Instantiate(*carTemplate) : nullptr;
}

// Returns false and leaves the car's rotation as it was when the waypoint is missing or straight
// above or below the car.
bool RaceManager::LookAtWaypoint(engine::GameObject& carObject, const std::string& waypointName)
{
    const engine::GameObject* waypoint = engine::GameObject::Find(waypointName);
    if (!waypoint) {
        return false;
    }
    engine::Transform& transform = carObject.transform();
    // Cars turn about the vertical only, so none starts nose up or down on a sloped grid.
    glm::vec3 target = waypoint->transform().Position();
    target.y = transform.Position().y;
    if (glm::length(target - transform.Position()) <= 1e-3f) {
        return false;
    }
    transform.LookAt(target);
    return true;
}

// Races the catalogue's own record, not a copy, so what the race writes to it stays there
// afterwards.
void RaceManager::CreateUserCar()
{
    Car* car = GameData::instance->GetCarById(currentCar);
    if (!car) {
        engine::Debug::LogError("The current car " + std::to_string(currentCar) +
                                " is not in the catalogue; racing car 0");
        car = GameData::instance->GetCarById(0);
    }
    engine::GameObject* object = car ? SpawnCar(car->id) : nullptr;
    if (!object) {
        engine::Debug::LogError("The race cannot start: the player's car has no template");
        return;
    }
    object->transform().SetPosition(GetStartingPosition());
    playerCarObject = object;
    object->SetActive(true);
    // Must be set before ApplyCarValues, which takes the nitro power from a car of this type.
    car->carType = Car::UserType::PLAYER;
    car->thisCarObject = object;
    // The record is the catalogue's own: a race left without clearing it must not carry laps over.
    car->currentLap = 0;
    car->currentWaypoint = 0;
    // An empty list tells RaceCarScript that the car hasn't crossed the line yet: the first
    // crossing then starts the lap clock and counts no lap.
    car->waypointsInCurrentLap.clear();
    object->AddComponent<RaceCarScript>().thisCar = car;
    raceCars.push_back(car);
    myCarController = object->GetComponent<engine::VehicleController>();
    if (myCarController) {
        myCarController->canControl = false;
    }
    CreateTarget(*object, true);
    if (myCarController) {
        ApplyCarValues(*myCarController, *car);
        // The player's steering sensitivity turns the wheels further or less far at full lock.
        const int percent =
            playback ? playback->steeringSensitivity : PlayerSettings::Load().steeringSensitivity;
        // A playback brings its own sensitivity, so today's settings don't change how it steers.
        // 120 percent gives 1.2, which turns a 30 degree lock into 36; it multiplies the angles in
        // place, so it must be applied once per car.
        const float sensitivity = static_cast<float>(percent) / 100.0f;
        myCarController->lowSpeedSteerAngleDeg *= sensitivity;
        myCarController->highSpeedSteerAngleDeg *= sensitivity;
    }
    LookAtWaypoint(*object, "Waypoint 0");
}

void RaceManager::CreateAICars()
{
    if (allAICars.empty() && totalOpponentCars > 0) {
        engine::Debug::LogError("The opponent pool is empty; the race runs without opponents");
        return;
    }
    for (int n = 0; n < totalOpponentCars; ++n) {
        // The same car can be drawn more than once, which is why each opponent gets its own clone
        // of the record below.
        const Car& drawn = *allAICars[engine::Random::Range(0, static_cast<int>(allAICars.size()))];
        engine::GameObject* object = SpawnCar(drawn.id);
        // Skipped before a grid place is taken, so the race has one opponent fewer but no hole on
        // the grid.
        if (!object) {
            continue;
        }
        auto* controller = object->GetComponent<engine::VehicleController>();
        if (controller) {
            controller->canControl = false;
        }
        object->transform().SetPosition(GetStartingPosition());
        auto& driver = object->AddComponent<engine::AiDriver>();
        driver.skill = OpponentSkill(difficulty);
        // Level 4 on HARD gives 1.249 * 1.04, about 1.30.
        driver.paceShare = opponent_pace::ForLevel(levelID) * opponent_pace::ForChallenge(challenge);
        object->SetActive(true);
        opponentCopies.push_back(GameData::CloneCarObject(drawn));
        // The race's list and the car's script point to this record, so it has to stay in
        // opponentCopies for as long as they use it.
        Car& car = *opponentCopies.back();
        car.carType = Car::UserType::AI;
        car.thisCarObject = object;
        object->AddComponent<RaceCarScript>().thisCar = &car;
        LookAtWaypoint(*object, "Waypoint 0");
        CreateTarget(*object, false);
        raceCars.push_back(&car);
        if (controller) {
            ApplyCarValues(*controller, car);
        }
    }
}

void RaceManager::CreateTarget(engine::GameObject& carObject, bool isPlayer)
{
    const engine::GameObject* marker =
        engine::Resources::Load(isPlayer ? "Misc/BlueTarget" : "Misc/RedTarget");
    if (!marker) {
        return;
    }
    // Made a child of the car, so the marker moves with it; the zero offset drops the place the
    // template had.
    engine::GameObject& copy = engine::Instantiate(*marker, &carObject.transform());
    copy.transform().localPosition = glm::vec3(0.0f);
}

void RaceManager::ApplyCarValues(engine::VehicleController& controller, const Car& car)
{
    ::ApplyCarValues(controller, car);
    // Opponents come through here as well, after the player, and would otherwise overwrite the
    // player's nitro power with their own.
    if (car.carType == Car::UserType::PLAYER) {
        currentNitroPower = NitroPower(car);
    }
}

void RaceManager::SetCamera()
{
    engine::GameObject* cameraObject = engine::GameObject::Find(RaceObjects::CAMERA);
    auto* camera = cameraObject ? cameraObject->GetComponent<engine::ChaseCamera>() : nullptr;
    if (camera) {
        camera->target = playerCarObject;
    }
}

void RaceManager::SetDefaultCamera()
{
    if (rccCamera) {
        rccCamera->distance = CAMERA_PRESETS[0].distance;
        rccCamera->height = CAMERA_PRESETS[0].height;
    }
}
