#include "game/race/RaceCarScript.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/vehicle/AiPath.h"
#include "game/data/Car.h"
#include "game/race/RaceManager.h"
#include "game/race/RaceObjects.h"

#include <charconv>

void RaceCarScript::Start()
{
    waypoints.clear();
    if (const engine::GameObject* container = engine::GameObject::Find(RaceObjects::WAYPOINTS)) {
        const engine::Transform& t = container->transform();
        for (int i = 0; i < t.ChildCount(); ++i) {
            waypoints.emplace_back(&t.GetChild(i).gameObject());
        }
    }
    FindLine();
    StartRoutine("UpdateWaypointDistance", &RaceCarScript::UpdateWaypointDistance);
    if (const engine::GameObject* managerObject = engine::GameObject::Find(RaceObjects::MANAGER)) {
        raceManager = managerObject->GetComponent<RaceManager>();
    }
}

void RaceCarScript::FindLine()
{
    engine::GameObject* object = engine::GameObject::Find(engine::AiPath::OBJECT_NAME);
    engine::AiPath* found = object ? object->GetComponent<engine::AiPath>() : nullptr;
    if (!found || found->Count() < 2) {
        return;
    }
    line = found;
    waypointPoints.clear();
    for (const auto& waypoint : waypoints) {
        const engine::GameObject* w = waypoint.Get();
        waypointPoints.push_back(w ? found->Nearest(w->transform().Position()) : 0);
    }
}

engine::Routine RaceCarScript::UpdateWaypointDistance()
{
    co_await engine::WaitForSeconds(DISTANCE_PERIOD);
    MeasureDistance();
    StartRoutine("UpdateWaypointDistance", &RaceCarScript::UpdateWaypointDistance);
}

// Past the line the waypoint before is the last one of the lap: a distance left standing from before
// the line would rank the cars of the first stretch by when each was last measured. On the grid, before
// the line, nothing is measured.
void RaceCarScript::MeasureDistance()
{
    const int count = static_cast<int>(waypoints.size());
    if (!thisCar || thisCar->waypointsInCurrentLap.empty() || count == 0) {
        return;
    }
    const int before = thisCar->currentWaypoint >= 1 ? thisCar->currentWaypoint - 1 : count - 1;
    if (before >= count) {
        return;
    }
    if (const engine::GameObject* previous = waypoints[before].Get()) {
        thisCar->distanceToPreviousWaypoint = DistanceFrom(before, *previous);
    }
}

// Along the line, as a straight distance would shrink again through a hairpin while the car goes on and
// rank it behind a car it has passed. The car is looked for on the three stretches after the waypoint.
float RaceCarScript::DistanceFrom(int before, const engine::GameObject& waypoint) const
{
    const engine::AiPath* path = line.Get();
    const int count = static_cast<int>(waypoints.size());
    if (!path || static_cast<int>(waypointPoints.size()) != count) {
        return glm::distance(transform().Position(), waypoint.transform().Position());
    }
    const int from = waypointPoints[before];
    const int span = path->Wrap(waypointPoints[(before + 3) % count] - from);
    return path->DistanceAlong(from, transform().Position(), span > 0 ? span : path->Count() - 1);
}

std::optional<int> RaceCarScript::WaypointNumber(const std::string& name)
{
    std::string rest = name;
    const std::string word = "Waypoint";
    // "Waypoint 12" becomes " 12" and gives 12. A name with nothing but blanks left gives no
    // number.
    for (std::size_t at = rest.find(word); at != std::string::npos; at = rest.find(word)) {
        rest.erase(at, word.size());
    }
    const std::size_t first = rest.find_first_not_of(" \t");
    const std::size_t last = rest.find_last_not_of(" \t");
    if (first == std::string::npos) {
        return std::nullopt;
    }
    const char* begin = rest.data() + first;
    const char* end = rest.data() + last + 1;
    int number = 0;
    const auto [stop, error] = std::from_chars(begin, end, number);
    // The whole remainder must be digits, with an optional minus sign: "3b" stops early and is
    // refused, and a number too large for int gives an error.
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return number;
}

void RaceCarScript::OnTriggerEnter(engine::Collider& other)
{
    const engine::GameObject& trigger = other.gameObject();
    if (trigger.tag != RaceObjects::WAYPOINT_TAG || !thisCar) {
        return;
    }
    const std::optional<int> number = WaypointNumber(trigger.name);
    if (!number) {
        if (reportedNames.insert(trigger.name).second) {
            engine::Debug::LogError("Ignored the waypoint trigger \"" + trigger.name +
                                    "\": its name does not end in a waypoint number");
        }
        return;
    }
    if (*number != lastWaypoint + 1 && *number != 0) {
        return;
    }
    AcceptWaypoint(*number);
}

std::optional<double> RaceCarScript::CurrentLapSeconds() const
{
    if (!lapStartTime) {
        return std::nullopt;
    }
    return engine::Time::GameTime() - *lapStartTime;
}

void RaceCarScript::AcceptWaypoint(int number)
{
    const double now = engine::Time::GameTime();
    if (number == 0) {
        if (thisCar->waypointsInCurrentLap.size() == waypoints.size()) {
            thisCar->IncreaseLap();
            if (lapStartTime) {
                lapTimes.push_back(now - *lapStartTime);
            }
            lapStartTime = now;
        } else if (thisCar->waypointsInCurrentLap.empty()) {
            lapStartTime = now; // the crossing that opens the first lap
        }
    }
    thisCar->AddWaypointForLap(number);
    // The waypoint count has just grown: a distance still measured from the waypoint before would
    // rank the car ahead of those that took this waypoint earlier until the next measurement.
    MeasureDistance();
    RaceManager* manager = raceManager.Get();
    if (manager && thisCar->currentLap + 1 > manager->totalLaps) {
        manager->RaceComplete(*thisCar);
    }
    lastWaypoint = number;
}
