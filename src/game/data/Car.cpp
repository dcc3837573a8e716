/*
 * Holds a car's catalogue values and its lap progress, counting a waypoint number once per lap.
 */
#include "game/data/Car.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <utility>

Car::Car(int id, std::string carName, int carPrice, float topSpeed, float nitro, float handling, float brakes)
    : id(id), carName(std::move(carName)), carPrice(carPrice), topSpeed(topSpeed), nitro(nitro),
      handling(handling), brakes(brakes)
{
}

void Car::AddWaypointForLap(int number)
{
    // A repeated number leaves currentWaypoint alone too.
    if (std::find(waypointsInCurrentLap.begin(), waypointsInCurrentLap.end(), number) !=
        waypointsInCurrentLap.end()) {
        engine::Debug::Log("Waypoint already exists");
        return;
    }
    waypointsInCurrentLap.push_back(number);
    currentWaypoint = number;
}

void Car::IncreaseLap()
{
    currentLap += 1;
    // Lets the same numbers count again next lap; currentWaypoint keeps its last value.
    waypointsInCurrentLap.clear();
}
