/*
 * Feeds speed, throttle and a driven flag to the engine note frame by frame and checks the gear,
 * revs, load and firing rate it reports. The fixture supplies gears for 200 km/h and a torque
 * curve, both passed to each update. The note carries state from one frame to the next, so the
 * tests either sweep the speed steadily, hold an input until the note settles, or reset it between
 * cases.
 */
#include "engine/vehicle/EngineNote.h"
#include "engine/vehicle/GearSet.h"
#include "engine/vehicle/TorqueCurve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

class EngineNoteTest : public ::testing::Test
{
protected:
    engine::GearSet gears = engine::GearSet::Make(200.0f);
    engine::TorqueCurve torque = engine::TorqueCurve::Make(5000.0f);
    engine::EngineNoteSettings settings; // 900 to 7000 rpm, four cylinders
    engine::EngineNote note;

    // Holds the input for a second of 60 frames.
    void Hold(float speedKmh, float throttle, bool isDriven = true)
    {
        for (int i = 0; i < 60; ++i) {
            note.Update({speedKmh, throttle, isDriven}, gears, torque, settings, 1.0f / 60.0f);
        }
    }
};

TEST_F(EngineNoteTest, RevsClimbThroughEachGearAndFallBackAtEveryShift)
{
    // Full throttle from a standstill to the top speed the car is geared for.
    std::vector<float> rpmAtShift;
    std::vector<float> lowestLoadAfterShift;
    float lastRpm = 0.0f;
    int lastGear = 1;
    int framesInGear = 0;
    // Half a km/h a frame at 60 frames a second gains 30 km/h each second, so all six gears pass
    // in under 7 s.
    for (float speed = 0.0f; speed < 199.0f; speed += 0.5f) {
        note.Update({speed, 1.0f, true}, gears, torque, settings, 1.0f / 60.0f);
        ++framesInGear;
        if (note.Gear() != lastGear) {
            EXPECT_EQ(note.Gear(), lastGear + 1);
            // lastRpm still holds the frame before the shift, which is the highest the old gear
            // reached.
            rpmAtShift.push_back(lastRpm);
            lowestLoadAfterShift.push_back(note.Load());
            lastGear = note.Gear();
            framesInGear = 0;
        } else if (framesInGear < 10 && !lowestLoadAfterShift.empty()) {
            // The load may dip a few frames after the gear changes, so the lowest of the next nine
            // frames is kept. The list is empty in first gear, where no shift has happened yet.
            lowestLoadAfterShift.back() = std::min(lowestLoadAfterShift.back(), note.Load());
        } else if (speed > 2.0f && framesInGear > 20) {
            // Revs must rise only once the shift has settled: the first 20 frames in a gear are
            // left out, as is the pull away from rest.
            EXPECT_GE(note.Rpm(), lastRpm) << "at " << speed << " km/h in gear " << lastGear;
        }
        lastRpm = note.Rpm();
    }
    EXPECT_EQ(lastGear, 6);
    ASSERT_EQ(rpmAtShift.size(), 5u);
    for (std::size_t i = 0; i < rpmAtShift.size(); ++i) {
        EXPECT_GT(rpmAtShift[i], 6000.0f) << "full throttle shifts near the redline";
        EXPECT_LT(lowestLoadAfterShift[i], 0.5f) << "the load drops while a gear goes in";
    }
    // 6000 rpm is 100 turns a second, so 200 firings a second.
    EXPECT_NEAR(note.FiringHz(), note.Rpm() / 60.0f * 2.0f, 1e-3f) << "four cylinders fire twice a turn";
}

TEST_F(EngineNoteTest, ThrottleAndGroundDecideHowTheEngineRevs)
{
    struct Case
    {
        float speedKmh;
        float throttle;
        bool isDriven;
        float minRpm;
        float maxRpm;
        int gear;
        const char* why;
    };
    const Case cases[] = {
        {0.0f, 0.0f, false, 899.0f, 901.0f, 0, "held on the grid, foot off: idle"},
        {0.0f, 1.0f, false, 6000.0f, 6300.0f, 0, "held on the grid, foot down: revs up freely"},
        {0.0f, 1.0f, true, 3200.0f, 3400.0f, 1, "standing start: the clutch holds the launch revs"},
        {100.0f, 0.0f, true, 4000.0f, 7000.0f, 3, "coasting at speed: the gear holds the revs"},
        {-10.0f, 0.0f, true, 1500.0f, 3500.0f, -1, "reversing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Without this the revs and gear of the case before would carry over into the next.
        note.Reset();
        Hold(c.speedKmh, c.throttle, c.isDriven);
        EXPECT_GE(note.Rpm(), c.minRpm);
        EXPECT_LE(note.Rpm(), c.maxRpm);
        EXPECT_EQ(note.Gear(), c.gear);
    }
}

TEST_F(EngineNoteTest, LoadFollowsTheThrottleShapedByTheTorqueCurve)
{
    Hold(70.0f, 1.0f);
    const float full = note.Load();
    Hold(70.0f, 0.3f);
    // Speed and so revs are the same in both holds, so the torque curve's share cancels out and
    // the throttle alone sets the ratio.
    EXPECT_NEAR(note.Load(), 0.3f * full, 0.01f);
    Hold(70.0f, 0.0f);
    EXPECT_LT(note.Load(), 0.01f);
    EXPECT_GT(full, 0.85f);
}

} // namespace
