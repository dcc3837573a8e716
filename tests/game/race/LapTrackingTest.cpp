/*
 * Checks how a car's tracker turns waypoint triggers into laps, finishes and distances. The tests
 * hand colliders straight to OnTriggerEnter instead of driving, so the order of waypoints is
 * exact. The tracker then updates the car's record, which the tests read back through the race
 * manager. A lap opens at waypoint 0, collects 1, 2 and 3 in order and counts when the line is
 * crossed again.
 */
#include "game/race/RaceFixture.h"

#include "engine/physics/Collider.h"
#include "game/race/RaceCarScript.h"

namespace racetest {
namespace {

// Starts a race before each test, so every case begins with the player's car on the grid and no
// waypoint taken. The tracker pointer belongs to that car object and is good for as long as the
// race scene stays loaded.
class LapTracking : public RaceFixture
{
protected:
    void SetUp() override
    {
        RaceFixture::SetUp();
        StartRace();
        tracker = Race().myCar->thisCarObject->GetComponent<RaceCarScript>();
    }
    // The player's car enters a waypoint's trigger.
    void Enter(int n) { tracker->OnTriggerEnter(*Waypoint(n).GetComponent<engine::Collider>()); }
    void EnterAll(std::initializer_list<int> numbers)
    {
        for (int n : numbers) {
            Enter(n);
        }
    }
    // Builds a trigger far outside the 100 m square, where no car on the track touches it; a test
    // passes its collider to the tracker itself.
    engine::GameObject& Trigger(const std::string& name, const std::string& tag)
    {
        engine::GameObject& object = engine::GameObject::Create(name);
        object.tag = tag;
        object.AddComponent<engine::BoxCollider>().isTrigger = true;
        object.transform().localPosition = {500.0f, 0.0f, 500.0f};
        return object;
    }
    Car& car() { return *Race().myCar; }

