#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/VehicleController.h"
#include "game/race/RaceCarScript.h"
#include "game/race/RaceHud.h"
#include "game/race/RaceManager.h"

#include <algorithm>

engine::Routine RaceManager::UpdatePositionsThread(float delay)
{
    co_await engine::WaitForSeconds(delay);
    MeasureDistances();
    UpdatePositions();
    StartRoutine("UpdatePositionsThread", &RaceManager::UpdatePositionsThread, STANDINGS_PERIOD);
}

namespace {

// Works on its own copy of the list. Laps outrank waypoints: a car on lap 2 with 1 waypoint stands
// ahead of one on lap 1 with 9.
std::vector<Car*> SortedStandings(std::vector<Car*> sorted)
{
    // Stable: cars level on all three keys keep their order from the last standings.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Car* a, const Car* b) {
        if (a->currentLap != b->currentLap) {
            return a->currentLap > b->currentLap;
        }
        if (a->waypointsInCurrentLap.size() != b->waypointsInCurrentLap.size()) {
            return a->waypointsInCurrentLap.size() > b->waypointsInCurrentLap.size();
        }
        return a->distanceToPreviousWaypoint > b->distanceToPreviousWaypoint;
    });
    return sorted;
}

} // namespace

// Every car measured at the same moment: each car's own measurement four times a second, or when it
// takes a waypoint, leaves the cars' distances up to a quarter of a second apart in age, and at racing
// speed that is metres of road between two cars side by side.
void RaceManager::MeasureDistances()
{
    for (Car* car : raceCars) {
        engine::GameObject* object = car->thisCarObject.Get();
        if (auto* tracker = object ? object->GetComponent<RaceCarScript>() : nullptr) {
            tracker->MeasureDistance();
        }
    }
}

void RaceManager::UpdatePositions()
{
    raceCars = SortedStandings(raceCars);
    for (std::size_t i = 0; i < raceCars.size(); ++i) {
        if (raceCars[i]->carType == Car::UserType::PLAYER) {
            currentPosition = static_cast<int>(i) + 1;
            break;
        }
    }
}

void RaceManager::RaceComplete(Car& car)
{
    if (std::find(raceWinners.begin(), raceWinners.end(), &car) != raceWinners.end()) {
        return;
    }
    raceWinners.push_back(&car);
    if (engine::GameObject* object = car.thisCarObject.Get()) {
        if (auto* controller = object->GetComponent<engine::VehicleController>()) {
            DisableCar(*controller);
        }
        // Held just past the line, the finishers would pile up into a wall that the cars still racing
        // meet on every lap; the cars still racing pass through them instead.
        if (auto* body = object->GetComponent<engine::Rigidbody>()) {
            body->SetTouchesBodies(false);
        }
    }
    if (car.carType != Car::UserType::PLAYER) {
        return;
    }
    RecordFinishOrder();
    EndTape();
    if (raceWinners.size() < 2) {
        if (raceUI) {
            raceUI->ShowWonPanel();
        }
        ClearLapState();
        return;
    }
    myCarEndPosition = static_cast<int>(raceWinners.size());
    ClearLapState();
    if (raceUI) {
        raceUI->ShowLostPanel();
    }
}

int RaceManager::PlayerFinishPlace() const
{
    for (std::size_t i = 0; i < finishOrder.size(); ++i) {
        if (finishOrder[i].isPlayer) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

// Taken before the lap states are cleared, while the laps still tell who drove how far.
void RaceManager::RecordFinishOrder()
{
    finishOrder.clear();
    auto add = [this](const Car& car, bool finished) {
        finishOrder.push_back({car.id, car.carType == Car::UserType::PLAYER, car.currentLap, finished});
    };
    for (const Car* car : raceWinners) {
        add(*car, true);
    }
    // Sorted afresh, because the last refresh may be a moment old.
    for (const Car* car : SortedStandings(raceCars)) {
        if (std::find(raceWinners.begin(), raceWinners.end(), car) == raceWinners.end()) {
            add(*car, false);
        }
    }
}
