/*
 * Races a full grid of AI cars on each track through TrackRace and then judges what it recorded:
 * laps finished, longest standstill and greatest depth below the road.
 */
#include "TrackRaceHarness.h"

#include <cstdio>

namespace {

using contenttest::RaceCar;
using contenttest::TrackRace;

class FullField : public ::testing::TestWithParam<int>
{
};

// Eleven cars on the grid, the whole ladder of models, race three laps together.
TEST_P(FullField, ElevenCarsFinishThreeLapsWithoutStickingOrSinking)
{
    const int trackNumber = GetParam();
    TrackRace race(trackNumber);
    const int models[11] = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 9};
    for (int slot = 0; slot < 11; ++slot) {
        race.AddCar(models[slot], slot);
    }
    // Returns after 420 s of fixed time even if cars are still out, so the lap counts below must
    // be checked.
    race.Run(3, 420.0);
    int recoveries = 0;
    double longestStuck = 0.0;
    for (const RaceCar& car : race.cars) {
        SCOPED_TRACE("car " + std::to_string(car.carId) + " from slot " +
                     std::to_string(&car - race.cars.data()));
        EXPECT_GE(car.laps->lapTimes.size(), 3u);
        EXPECT_LE(car.longestStuck, 10.0);
        EXPECT_LT(car.deepestBelowRoad, 1.0f);
        recoveries += car.driver->Recoveries();
        longestStuck = std::max(longestStuck, car.longestStuck);
    }
    std::printf("track %d: 11 cars, 3 laps in %.1f s, %d recoveries, longest standstill %.1f s\n",
                trackNumber, race.engine.time.FixedTime(), recoveries, longestStuck);
}

INSTANTIATE_TEST_SUITE_P(Tracks, FullField, ::testing::Range(0, content::TRACK_COUNT));

} // namespace
