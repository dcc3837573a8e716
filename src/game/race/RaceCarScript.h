#pragma once

#include "engine/scene/Component.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

class Car;
class RaceManager;

namespace engine {
class AiPath;
}

// Follows one car through the track's waypoints: the triggers tagged "waypoint" under "Waypoints
// Container", named "Waypoint " + their number. It accepts them only in order, counts laps on the
// car's record, measures the distance since the previous waypoint four times a second and reports the
// finish to the RaceManager on the object "RaceManager".
class RaceCarScript : public engine::ComponentOf<RaceCarScript>
{
public:
    static constexpr float DISTANCE_PERIOD = 0.25f; // s between two distance measurements

    RaceCarScript() = default;
    // A copy tracks nothing yet: it is given its car when it joins a race.
    RaceCarScript(const RaceCarScript& other) : ComponentOf(other) {}

    engine::Weak<RaceManager> raceManager;
    Car* thisCar = nullptr; // the car's race record, set by the grid right after the component is added
    std::vector<engine::Weak<engine::GameObject>> waypoints; // children of "Waypoints Container"
    int lastWaypoint = -1;                                   // number of the last waypoint accepted

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    engine::Routine UpdateWaypointDistance();
    // distanceToPreviousWaypoint: from the waypoint before the one it took last (the last of the lap for
    // "Waypoint 0") to the car, along the track's line where the scene has one ("AIPath"), else straight.
    void MeasureDistance();

    // Game seconds of each lap this car completed, for the race report.
    const std::vector<double>& LapTimes() const { return lapTimes; }
    // Game seconds since this car began its current lap; none before it first crossed the line.
    std::optional<double> CurrentLapSeconds() const;

    // The number in a waypoint trigger's name: what is left once "Waypoint" is taken out, blanks
    // around it allowed. None when that is not a whole decimal integer.
    static std::optional<int> WaypointNumber(const std::string& name);

private:
    void AcceptWaypoint(int number);
    void FindLine();
    float DistanceFrom(int before, const engine::GameObject& waypoint) const;

    std::vector<double> lapTimes;
    std::optional<double> lapStartTime;
    std::set<std::string> reportedNames; // badly named triggers already reported by this car
    engine::Weak<engine::AiPath> line;
    std::vector<int> waypointPoints; // the line's point at each waypoint
};
