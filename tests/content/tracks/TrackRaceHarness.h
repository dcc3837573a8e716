/*
 * Runs AI races without a window for the track tests and records how each car fares. TrackRace
 * builds a track in its own engine, AddCar puts a car on a grid slot, and Run steps the physics
 * until all cars have their laps or time runs out. LapCounter sits on the car and times laps from
 * the waypoint triggers, while Watch measures position and standstill after each step. Cars must
 * be added before Run, since an empty race counts as done.
 */
#pragma once

#include "../CatalogueCar.h"

#include "content/Scenes.h"
#include "content/tracks/TrackBuilder.h"
#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/vehicle/AiDriver.h"
#include "engine/vehicle/AiPath.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace contenttest {

// Follows one car through the waypoints: accepts them only in order, times each completed lap.
class LapCounter : public engine::ComponentOf<LapCounter>
{
public:
    // Must be set before the first waypoint is taken, because it is the divisor that wraps next
    // back to 0.
    int waypointCount = 0;
    int next = 0;       // waypoint expected next
    int taken = 0;      // waypoints taken in order, all laps
    int outOfOrder = 0; // waypoint triggers entered that were not the expected one (repeats aside)
    int lastTaken = -1;
    double lapStart = -1.0;
    std::vector<double> lapTimes;

    void OnTriggerEnter(engine::Collider& other) override
    {
        if (other.gameObject().tag != "waypoint") {
            return;
        }
        // "Waypoint " is nine characters long, so "Waypoint 12" gives 12. std::stoi throws if no
        // number follows.
        const int number = std::stoi(other.gameObject().name.substr(9));
        if (number == lastTaken) {
            return; // the car's second collider
        }
        // A wrong waypoint leaves next as it was, so a car that misses one gets no further credit
        // until it passes the missed one.
        if (number != next) {
            ++outOfOrder;
            return;
        }
        const double now = engine::Engine::Current().time.FixedTime();
        // The first crossing of waypoint 0 only starts the clock. Three lap times therefore take
        // four crossings.
        if (number == 0) {
            if (lapStart >= 0.0) {
                lapTimes.push_back(now - lapStart);
            }
            lapStart = now;
        }
        lastTaken = number;
        ++taken;
        next = (number + 1) % waypointCount;
    }
};

struct RaceCar
{
    engine::GameObject* object = nullptr;
    engine::AiDriver* driver = nullptr;
    LapCounter* laps = nullptr;
    int carId = 0;
    // Fixed time at which the car came to a stop; negative while it is moving.
    double stuckSince = -1.0;
    double longestStuck = 0.0;
    float deepestBelowRoad = 0.0f; // m below the road surface under the car
    float widestOffRoad = 0.0f;    // m beyond the barrier line
};

// A track with AI cars on its grid, stepped one physics step per frame.
class TrackRace
{
public:
    // Declared first, so it is destroyed last, after the members that refer to its scene.
    engine::Engine engine;
    std::shared_ptr<content::PreparedTrack> track;
    engine::AiPath* path = nullptr;
    std::vector<RaceCar> cars;

    explicit TrackRace(int trackNumber)
    {
        content::RegisterCarContent(engine);
        track = content::PrepareTrack(trackNumber);
        content::BuildTrack(track);
        path = engine::GameObject::Find(engine::AiPath::OBJECT_NAME)->GetComponent<engine::AiPath>();
    }

    void AddCar(int carId, int slot)
    {
        engine::GameObject* grid = engine::GameObject::Find("StartPositions");
        const glm::vec3 place = grid->transform().GetChild(slot).Position();
        engine::GameObject& car =
            engine::Instantiate(*engine::Resources::Load("Cars/" + std::to_string(carId)));
        car.transform().SetPosition(place);
        car.transform().LookAt(
            engine::GameObject::Find("Waypoints Container/Waypoint 0")->transform().Position());
        RaceCar entry;
        entry.object = &car;
        entry.carId = carId;
        entry.driver = &car.AddComponent<engine::AiDriver>();
        entry.laps = &car.AddComponent<LapCounter>();
        // Set before any step can fire a trigger, since OnTriggerEnter divides by it.
        entry.laps->waypointCount = track->data.waypointCount;
        car.SetActive(true);
        auto* controller = car.GetComponent<engine::VehicleController>();
        ApplyCatalogueCar(*controller, carId, true);
        controller->canControl = true;
        // The vector may move its entries as it grows, which is harmless because they only point
        // to the car and its components.
        cars.push_back(entry);
    }

    bool AllDone(int laps) const
    {
        for (const RaceCar& car : cars) {
            if (static_cast<int>(car.laps->lapTimes.size()) < laps) {
                return false;
            }
        }
        return true;
    }

    // Runs until every car has completed laps or the time runs out.
    void Run(int laps, double maxSeconds)
    {
        // Frames last exactly one physics step, so Watch sees the cars after each step and short
        // dips below the road are not missed.
        const double step = engine::TimeState::FIXED_STEP;
        while (!AllDone(laps) && engine.time.FixedTime() < maxSeconds) {
            engine.Frame(step);
            Watch();
        }
    }

private:
    void Watch()
    {
        const double now = engine.time.FixedTime();
        for (RaceCar& car : cars) {
            const glm::vec3 p = car.object->transform().Position();
            // The driver's own path index serves as a hint for the search, and -1 is passed while
            // it has none.
            const int index = path->Nearest(p, car.driver->PathIndex() < 0 ? -1 : car.driver->PathIndex());
            const glm::vec3 centre = path->Point(index);
            // Up crossed with the path's direction points sideways. On a slope the result is
            // shorter than 1, so it is normalised to keep lateral in metres.
            const glm::vec3 right = glm::normalize(glm::cross(glm::vec3(0, 1, 0), path->Direction(index)));
            const float lateral = std::abs(glm::dot(p - centre, right));
            const float barrier = track->data.roadWidth * 0.5f + track->data.shoulder;
            car.widestOffRoad = std::max(car.widestOffRoad, lateral - barrier);
            // Positive when the car's origin is lower than the path: a centre at 10.0 m and a car
            // at 9.4 m give 0.6.
            car.deepestBelowRoad = std::max(car.deepestBelowRoad, centre.y - p.y);
            const bool isMoving =
                glm::length(car.object->GetComponent<engine::Rigidbody>()->Velocity()) > 1.0f;
            // The first second is left out, since cars standing on the grid are not stuck. After
            // that, a speed of 1 m/s or less counts as standing.
            if (isMoving || now < 1.0) {
                car.stuckSince = -1.0;
            } else if (car.stuckSince < 0.0) {
                car.stuckSince = now;
            } else {
                // Updated while the car still stands, so a standstill that lasts to the end of the
                // run counts too: stopped at 12.0 s, it reads 3.5 at 15.5 s.
                car.longestStuck = std::max(car.longestStuck, now - car.stuckSince);
            }
        }
    }
};

} // namespace contenttest
