/*
 * Copies the running race out of the scene into plain rows, so that the overlay can list the cars
 * without holding pointers to them.
 */
#include "app/overlay/RaceTable.h"

#include "engine/scene/GameObject.h"
#include "engine/vehicle/VehicleController.h"
#include "game/data/Car.h"
#include "game/race/RaceManager.h"
#include "game/race/RaceObjects.h"

namespace app {

RaceTable RaceTable::Read()
{
    RaceTable table;
    const engine::GameObject* object = engine::GameObject::Find(RaceObjects::MANAGER);
    const RaceManager* race = object ? object->GetComponent<RaceManager>() : nullptr;
    // Without a manager, or before the race is set up, the caller gets a table with hasRace false
    // and no rows.
    if (!race || !race->IsRaceSetUp()) {
        return table;
    }
    table.hasRace = true;
    table.totalLaps = race->totalLaps;
    for (std::size_t i = 0; i < race->raceCars.size(); ++i) {
        const Car& car = *race->raceCars[i];
        CarRow row;
        // The place is the position in raceCars: index 0 is place 1.
        row.place = static_cast<int>(i) + 1;
        row.id = car.id;
        row.name = car.carName;
        row.isPlayer = car.carType == Car::UserType::PLAYER;
        row.laps = car.currentLap;
        row.waypoint = car.currentWaypoint;
        const engine::GameObject* carObject = car.thisCarObject.Get();
        // A car without an object or controller keeps its row, with speed, gear and controls at
        // zero.
        if (const auto* controller =
                carObject ? carObject->GetComponent<engine::VehicleController>() : nullptr) {
            row.speedKmh = controller->SpeedKmh();
            row.gear = controller->CurrentGear();
            row.throttle = controller->input.throttle;
            row.brake = controller->input.brake;
            row.steer = controller->input.steer;
        }
        table.cars.push_back(std::move(row));
    }
    return table;
}

} // namespace app
