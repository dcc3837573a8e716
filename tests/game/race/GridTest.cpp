/*
 * Checks how a race fills its grid: cars take the track's slots, turn toward the line, and
 * overflow into rows behind when slots run out. Other cases check how ratings become vehicle
 * settings, how opponent skill climbs with difficulty, and that a car's record outlives its scene
 * object. The tests share the race fixture, and a level or track has to be chosen before
 * StartRace, because the line-up is built while the race scene sets up.
 */
#include "game/race/RaceFixture.h"

#include "engine/vehicle/AiDriver.h"
#include "engine/vehicle/DriveLayout.h"

#include <cmath>

namespace racetest {
namespace {

using Grid = RaceFixture;

TEST_F(Grid, ApplyCarValuesTurnsRatingsIntoVehicleSettings)
{
    StartRace();
    RaceManager& race = Race();
    struct Case
    {
        Car::UserType type;
        float topSpeed, nitro, handling, brakes;
        float maxSpeed, torque, steer, brake, nitroPower;
        bool speedSensitive;
        engine::DriveLayout drive;
        const char* why;
    };
    // The player's rows follow fixed factors per rating point: 50 for speed, 1000 for torque, 7
    // for steering, 800 for braking and 10 for nitro. A car with handling 14 and brakes 18 so gets
    // 14 * 7 = 98 and 18 * 800 = 14400. For opponents speed and torque use the same factors, while
    // steering and braking stay at 63 and 7200.
    const Case cases[] = {
        {Car::UserType::PLAYER, 6, 0, 5, 5, 300, 6000, 35, 4000, 0, false, engine::DriveLayout::ALL,
         "Hydra as the player: no nitro, template's steering option and drive kept"},
        {Car::UserType::PLAYER, 18, 18, 14, 18, 900, 18000, 98, 14400, 180, false, engine::DriveLayout::ALL,
         "Supremacy as the player"},
        {Car::UserType::AI, 6, 0, 5, 5, 300, 6000, 63, 7200, -1, true, engine::DriveLayout::FRONT,
         "an opponent brakes and steers alike whatever its ratings"},
        {Car::UserType::AI, 18, 18, 14, 18, 900, 18000, 63, 7200, -1, true, engine::DriveLayout::FRONT,
         "an opponent's ratings never change the race's nitro"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        engine::GameObject& object = engine::GameObject::Create("Probe");
        auto& controller = object.AddComponent<engine::VehicleController>();
        // Both start at the opposite of what an opponent receives, so an opponent's row shows a
        // change and a player's row shows that the template's choice was kept.
        controller.useSpeedSensitiveSteering = false;
        controller.wheelDrive = engine::DriveLayout::ALL;
        Car car(99, "Probe", 0, c.topSpeed, c.nitro, c.handling, c.brakes);
        car.carType = c.type;
        // A marker no rating produces: -1 afterwards means the call left the nitro alone, whereas
        // a player's car without nitro writes 0.
        race.currentNitroPower = -1.0f;
        race.ApplyCarValues(controller, car);
        EXPECT_FLOAT_EQ(controller.maxSpeedKmh, c.maxSpeed);
        EXPECT_FLOAT_EQ(controller.engineTorque, c.torque);
        EXPECT_FLOAT_EQ(controller.lowSpeedSteerAngleDeg, c.steer);
        EXPECT_FLOAT_EQ(controller.brakeTorque, c.brake);
        EXPECT_FLOAT_EQ(race.currentNitroPower, c.nitroPower);
        EXPECT_EQ(controller.useSpeedSensitiveSteering, c.speedSensitive);
        EXPECT_EQ(controller.wheelDrive, c.drive);
        engine::Destroy(object);
    }
    // Setting up the race logs the line once per opponent; the table's two opponent rows add the
    // other two.
    EXPECT_EQ(engine.log.Count("AI Car Steering"), 2 + race.totalOpponentCars);
}

TEST_F(Grid, ExactlyEnoughSlotsAreAllTakenAndEveryCarFacesTheLine)
{
    StoreLevel(3); // four opponents
    Track track;
    // Four opponents and the player need five slots, so none is left over and startPositions ends
    // empty.
    track.slots = 5;
    StartRace(track);
    RaceManager& race = Race();
    EXPECT_TRUE(race.startPositions.empty());
    EXPECT_TRUE(engine.log.Contains("Initializing 5 Start Positions"));
    const glm::vec3 line = Waypoint(0).transform().Position();
    std::set<std::pair<int, int>> places;
    for (const Car* car : race.raceCars) {
        const engine::Transform& t = car->thisCarObject->transform();
        glm::vec3 toLine = line - t.Position();
        // Only the heading counts. The waypoint hangs at 1 m, and over the 15 m from the front row
        // that height alone would pull the product down to about 0.998, under the limit.
        toLine.y = 0.0f;
        EXPECT_GT(glm::dot(glm::normalize(toLine), t.Forward()), 0.999f);
        // Whole metres absorb small movements of the settling cars. Slots lie 6 m apart across and
        // 8 m along, so rounding cannot merge two of them.
        places.insert(
            {static_cast<int>(std::lround(t.Position().x)), static_cast<int>(std::lround(t.Position().z))});
        EXPECT_NE(car->thisCarObject->FindChild(car == race.myCar ? "BlueTarget(Clone)" : "RedTarget(Clone)"),
                  nullptr);
    }
    EXPECT_EQ(places.size(), 5u) << "one car per slot";
}

TEST_F(Grid, CarsBeyondTheSlotsStartInRowsBehindTheGrid)
{
    StoreLevel(47); // eleven cars
    Track track;
    track.slots = 4;
    StartRace(track);
    RaceManager& race = Race();
    EXPECT_TRUE(
        LoggedError("\"StartPositions\" has 4 grid slots for 11 cars; the other 7 start in rows behind "
                    "the grid"));
    ASSERT_EQ(race.raceCars.size(), 11u);
    float gridBack = 0.0f;
    for (int n = 0; n < 4; ++n) {
        // Two slots make a row: n = 0 and 1 lie at -15, n = 2 and 3 at -23, so the minimum ends at
        // -23 and a car counts as behind it from -24 on.
        gridBack = std::min(gridBack, -GRID_BACK - 8.0f * static_cast<float>(n / 2));
    }
    int behind = 0;
    std::vector<glm::vec3> positions;
    for (const Car* car : race.raceCars) {
        const glm::vec3 p = car->thisCarObject->transform().Position();
        behind += p.z < gridBack - 1.0f ? 1 : 0;
        // The list holds just the cars already visited, so each pair is compared once and no car
        // with itself.
        for (const glm::vec3& other : positions) {
            EXPECT_GT(glm::distance(p, other), 2.5f) << "no two cars share a place";
        }
        positions.push_back(p);
    }
    EXPECT_EQ(behind, 7);
}

// The line-up comes from the difficulty's pool alone; how boldly the opponents drive rises with it, from
// the most cautious on the first difficulty to the car's limit on the last.
TEST_F(Grid, OpponentsDriveMoreBoldlyAsTheDifficultyRises)
{
    EXPECT_FLOAT_EQ(RaceManager::OpponentSkill(1), 0.0f);
    EXPECT_FLOAT_EQ(RaceManager::OpponentSkill(20), 1.0f);
    EXPECT_FLOAT_EQ(RaceManager::OpponentSkill(0), 0.0f) << "no difficulty stored";
    EXPECT_FLOAT_EQ(RaceManager::OpponentSkill(25), 1.0f) << "off the ladder";
    for (int d = 2; d <= 20; ++d) {
        EXPECT_GT(RaceManager::OpponentSkill(d), RaceManager::OpponentSkill(d - 1)) << "difficulty " << d;
    }
    StoreLevel(3);
    StartRace();
    const RaceManager& race = Race();
    // Guards the expectation below: it holds only while the catalogue gives level 3 difficulty 4.
    ASSERT_EQ(race.difficulty, 4);
    for (const Car* car : race.raceCars) {
        if (car->carType == Car::UserType::AI) {
            const auto* driver = car->thisCarObject->GetComponent<engine::AiDriver>();
            ASSERT_NE(driver, nullptr);
            EXPECT_FLOAT_EQ(driver->skill, RaceManager::OpponentSkill(4));
        }
    }
}

TEST_F(Grid, PlayersRecordKeepsItsTypeAfterTheRace)
{
    StartRace();
    // Taken before the scene changes, since the race manager goes with its scene. The record
    // belongs to the catalogue, so the pointer stays valid.
    Car* player = Race().myCar;
    engine.scenes.Register("Empty", [](const std::shared_ptr<void>&) {});
    engine.scenes.LoadSceneNow(engine.scenes.IndexOf("Empty"));
    EXPECT_EQ(player->carType, Car::UserType::PLAYER);
    EXPECT_FALSE(player->thisCarObject) << "the car object ended with its scene";
}

} // namespace
} // namespace racetest