    RaceCarScript* tracker = nullptr;
};

TEST_F(LapTracking, WaypointNumberIsWhatRemainsOfTheName)
{
    struct Case
    {
        const char* name;
        std::optional<int> number;
        const char* why;
    };
    // What follows the word must be an integer as a whole once blanks are trimmed. A parser that
    // stops at the first character it cannot use would read 3 from "Waypoint 3b" and 1 from
    // "Waypoint 1 2".
    const Case cases[] = {
        {"Waypoint 0", 0, "the line"},
        {"Waypoint 12", 12, "two digits"},
        {"Waypoint12", 12, "no blank"},
        {"  Waypoint 3  ", 3, "blanks around"},
        {"Waypoint", std::nullopt, "no number"},
        {"Waypoint 3b", std::nullopt, "does not end in an integer"},
        {"Waypoint x", std::nullopt, "not a number"},
        {"Waypoint 1 2", std::nullopt, "two numbers"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(RaceCarScript::WaypointNumber(c.name), c.number);
    }
}

TEST_F(LapTracking, FirstCrossingOpensTheLapAndAFullLapCountsAtTheNext)
{
    Race().totalLaps = 2;
    Enter(0);
    EXPECT_EQ(car().currentLap, 0);
    EXPECT_EQ(car().waypointsInCurrentLap, std::vector<int>{0});
    // The closing 0 does two jobs: it completes the lap and is the first entry of the next, so the
    // list holds {0} again rather than being empty.
    EnterAll({1, 2, 3, 0});
    EXPECT_EQ(car().currentLap, 1);
    EXPECT_EQ(car().waypointsInCurrentLap, std::vector<int>{0});
    EXPECT_TRUE(Race().raceWinners.empty());
    EXPECT_EQ(tracker->LapTimes().size(), 1u);
}

TEST_F(LapTracking, OneLapRaceFinishesAtTheSecondCrossingOfTheLine)
{
    Race().totalLaps = 1;
    EnterAll({0, 1, 2, 3});
    // Having all four waypoints is not yet a finish; the lap counts at the line.
    EXPECT_TRUE(Race().raceWinners.empty());
    Car* player = &car();
    Enter(0);
    ASSERT_EQ(Race().raceWinners.size(), 1u);
    EXPECT_EQ(Race().raceWinners[0], player);
}

TEST_F(LapTracking, NoLapsToDriveFinishesAtTheFirstCrossing)
{
    Race().totalLaps = 0;
    Enter(0);
    EXPECT_EQ(Race().raceWinners.size(), 1u);
}

TEST_F(LapTracking, OutOfOrderWaypointIsIgnoredUntilTheMissedOneIsTaken)
{
    // Waypoint 3 arrives while 2 is still due, so both markers stay at 1 and 2 is accepted next.
    EnterAll({0, 1, 3});
    EXPECT_EQ(car().currentWaypoint, 1);
    EXPECT_EQ(tracker->lastWaypoint, 1);
    Enter(2);
    EXPECT_EQ(car().currentWaypoint, 2);
    EXPECT_EQ(car().waypointsInCurrentLap, (std::vector<int>{0, 1, 2}));
}

TEST_F(LapTracking, RepeatedEntriesCountOnce)
{
    // The second 1 fails the order check and is dropped before the list is looked at. The second 0
    // gets past it, because the line may be crossed at any point of a lap, and is refused by the
    // list with the log line.
    EnterAll({0, 0, 1, 1});
    EXPECT_EQ(car().waypointsInCurrentLap, (std::vector<int>{0, 1}));
    EXPECT_EQ(engine.log.Count("Waypoint already exists"), 1) << "only the line's repeat reaches the list";
}

TEST_F(LapTracking, CrossingTheLineWithAnIncompleteLapCountsNothingAndRestartsTheOrder)
{
    EnterAll({0, 1, 0});
    EXPECT_EQ(car().currentLap, 0);
    EXPECT_EQ(tracker->lastWaypoint, 0);
    EXPECT_TRUE(engine.log.Contains("Waypoint already exists"));
    // With lastWaypoint back at 0 the next one due is 1, so a full round from here still earns the
    // lap.
    EnterAll({1, 2, 3, 0});
    EXPECT_EQ(car().currentLap, 1);
}

TEST_F(LapTracking, OnlyTheLowerCaseTagCounts)
{
    // Both triggers carry the same name, so the tag alone decides the different results.
    tracker->OnTriggerEnter(*Trigger("Waypoint 0", "Waypoint").GetComponent<engine::Collider>());
    EXPECT_TRUE(car().waypointsInCurrentLap.empty());
    tracker->OnTriggerEnter(*Trigger("Waypoint 0", "waypoint").GetComponent<engine::Collider>());
    EXPECT_EQ(car().waypointsInCurrentLap, std::vector<int>{0});
}

TEST_F(LapTracking, TriggerWithoutANumberIsIgnoredWithOneErrorLine)
{
    engine::Collider& bad = *Trigger("Waypoint X", "waypoint").GetComponent<engine::Collider>();
    tracker->OnTriggerEnter(bad);
    tracker->OnTriggerEnter(bad);
    EXPECT_TRUE(car().waypointsInCurrentLap.empty());
    // -1 means that no waypoint has been taken since the start.
    EXPECT_EQ(tracker->lastWaypoint, -1);
    EXPECT_TRUE(LoggedError(
        "Ignored the waypoint trigger \"Waypoint X\": its name does not end in a waypoint number"));
    // The second entry into the same trigger adds no further line, so a car that keeps touching it
    // does not fill the log.
    EXPECT_EQ(ErrorCount(), 1);
}

// The fixture's square has its waypoints at the corners; the distance runs along the track's line, round
// the corner, where a straight one would cut across.
TEST_F(LapTracking, DistanceToThePreviousWaypointIsMeasuredAlongTheLineFourTimesASecond)
{
    EnterAll({0, 1});
    car().thisCarObject->transform().SetPosition({30.0f, 0.5f, SIDE}); // 30 m past the corner at waypoint 1
    // Longer than the quarter second between measurements, so at least one falls after the move.
    // It gives 100 m up to the corner plus 30 m beyond it, 130 in all.
    RunSeconds(0.3);
    EXPECT_NEAR(car().distanceToPreviousWaypoint, SIDE + 30.0f, 0.5f) << "from waypoint 0, not 104 m across";
}

// The waypoint count changes the moment a waypoint is taken, so the distance is measured then too, from
// the waypoint before it: the last of the lap for the line.
TEST_F(LapTracking, TakingAWaypointMeasuresTheDistanceAtOnce)
{
    // A marker value: 0.6 s spans two measurements, and 7 surviving them shows that nothing is
    // measured until a waypoint has been taken.
    car().distanceToPreviousWaypoint = 7.0f;
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(car().distanceToPreviousWaypoint, 7.0f) << "on the grid, before the line";
    // The car is moved before the trigger fires because the distance is read at that moment.
    // Waypoint 3 lies 100 m before the line and the car 10 m past it, which makes 110.
    car().thisCarObject->transform().SetPosition({0.0f, 0.5f, 10.0f});
    Enter(0);
    EXPECT_NEAR(car().distanceToPreviousWaypoint, SIDE + 10.0f, 0.5f) << "from the lap's last waypoint";
    car().thisCarObject->transform().SetPosition({5.0f, 0.5f, SIDE});
    Enter(1);
    EXPECT_NEAR(car().distanceToPreviousWaypoint, SIDE + 5.0f, 0.5f);
}

} // namespace
} // namespace racetest
