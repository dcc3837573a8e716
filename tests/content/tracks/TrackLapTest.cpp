/*
 * Drives single cars on the tracks and judges their lap times, order and road holding. DriveAlone
 * builds a new race for every run and copies the figures out before that race is destroyed. The
 * parameterised test compares car 0 with car 9 on each track, and a separate test repeats one run
 * to show that the simulation is deterministic.
 */
#include "TrackRaceHarness.h"

#include "engine/physics/Rigidbody.h"

#include <cstdio>

namespace {

using contenttest::RaceCar;
using contenttest::TrackRace;

constexpr int LAPS = 3;

struct LapResult
{
    std::vector<double> lapTimes;
    int recoveries = 0;
    int outOfOrder = 0;
    float offRoad = 0.0f;
    float belowRoad = 0.0f;
};

LapResult DriveAlone(int trackNumber, int carId)
{
    TrackRace race(trackNumber);
    race.AddCar(carId, 0);
    race.Run(LAPS, 400.0);
    const RaceCar& car = race.cars[0];
    // The values fill LapResult by position, so their order must follow its fields.
    return {car.laps->lapTimes, car.driver->Recoveries(), car.laps->outOfOrder, car.widestOffRoad,
            car.deepestBelowRoad};
}

double Best(const std::vector<double>& laps)
{
    // With no laps this start value is returned.
    double best = 1e9;
    for (double t : laps) {
        best = std::min(best, t);
    }
    return best;
}

class EveryTrack : public ::testing::TestWithParam<int>
{
};

TEST_P(EveryTrack, SlowestAndFastestCarLapAloneInOrderOnTheRoad)
{
    const int trackNumber = GetParam();
    const LapResult slow = DriveAlone(trackNumber, 0);
    const LapResult fast = DriveAlone(trackNumber, 9);
    for (const auto* run : {&slow, &fast}) {
        const char* who = run == &slow ? "car 0" : "car 9";
        SCOPED_TRACE(who);
        std::printf("track %d %s laps:", trackNumber, who);
        for (double t : run->lapTimes) {
            std::printf(" %.1f", t);
        }
        std::printf("  recoveries %d, off road %.2f m, below road %.2f m\n", run->recoveries, run->offRoad,
                    run->belowRoad);
        // Exactly three, because Run stops after the frame in which the only car completes its
        // last lap.
        ASSERT_EQ(run->lapTimes.size(), static_cast<std::size_t>(LAPS));
        EXPECT_EQ(run->outOfOrder, 0);
        EXPECT_EQ(run->recoveries, 0);
        // The figure starts at 0 and only grows, so this demands that the car's position was not
        // once beyond the line.
        EXPECT_LE(run->offRoad, 0.0f) << "beyond the barrier line";
        EXPECT_LT(run->belowRoad, 1.0f);
        for (double t : run->lapTimes) {
            EXPECT_GE(t, 35.0);
            EXPECT_LE(t, 100.0);
        }
    }
    // If car 0's best lap is 80 s, car 9 needs 68 s or less.
    EXPECT_LE(Best(fast.lapTimes), Best(slow.lapTimes) * 0.85) << "car 9 at least 15 % faster";
}

TEST(TrackRaces, TheSameStartGivesTheSameLapsToTheMillisecond)
{
    const LapResult first = DriveAlone(7, 5);
    const LapResult second = DriveAlone(7, 5);
    // Keeps two empty lists from passing as equal. The comparison below is exact, with no
    // tolerance.
    ASSERT_EQ(first.lapTimes.size(), static_cast<std::size_t>(LAPS));
    EXPECT_EQ(first.lapTimes, second.lapTimes);
}

INSTANTIATE_TEST_SUITE_P(Tracks, EveryTrack, ::testing::Range(0, content::TRACK_COUNT));

} // namespace
