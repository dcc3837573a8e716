#include "../tracks/TrackRaceHarness.h"

#include "game/race/RaceManager.h"
#include "game/race/ResetPlace.h"
#include "game/race/RoadSpot.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace {

constexpr float FACING_COS = 0.9659f; // within 15° of the road's direction

float Flat(const glm::vec3& a, const glm::vec3& b)
{
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

// Where a reset asks to go on every track: each waypoint as it is, each waypoint with a car standing
// on it, and a place well off the road beside it. Every place found lies on the road, faces along it,
// keeps clear of the standing car, and leaves the waypoint's own place where that is free; and the
// game's car dropped there at rest stands on its wheels on the road a second later, facing the same way.
TEST(ResetPlace, OnEveryTrackTheCarGoesOnTheRoadFacingAlongItClearOfOtherCars)
{
    struct Case
    {
        bool isTaken;  // a car stands on the waypoint
        float offside; // m beyond the road's edge the place asked for lies; 0: the waypoint itself
        const char* why;
    };
    const Case cases[] = {
        {false, 0.0f, "the waypoint, free: exactly there"},
        {true, 0.0f, "the waypoint, taken: beside it or back along the road"},
        {false, 25.0f, "a place off the road: brought onto it"},
    };
    for (int track = 0; track < content::TRACK_COUNT; ++track) {
        SCOPED_TRACE("track " + std::to_string(track));
        contenttest::TrackRace race(track);
        race.AddCar(0, 0);
        engine::GameObject& car = *race.cars[0].object;
        race.cars[0].driver->SetEnabled(false); // no driver: it stands where it is put, pedals up
        auto* body = car.GetComponent<engine::Rigidbody>();
        const engine::AiPath& path = *race.path;
        for (int k = 0; k < race.track->data.waypointCount; ++k) {
            SCOPED_TRACE("waypoint " + std::to_string(k));
            const glm::vec3 waypoint =
                engine::GameObject::Find("Waypoint " + std::to_string(k))->transform().Position();
            for (const Case& c : cases) {
                SCOPED_TRACE(c.why);
                const RoadSpot there = RoadSpot::Of(path, waypoint);
                const glm::vec3 wanted =
                    waypoint + there.right * (c.offside > 0 ? there.halfWidth + c.offside : 0.0f);
                std::vector<ResetPlace::Other> others;
                if (c.isTaken) {
                    others.push_back({waypoint, glm::vec3(0.0f)});
                }
                const ResetPlace place = ResetPlace::Find(path, wanted, others);
                const RoadSpot spot = RoadSpot::Of(path, place.position);
                EXPECT_TRUE(spot.IsOnRoad(ResetPlace::EDGE_MARGIN - 0.01f)) << spot.across;
                EXPECT_GT(glm::dot(place.heading, spot.direction), FACING_COS);
                EXPECT_TRUE(ResetPlace::IsClear(place.position, others));
                if (!c.isTaken && c.offside == 0.0f) {
                    EXPECT_LT(Flat(place.position, waypoint), 0.01f);
                    EXPECT_FALSE(place.isMoved);
                }
                if (c.isTaken || c.offside > 0.0f) {
                    continue; // the drop below is the same for every place on the road
                }
                const glm::quat facing = glm::quatLookAt(-place.heading, glm::vec3(0, 1, 0));
                body->Teleport(place.position + glm::vec3(0.0f, RaceManager::RESET_LIFT, 0.0f), facing);
                for (int step = 0; step < 50; ++step) {
                    race.engine.Frame(engine::TimeState::FIXED_STEP);
                }
                const engine::Transform& t = car.transform();
                const RoadSpot after = RoadSpot::Of(path, t.Position());
                EXPECT_TRUE(after.IsOnRoad());
                EXPECT_GE(car.GetComponent<engine::VehicleController>()->WheelsOnGround(), 3);
                EXPECT_LT(std::abs(t.Position().y - after.centre.y), 1.0f) << "on the road surface";
                glm::vec3 forward = t.Forward();
                forward.y = 0.0f;
                EXPECT_GT(glm::dot(glm::normalize(forward), after.direction), FACING_COS);
                EXPECT_LT(glm::length(body->Velocity()), 1.0f) << "standing";
            }
        }
    }
}

} // namespace
