#pragma once

#include <string>
#include <vector>

namespace app {

// One car of the running race as the overlay lists it.
struct CarRow
{
    int place = 0; // 1 leads, as the standings last ranked it
    int id = 0;    // catalogue id
    std::string name;
    bool isPlayer = false;
    float speedKmh = 0.0f;
    int gear = 0; // 1-based forward gear, 0 at standstill, -1 reversing
    int laps = 0; // completed
    int waypoint = 0;
    // What its driver asks of the car: the player's controls or the AI.
    float throttle = 0.0f; // 0..1
    float brake = 0.0f;    // 0..1
    float steer = 0.0f;    // -1 full left .. 1 full right
};

// The running race's cars in standings order, read from the scene's RaceManager and never written.
struct RaceTable
{
    bool hasRace = false;
    int totalLaps = 0;
    std::vector<CarRow> cars;

    static RaceTable Read();
};

} // namespace app
