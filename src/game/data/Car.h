#pragma once

#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"

#include <cstdint>
#include <string>
#include <vector>

// A car of the catalogue, which also carries its own race state while it is driven. Records are
// shared by reference (the catalogue owns them; the profile and the race point at them), so a Car is
// never copied by value: the race makes opponents' copies with GameData::CloneCarObject.
class Car
{
public:
    enum class UserType : std::int32_t
    {
        AI = 0,
        PLAYER = 1,
    };

    Car(int id, std::string carName, int carPrice, float topSpeed, float nitro, float handling, float brakes);
    Car(const Car&) = delete;
    Car& operator=(const Car&) = delete;

    // Catalogue part: fixed for the whole run.
    int id;              // catalogue key; also names the template "Cars/" + id
    std::string carName; // display name
    int carPrice;        // coins; 0 for the starting car
    float topSpeed;      // ratings, 0 to 20
    float nitro;
    float handling;
    float brakes;

    // Race state: written only by the race scene.
    engine::Weak<engine::GameObject> thisCarObject; // the car's object in the race that set it
    int currentLap = 0;                             // laps completed in the current race
    int currentWaypoint = 0;                        // waypoint most recently recorded for this lap
    std::vector<int> waypointsInCurrentLap;         // in the order passed, each at most once
    float distanceToPreviousWaypoint = 0.0f;        // world units, kept by the lap tracking
    UserType carType = UserType::AI;

    // Records a waypoint for the current lap; a number already recorded changes nothing.
    void AddWaypointForLap(int number);
    // Closes the current lap.
    void IncreaseLap();
};
