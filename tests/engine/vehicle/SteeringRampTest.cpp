/*
 * Checks how steering follows the input: keys ramp the value over time, while a stick sets it at
 * once. Each digital case starts the ramp from a given steering, holds one input through Hold and
 * compares the final value. Expected values are built from the ramp's own time constants, so
 * retuning those does not by itself break the cases.
 */
#include "engine/vehicle/SteeringRamp.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr float STEP = 0.02f;

// Holds `asked` for `seconds` in physics steps and returns the steering at the end.
float Hold(engine::SteeringRamp& ramp, float asked, float seconds, bool isDigital = true,
           float speedKmh = 0.0f)
{
    float value = ramp.Value();
    // Rounded, not truncated: 0.06 / 0.02 in floats can land just under 3 and would lose a step.
    for (int n = 0; n < static_cast<int>(std::lround(seconds / STEP)); ++n) {
        value = ramp.Step(asked, isDigital, speedKmh, STEP);
    }
    return value;
}

TEST(SteeringRamp, DigitalSteeringTurnsInOverItsTimeAndComesToRestAtTheAskedValue)
{
    struct Case
    {
        float from;    // steering before
        float asked;   // held
        float seconds; // for this long
        float speedKmh;
        float expected;
        const char* why;
    };
    const float inTime = engine::SteeringRamp::TURN_IN_SECONDS;
    const float backTime = engine::SteeringRamp::RETURN_SECONDS;
    // Full travel takes one turn-in or return time, so a shorter hold gives its share of that.
    // From 1 to -1 the ramp spends the return time reaching 0 and then the turn-in time reaching
    // -1.
    const Case cases[] = {
        {0.0f, 1.0f, 0.06f, 0.0f, 0.06f / inTime, "a tap at a standstill steers a share of full lock"},
        {0.0f, -1.0f, inTime, 0.0f, -1.0f, "a hold reaches full lock in the turn-in time"},
        {0.0f, 1.0f, 1.0f, 0.0f, 1.0f, "and rests exactly there"},
        {1.0f, 0.0f, backTime, 0.0f, 0.0f, "letting go returns to the centre in the return time"},
        {1.0f, 0.0f, STEP, 0.0f, 1.0f - STEP / backTime, "faster than it turned in"},
        {1.0f, -1.0f, backTime + inTime, 0.0f, -1.0f, "the other way: back to the centre, then in"},
        {0.0f, 1.0f, inTime, 90.0f, inTime / engine::SteeringRamp::TurnInSeconds(90.0f),
         "at speed it turns in more slowly"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        engine::SteeringRamp ramp;
        ramp.Reset(c.from);
        EXPECT_NEAR(Hold(ramp, c.asked, c.seconds, true, c.speedKmh), c.expected, 1e-4f);
    }
}

TEST(SteeringRamp, AStickSteersDirectlyAndTheRateScales)
{
    engine::SteeringRamp stick;
    EXPECT_FLOAT_EQ(stick.Step(0.37f, false, 120.0f, STEP), 0.37f) << "analogue travel is the amount";
    // One step goes from 0.37 to full left, with no ramp between, even at 120 km/h.
    EXPECT_FLOAT_EQ(stick.Step(-1.0f, false, 120.0f, STEP), -1.0f);

    engine::SteeringRamp keen;
    keen.rateScale = 2.0f;
    EXPECT_NEAR(Hold(keen, 1.0f, engine::SteeringRamp::TURN_IN_SECONDS / 2.0f), 1.0f, 1e-4f)
        << "twice the sensitivity, half the time";
}

} // namespace
