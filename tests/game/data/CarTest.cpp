/*
 * Checks the plain records of the game data: what a new Car, Level or user profile holds, and how
 * a Car keeps its waypoints during a lap. AddWaypointForLap extends the list and moves the current
 * waypoint, and IncreaseLap counts the lap and empties the list.
 */
#include "game/data/Car.h"
#include "engine/Engine.h"
#include "game/data/GAME.h"
#include "game/data/Level.h"

#include <gtest/gtest.h>

TEST(Car, RecordsMadeWithTheSameArgumentsKeepSeparateWaypointLists)
{
    engine::Engine engine;
    Car first(1, "Onyx", 5000, 7, 3, 4, 7);
    Car second(1, "Onyx", 5000, 7, 3, 4, 7);
    // Only the first record is changed. A list shared between equal records would show up as an
    // entry in the second.
    first.AddWaypointForLap(0);
    EXPECT_EQ(first.waypointsInCurrentLap, std::vector<int>{0});
    EXPECT_TRUE(second.waypointsInCurrentLap.empty());
}

TEST(Car, NewRecordHasEmptyRaceStateAndIsDrivenByTheComputer)
{
    const Car car(3, "Prodigy", 75000, 10, 7, 7, 10);
    EXPECT_EQ(car.carType, Car::UserType::AI);
    EXPECT_EQ(static_cast<int>(Car::UserType::PLAYER), 1);
    EXPECT_FALSE(car.thisCarObject);
    EXPECT_EQ(car.currentLap, 0);
    EXPECT_EQ(car.currentWaypoint, 0);
    EXPECT_EQ(car.distanceToPreviousWaypoint, 0.0f);
    EXPECT_EQ(car.carName, "Prodigy");
    EXPECT_EQ(car.carPrice, 75000);
    EXPECT_EQ(car.brakes, 10.0f);
}

TEST(Car, RepeatedWaypointIsLoggedAndChangesNothing)
{
    // The engine is created before the car because its log receives the message counted at the
    // end.
    engine::Engine engine;
    Car car(0, "Hydra", 0, 6, 0, 5, 5);
    car.AddWaypointForLap(0);
    car.AddWaypointForLap(1);
    // The list is {0, 1} by now, so this 0 is a repeat although it is not the latest entry.
    car.AddWaypointForLap(0);
    EXPECT_EQ(car.waypointsInCurrentLap, (std::vector<int>{0, 1}));
    EXPECT_EQ(car.currentWaypoint, 1) << "a repeat must not move the current waypoint back";
    EXPECT_EQ(engine.log.Count("Waypoint already exists"), 1);
}

TEST(Car, IncreaseLapCountsTheLapAndEmptiesTheList)
{
    Car car(0, "Hydra", 0, 6, 0, 5, 5);
    car.waypointsInCurrentLap = {0, 1, 2};
    car.currentWaypoint = 2;
    car.IncreaseLap();
    EXPECT_EQ(car.currentLap, 1);
    EXPECT_TRUE(car.waypointsInCurrentLap.empty());
    EXPECT_EQ(car.currentWaypoint, 2) << "the next AddWaypointForLap moves it";
}

TEST(Level, ConstructorTakesTheOpponentCountBeforeTheReward)
{
    // The fourth argument is 2 opponents and the fifth a reward of 500, so exchanging the two
    // would fail both checks.
    const Level level(0, "关卡 1", 1, 2, 500, 2);
    EXPECT_EQ(level.opponentCars, 2);
    EXPECT_EQ(level.reward, 500);
    EXPECT_EQ(level.totalLaps, 2);
    EXPECT_EQ(level.difficulty, 1);
}

TEST(UserGameData, NewProfileHasSoundOnNoCoinsAndOwnsNothing)
{
    const GAME::UserGameData user;
    EXPECT_TRUE(user.isSoundEnabled);
    EXPECT_EQ(user.coins, 0);
    EXPECT_TRUE(user.carsOwned.empty());
    EXPECT_TRUE(user.avatarsOwned.empty());
    EXPECT_EQ(user.currentCarId, 0);
    EXPECT_EQ(user.currentAvatarId, 0);
    EXPECT_EQ(user.currentLevelId, 0);
}
