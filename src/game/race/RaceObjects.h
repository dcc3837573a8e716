#pragma once

#include <string>

// The race scene's objects that the race's components find by name; content makes them with these
// names, and a race scene without one of them does not start.
struct RaceObjects
{
    static constexpr const char* MANAGER = "RaceManager";
    static constexpr const char* UI = "RaceUI";
    static constexpr const char* CAMERA = "RCCCamera";
    static constexpr const char* START_POSITIONS = "StartPositions";
    static constexpr const char* WAYPOINTS = "Waypoints Container";
    static constexpr const char* LOADER = "RaceLoader"; // holds the RaceLoader
    // The container's triggers: "Waypoint 0" on the start/finish line, then in driving order.
    static constexpr const char* WAYPOINT_TAG = "waypoint";
    static std::string WaypointName(int number) { return "Waypoint " + std::to_string(number); }
};
