#include "game/race/RaceCarScript.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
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
    StartRoutine("UpdateWaypointDistance", &RaceCarScript::UpdateWaypointDistance);
    if (const engine::GameObject* managerObject = engine::GameObject::Find(RaceObjects::MANAGER)) {
        raceManager = managerObject->GetComponent<RaceManager>();
    }
}

engine::Routine RaceCarScript::UpdateWaypointDistance()
{
    co_await engine::WaitForSeconds(DISTANCE_PERIOD);
    if (thisCar && thisCar->currentWaypoint >= 1 &&
        thisCar->currentWaypoint <= static_cast<int>(waypoints.size())) {
        if (const engine::GameObject* previous = waypoints[thisCar->currentWaypoint - 1].Get()) {
            thisCar->distanceToPreviousWaypoint =
                glm::distance(transform().Position(), previous->transform().Position());
        }
    }
    StartRoutine("UpdateWaypointDistance", &RaceCarScript::UpdateWaypointDistance);
}

std::optional<int> RaceCarScript::WaypointNumber(const std::string& name)
{
    std::string rest = name;
    const std::string word = "Waypoint";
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
    RaceManager* manager = raceManager.Get();
    if (manager && thisCar->currentLap + 1 > manager->totalLaps) {
        manager->RaceComplete(*thisCar);
    }
    lastWaypoint = number;
}
