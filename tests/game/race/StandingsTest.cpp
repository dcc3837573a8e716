#include "game/race/RaceFixture.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Graphics.h"
#include "game/data/GAME.h"
#include "game/race/RaceCarScript.h"

#include <algorithm>
#include <cmath>

namespace racetest {
namespace {

class Standings : public RaceFixture
{
protected:
    void SetUp() override
    {
        RaceFixture::SetUp();
        StoreLevel(3); // four opponents
        StartRace();
    }
    static void Progress(Car& car, int lap, int waypoints, float distance)
    {
        car.currentLap = lap;
        car.waypointsInCurrentLap.clear();
        for (int n = 0; n < waypoints; ++n) {
            car.waypointsInCurrentLap.push_back(n);
        }
        car.currentWaypoint = waypoints > 0 ? waypoints - 1 : 0;
        car.distanceToPreviousWaypoint = distance;
    }
    void Enter(Car& car, int n)
    {
        car.thisCarObject->GetComponent<RaceCarScript>()->OnTriggerEnter(
            *Waypoint(n).GetComponent<engine::Collider>());
    }
    static bool IsOpen(const engine::Weak<engine::GameObject>& panel) { return panel && panel->ActiveSelf(); }
};

TEST_F(Standings, OnTheGridThePlayerStandsFirst)
{
    RunSeconds(1.0);
    EXPECT_EQ(Race().currentPosition, 1);
    EXPECT_EQ(Race().raceCars.front(), Race().myCar);
}

TEST_F(Standings, LapsThenWaypointsThenDistanceRankTheCars)
{
    RaceManager& race = Race();
    // A copy of the list, because UpdatePositions reorders the manager's own; cars[0] stays the
    // player throughout.
    std::vector<Car*> cars = race.raceCars; // player, then four opponents
    Progress(*cars[0], 1, 2, 10.0f);
    Progress(*cars[1], 1, 2, 30.0f); // same lap and waypoints, further on
    Progress(*cars[2], 2, 0, 0.0f);  // a lap ahead
    Progress(*cars[3], 1, 3, 1.0f);  // one waypoint more
    // The most waypoints and the greatest distance, but a lap behind, so it must still come last.
    Progress(*cars[4], 0, 4, 99.0f);
    race.UpdatePositions();
    const std::vector<Car*> expected = {cars[2], cars[3], cars[1], cars[0], cars[4]};
    EXPECT_EQ(race.raceCars, expected);
    // The player is at index 3 of the expected order, and positions count from 1.
    EXPECT_EQ(race.currentPosition, 4);
}

TEST_F(Standings, CarsLevelOnEveryKeyKeepTheirOrder)
{
    RaceManager& race = Race();
    std::vector<Car*> cars = race.raceCars;
    for (Car* car : cars) {
        Progress(*car, 1, 2, 5.0f);
    }
    // Reversing makes the current order differ from the grid order, so a tie broken by anything
    // but the present place would show. The player is now last, hence position 5.
    std::reverse(race.raceCars.begin(), race.raceCars.end());
    const std::vector<Car*> before = race.raceCars;
    race.UpdatePositions();
    EXPECT_EQ(race.raceCars, before);
    EXPECT_EQ(race.currentPosition, 5);
}

TEST_F(Standings, RefreshesFourTimesASecond)
{
    RaceManager& race = Race();
    // Refers to the car and not to its place in the list, so it still means the same car after the
    // list is sorted.
    Car& last = *race.raceCars.back();
    Progress(last, 3, 0, 0.0f);
    // Covers one refresh while the start lights still hold the cars, so the order changes through
    // the written progress alone.
    RunSeconds(0.3);
    EXPECT_EQ(race.raceCars.front(), &last);
    EXPECT_EQ(race.currentPosition, 2);
}

// The waypoint count grows the moment a waypoint is taken; a distance still measured from the waypoint
// before would rank the car ahead of those that took this waypoint earlier, until the next measurement.
TEST_F(Standings, RefreshRightAfterAWaypointIsTakenKeepsTheTrueOrder)
{
    RaceManager& race = Race();
    Car& player = *race.myCar;
    Car& ahead = *race.raceCars[1];
    for (Car* car : {&player, &ahead}) {
        car->thisCarObject->GetComponent<RaceCarScript>()->lastWaypoint = 1;
        car->waypointsInCurrentLap = {0, 1};
        car->currentWaypoint = 1;
    }
    // Waypoint 2 is the corner (100, 100): the opponent took it and is 20 m down the next side, the
    // player is about to take it.
    const glm::vec3 corner = WaypointPosition(2, 4);
    ahead.thisCarObject->transform().SetPosition(corner + glm::vec3(0, 0, -20));
    Enter(ahead, 2);
    player.thisCarObject->transform().SetPosition(corner + glm::vec3(-10, 0, 8));
    RunSeconds(0.3); // both measured since
    ASSERT_EQ(player.currentWaypoint, 1);
    player.thisCarObject->transform().SetPosition(corner);
    Enter(player, 2);
    race.UpdatePositions();
    const auto at = [&race](const Car& car) {
        return std::find(race.raceCars.begin(), race.raceCars.end(), &car) - race.raceCars.begin();
    };
    EXPECT_LT(at(ahead), at(player));
    EXPECT_EQ(race.currentPosition, 2);
}

TEST_F(Standings, PlayerFinishingFirstWinsAndLapStatesAreCleared)
{
    RaceManager& race = Race();
    // Read before the finish, which pays out the level's reward.
    const int coins = GAME::instance->user.coins;
    Progress(*race.myCar, 2, 4, 0.0f);
    race.RaceComplete(*race.myCar);
    EXPECT_EQ(race.raceWinners.size(), 1u);
    EXPECT_TRUE(IsOpen(Hud().wonPanel));
    EXPECT_FALSE(IsOpen(Hud().lostPanel));
    // A win is recorded as 0, while third place in the next test is recorded as 3.
    EXPECT_EQ(race.myCarEndPosition, 0);
    EXPECT_FALSE(race.myCarController->canControl) << "held at the line";
    for (const Car* car : race.raceCars) {
        EXPECT_EQ(car->currentLap, 0);
        EXPECT_TRUE(car->waypointsInCurrentLap.empty());
    }
    EXPECT_EQ(GAME::instance->user.coins, coins + GameData::instance->levels[3]->reward);
    ASSERT_FALSE(race.FinishOrder().empty());
    EXPECT_TRUE(race.FinishOrder().front().isPlayer);
    EXPECT_EQ(race.FinishOrder().front().laps, 2) << "the order is taken before the laps are cleared";
}

TEST_F(Standings, PlayerFinishingThirdLosesInThirdPlace)
{
    RaceManager& race = Race();
    std::vector<Car*> cars = race.raceCars;
    race.RaceComplete(*cars[3]);
    race.RaceComplete(*cars[1]);
    // Finishes by opponents open neither panel; the result is shown once the player is in.
    EXPECT_FALSE(IsOpen(Hud().wonPanel));
    EXPECT_FALSE(IsOpen(Hud().lostPanel));
    EXPECT_FALSE(cars[3]->thisCarObject->GetComponent<engine::VehicleController>()->canControl);
    race.RaceComplete(*race.myCar);
    EXPECT_EQ(race.myCarEndPosition, 3);
    EXPECT_EQ(race.raceWinners.size(), 3u);
    EXPECT_TRUE(IsOpen(Hud().lostPanel));
    EXPECT_FALSE(IsOpen(Hud().wonPanel));
    // The finish order lists all five cars, with the three that finished first and the others
    // behind them marked as unfinished.
    ASSERT_EQ(race.FinishOrder().size(), 5u);
    EXPECT_EQ(race.FinishOrder()[0].id, cars[3]->id);
    EXPECT_TRUE(race.FinishOrder()[2].isPlayer);
    EXPECT_FALSE(race.FinishOrder()[3].finished);
}

// After the finish every lap state is cleared and the held cars all rank alike: the standings then keep
// the player's record where it stood, first on the grid, whatever place it finished in, and its lap
// count starts again from the first.
TEST_F(Standings, HudKeepsTheFinishingPlaceAndLastLapAfterTheFinish)
{
    RaceManager& race = Race();
    const std::vector<Car*> cars = race.raceCars;
    RunSeconds(0.5);
    ASSERT_EQ(Hud().textPosition->text, "1/5");
    for (std::size_t i = 1; i < cars.size(); ++i) {
        race.RaceComplete(*cars[i]);
    }
    race.RaceComplete(*race.myCar);
    ASSERT_EQ(race.myCarEndPosition, 5);
    RunSeconds(1.0);
    EXPECT_EQ(Hud().textPosition->text, "5/5") << "last home, as the lost panel says";
    const std::string laps = std::to_string(race.totalLaps);
    EXPECT_EQ(Hud().textCurrentLap->text, laps + "/" + laps);
}

// Held just past the line, finished cars would pile up into a wall that a lapped car meets every lap.
TEST_F(Standings, CarsStillRacingPassThroughAFinishedCar)
{
    RunSeconds(4.5); // released
    RaceManager& race = Race();
    // Inside the square, away from the opponents driving round it.
    Car& finished = *race.raceCars[1];
    finished.thisCarObject->GetComponent<engine::Rigidbody>()->Teleport({50.0f, 0.5f, 50.0f},
                                                                        glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    race.RaceComplete(finished);
    engine::GameObject& lapped = *race.myCar->thisCarObject;
    auto& body = *lapped.GetComponent<engine::Rigidbody>();
    body.Teleport({50.0f, 0.5f, 30.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    body.SetVelocity({0.0f, 0.0f, 30.0f});
    RunSeconds(1.5);
    EXPECT_GT(lapped.transform().Position().z, 60.0f) << "through the held car";
    EXPECT_LT(glm::distance(finished.thisCarObject->transform().Position(), glm::vec3(50.0f, 0.5f, 50.0f)),
              1.0f)
        << "not pushed";
}

TEST_F(Standings, SecondFinishReportChangesNothing)
{
    RaceManager& race = Race();
    Car& opponent = *race.raceCars[1];
    race.RaceComplete(opponent);
    race.RaceComplete(opponent);
    EXPECT_EQ(race.raceWinners.size(), 1u);
    race.RaceComplete(*race.myCar);
    // Read after the player's first finish, so any difference later can only come from a second
    // payment.
    const int coins = GAME::instance->user.coins;
    race.RaceComplete(*race.myCar);
    EXPECT_EQ(race.raceWinners.size(), 2u);
    EXPECT_EQ(GAME::instance->user.coins, coins) << "a race pays once";
}

TEST_F(Standings, RaceWithoutOpponentsIsWonAtTheFinish)
{
    GameData::instance->levels[3]->opponentCars = 0;
    // SetUp has already started a race with four opponents, so the scene is loaded again for the
    // new count to take effect. The stored level is still 3.
    engine.scenes.LoadSceneNow(engine.scenes.IndexOf("FixtureTrack"));
    engine.Frame(FRAME);
    // Looked up after the reload, since the first race's manager went with its scene.
    RaceManager& race = Race();
    ASSERT_EQ(race.raceCars.size(), 1u);
    race.RaceComplete(*race.myCar);
    EXPECT_TRUE(IsOpen(Hud().wonPanel));
}

} // namespace
} // namespace racetest
