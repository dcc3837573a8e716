/*
 * Checks the path from stored values to a race ready to run: which level and car it picks, what it
 * falls back to when a value is invalid, and when it refuses to start. Each test stores its values
 * or alters the track first, starts the race, and then reads the race manager, its cars and the
 * error log. Cars are held through canControl until the start lights or EnableAllCars release
 * them.
 */
#include "game/race/RaceFixture.h"

#include "engine/render/ChaseCamera.h"
#include "game/data/GAME.h"
#include "game/race/RaceCarScript.h"

namespace racetest {
namespace {

using RaceSetUp = RaceFixture;

TEST_F(RaceSetUp, WithNoStoredValuesRacesLevelTwoOnTrackZeroAndHoldsEveryCar)
{
    StartRace();
    RaceManager& race = Race();
    // The checks below read the cars and the camera, so the test stops here if set-up failed.
    ASSERT_TRUE(race.IsRaceSetUp());
    EXPECT_EQ(race.levelID, 2);
    EXPECT_EQ(race.totalLaps, 2);
    EXPECT_EQ(race.trackNumber, 0);
    EXPECT_EQ(race.difficulty, 0);
    EXPECT_EQ(race.totalOpponentCars, GameData::instance->levels[2]->opponentCars);
    ASSERT_EQ(race.raceCars.size(), 1u + race.totalOpponentCars);
    EXPECT_EQ(race.raceCars.front(), race.myCar) << "the player stands first on the grid";
    // Compares addresses: lap state written during the race lands in the catalogue's record, not
    // in a copy.
    EXPECT_EQ(race.myCar, GameData::instance->GetCarById(0)) << "the player races the catalogue's own record";
    EXPECT_EQ(race.myCar->carType, Car::UserType::PLAYER);
    EXPECT_EQ(race.currentPosition, 1);
    EXPECT_TRUE(race.raceUI);
    EXPECT_EQ(race.waypoints.size(), 4u);
    EXPECT_TRUE(engine.log.Contains("Initializing 11 Start Positions"));
    for (const Car* car : race.raceCars) {
        const engine::GameObject* object = car->thisCarObject.Get();
        ASSERT_NE(object, nullptr);
        EXPECT_FALSE(object->GetComponent<engine::VehicleController>()->canControl);
        EXPECT_NE(object->GetComponent<RaceCarScript>(), nullptr);
        // The tracker has to point back at the record that owns its object, otherwise laps would
        // be credited to another car.
        EXPECT_EQ(object->GetComponent<RaceCarScript>()->thisCar, car);
    }
    ASSERT_TRUE(race.rccCamera);
    EXPECT_EQ(race.rccCamera->target.Get(), race.playerCarObject.Get());
    EXPECT_FLOAT_EQ(race.rccCamera->distance, 2.6f);
    EXPECT_FLOAT_EQ(race.rccCamera->height, 1.09f);
    // Covers the whole set-up: a fallback that logged an error on the way would show up here even
    // if the values came out right.
    EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(RaceSetUp, StartLightsReleaseEveryCarAtFourSeconds)
{
    StoreLevel(0);
    StartRace();
    RaceManager& race = Race();
    // StartRace has already run two frames, about 0.03 s, so the two checks fall at roughly 3.93 s
    // and 4.13 s, one on either side of the release.
    RunSeconds(3.9);
    for (const Car* car : race.raceCars) {
        EXPECT_FALSE(car->thisCarObject->GetComponent<engine::VehicleController>()->canControl);
    }
    RunSeconds(0.2);
    for (const Car* car : race.raceCars) {
        EXPECT_TRUE(car->thisCarObject->GetComponent<engine::VehicleController>()->canControl);
    }
}

TEST_F(RaceSetUp, LevelWithoutOpponentsRacesThePlayerAlone)
{
    StoreLevel(0);
    // StoreLevel comes first because it creates the catalogue when there is none. The change goes
    // into the shared level record and must precede StartRace, which reads it; the last line puts
    // the level's two opponents back.
    GameData::instance->levels[0]->opponentCars = 0;
    StartRace();
    EXPECT_EQ(Race().raceCars.size(), 1u);
    GameData::instance->levels[0]->opponentCars = 2;
}

TEST_F(RaceSetUp, LevelOutsideTheLadderIsReportedAndRacesLevelZero)
{
    Store("VZ_Level", 50);
    // A lap count that level 0 does not have. Finding 2 afterwards shows that the fallback takes
    // laps and difficulty from the level's own record and not from the stored values.
    Store("VZ_TotalLaps", 9);
    StartRace();
    RaceManager& race = Race();
    EXPECT_TRUE(LoggedError("The stored level 50 is not on the ladder of 50 levels; racing level 0"));
    EXPECT_EQ(race.levelID, 0);
    EXPECT_EQ(race.totalLaps, 2);
    EXPECT_EQ(race.difficulty, 1);
    // The player and the two opponents of level 0.
    EXPECT_EQ(race.raceCars.size(), 3u);
}

TEST_F(RaceSetUp, CurrentCarMissingFromTheCatalogueFallsBackToCarZero)
{
    Store("VZ_Car", 42);
    StartRace();
    RaceManager& race = Race();
    EXPECT_TRUE(LoggedError("VZ_Car holds 42, which is no car the player owns; it becomes 0"))
        << "the profile mends it as it loads";
    EXPECT_EQ(race.myCar, GameData::instance->GetCarById(0));
    // The profile itself is corrected, not just this race's choice of car.
    EXPECT_EQ(GAME::instance->user.currentCarId, 0);
}

TEST_F(RaceSetUp, MissingSceneObjectIsNamedAndTheRaceDoesNotStart)
{
    Track track;
    track.leaveOut = {"StartPositions"};
    StartRace(track);
    RunSeconds(5.0); // past the start lights, which release nothing
    RaceManager& race = Race();
    EXPECT_FALSE(race.IsRaceSetUp());
    EXPECT_TRUE(LoggedError("The race cannot start: the scene has no object named \"StartPositions\""));
    EXPECT_TRUE(race.raceCars.empty());
    // Five seconds of frames still leave a single error, so the failed set-up is not reported
    // again frame after frame.
    EXPECT_EQ(ErrorCount(), 1);
}

TEST_F(RaceSetUp, MissingWaypointsAreNamedToo)
{
    Track track;
    // Leaves the grid in place, so this reaches the check for the waypoints rather than the one
    // for the slots.
    track.leaveOut = {"Waypoints Container"};
    StartRace(track);
    RunSeconds(5.0);
    EXPECT_FALSE(Race().IsRaceSetUp());
    EXPECT_TRUE(LoggedError("The race cannot start: the scene has no object named \"Waypoints Container\""));
}

TEST_F(RaceSetUp, EnableAllCarsReleasesEveryCarWhateverTheStandingsOrder)
{
    StoreLevel(5);
    StartRace();
    RaceManager& race = Race();
    // Set-up puts the player first; reversing moves that car to the end, so a loop that relied on
    // its place would miss a car.
    std::reverse(race.raceCars.begin(), race.raceCars.end());
    race.EnableAllCars();
    for (const Car* car : race.raceCars) {
        EXPECT_TRUE(car->thisCarObject->GetComponent<engine::VehicleController>()->canControl);
    }
    // The opposite call runs on the same reversed list, and the cars are known to be released, so
    // a car it skipped would still have control.
    race.DisableAllCars();
    for (const Car* car : race.raceCars) {
        EXPECT_FALSE(car->thisCarObject->GetComponent<engine::VehicleController>()->canControl);
    }
}

TEST_F(RaceSetUp, ResetAllCarsClearsLapStateOnly)
{
    StartRace();
    RaceManager& race = Race();
    Car& car = *race.myCar;
    // All four fields get values that differ from a fresh record, so both a cleared field and a
    // kept one can be told apart. The distance is expected to stay at 12.5.
    car.currentLap = 2;
    car.currentWaypoint = 3;
    car.waypointsInCurrentLap = {0, 1, 2, 3};
    car.distanceToPreviousWaypoint = 12.5f;
    race.ResetAllCars();
    EXPECT_EQ(car.currentLap, 0);
    EXPECT_EQ(car.currentWaypoint, 0);
    EXPECT_TRUE(car.waypointsInCurrentLap.empty());
    EXPECT_FLOAT_EQ(car.distanceToPreviousWaypoint, 12.5f);
    EXPECT_EQ(car.carType, Car::UserType::PLAYER);
    // The reset leaves the car in the race: its type and its link to the scene object have to
    // survive.
    EXPECT_TRUE(car.thisCarObject);
    EXPECT_EQ(race.currentGameState, RaceManager::GameState::RUNNING);
}

} // namespace
} // namespace racetest
