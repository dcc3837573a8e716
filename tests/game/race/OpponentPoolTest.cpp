/*
 * Checks which catalogue cars can be drawn as opponents at each difficulty, and that each opponent
 * races on a copy of its own. The pool test calls a static function that depends on the difficulty
 * alone; the others store a level, start a race and compare the manager's lists with the
 * catalogue's records.
 */
#include "game/race/RaceFixture.h"

namespace racetest {
namespace {

using OpponentPool = RaceFixture;

TEST_F(OpponentPool, EachDifficultyHasItsPoolInPoolOrder)
{
    struct Case
    {
        int difficulty;
        std::vector<int> ids;
        const char* why;
    };
    // Vectors compare in order, so {0, 1, 2} would fail for difficulty 2. Values outside 0 to 20,
    // on either side, share the pool of cars 0 to 5.
    const Case cases[] = {
        {0, {0, 1}, "no stored difficulty"},
        {1, {1}, "level 0"},
        {2, {1, 2, 0}, "car 0 comes last"},
        {3, {2, 3}, "level 2"},
        {4, {2, 3}, "shares the pool of 3"},
        {5, {3, 4}, "level 5"},
        {6, {1, 2, 3, 4}, "levels 6 to 8"},
        {7, {3, 4, 5, 6}, "first of the four-car middle pools"},
        {11, {3, 4, 5, 6}, "last of them"},
        {12, {4, 5, 6, 7}, "levels 26 and 27"},
        {13, {4, 5, 6, 7}, "level 28"},
        {14, {7, 8, 9}, "levels 29 and 30"},
        {15, {3, 4, 5, 6, 7, 8, 9}, "seven cars"},
        {17, {3, 4, 5, 6, 7, 8, 9}, "last of the seven-car pools"},
        {18, {8, 9}, "the two fastest"},
        {20, {8, 9}, "the top of the ladder"},
        {21, {0, 1, 2, 3, 4, 5}, "above the ladder"},
        {-1, {0, 1, 2, 3, 4, 5}, "negative"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(RaceManager::PoolIdsForDifficulty(c.difficulty), c.ids) << "difficulty " << c.difficulty;
    }
}

TEST_F(OpponentPool, PoolHoldsTheCataloguesOwnRecordsAndOpponentsRaceOnCopies)
{
    StoreLevel(47); // difficulty 20, ten opponents
    StartRace();
    RaceManager& race = Race();
    // Ten opponents come from a pool of two, so cars repeat and could not each keep lap state in
    // the catalogue's records.
    ASSERT_EQ(race.allAICars.size(), 2u);
    EXPECT_EQ(race.allAICars[0], GameData::instance->GetCarById(8));
    EXPECT_EQ(race.allAICars[1], GameData::instance->GetCarById(9));
    ASSERT_EQ(race.raceCars.size(), 11u);
    // Index 0 is skipped because it holds the player, who does race on the catalogue's record.
    for (std::size_t i = 1; i < race.raceCars.size(); ++i) {
        const Car* car = race.raceCars[i];
        EXPECT_TRUE(car->id == 8 || car->id == 9);
        EXPECT_NE(car, GameData::instance->GetCarById(car->id)) << "an opponent races on its own copy";
        EXPECT_EQ(car->carType, Car::UserType::AI);
    }
}

TEST_F(OpponentPool, LevelZeroRacesTwoOnyxCopies)
{
    StoreLevel(0);
    StartRace();
    RaceManager& race = Race();
    // The player and two opponents; level 0 has a pool with only car 1, so both must get the same
    // id.
    ASSERT_EQ(race.raceCars.size(), 3u);
    EXPECT_EQ(race.raceCars[1]->id, 1);
    EXPECT_EQ(race.raceCars[2]->id, 1);
    EXPECT_NE(race.raceCars[1], race.raceCars[2]);
    // Lap state written to one copy must show up neither in its twin nor in the catalogue,
    // otherwise one car's waypoints would count for another.
    race.raceCars[1]->AddWaypointForLap(0);
    EXPECT_TRUE(race.raceCars[2]->waypointsInCurrentLap.empty());
    EXPECT_TRUE(GameData::instance->GetCarById(1)->waypointsInCurrentLap.empty());
}

} // namespace
} // namespace racetest
