#pragma once

#include <cstdint>

namespace engine {

// Game clock state of one engine. Time is counted in whole ticks, so sums of frames and steps are
// exact and no comparison needs a tolerance; seconds are derived from the ticks. Game time advances
// by the scaled frame time; the time scale is one global factor that survives scene loads (0 freezes
// game time, routines and physics).
struct TimeState
{
    // A tick is 1/3,600,000 s: frames at 30, 50, 60, 120, 144 or 240 a second and the fixed step are
    // whole ticks, and an int64 holds some 80,000 years of them.
    static constexpr std::int64_t TICKS_PER_SECOND = 3'600'000;
    static constexpr std::int64_t FIXED_STEP_TICKS = TICKS_PER_SECOND / 50;

    // The nearest tick; not-a-number is 0 and anything beyond a million million seconds stops there.
    static std::int64_t ToTicks(double seconds);
    static constexpr double ToSeconds(std::int64_t ticks)
    {
        return static_cast<double>(ticks) / TICKS_PER_SECOND;
    }
    static constexpr double FIXED_STEP = static_cast<double>(FIXED_STEP_TICKS) / TICKS_PER_SECOND; // 0.02 s

    double GameTime() const { return ToSeconds(gameTicks); }
    double UnscaledTime() const { return ToSeconds(unscaledTicks); }
    double DeltaTime() const { return ToSeconds(deltaTicks); }
    double UnscaledDeltaTime() const { return ToSeconds(unscaledDeltaTicks); }
    double FixedTime() const { return ToSeconds(fixedTicks); }
    // How far game time is past the last fixed step, in steps (0 to 1).
    double FixedStepFraction() const { return static_cast<double>(fixedAccumulatorTicks) / FIXED_STEP_TICKS; }

    double timeScale = 1.0;
    std::int64_t gameTicks = 0;          // scaled time since start
    std::int64_t unscaledTicks = 0;      // time of frames since start, whatever the scale
    std::int64_t deltaTicks = 0;         // scaled duration of the current frame
    std::int64_t unscaledDeltaTicks = 0; // duration of the current frame
    std::int64_t fixedAccumulatorTicks = 0;
    std::int64_t fixedTicks = 0; // game time of the last fixed step
    bool inFixedStep = false;
    std::int64_t frameCount = 0;
    std::int64_t physicsSteps = 0;
};

// The game's view of the running engine's clock.
struct Time
{
    static double DeltaTime(); // the fixed step inside FixedUpdate
    static double UnscaledDeltaTime();
    static double GameTime();
    static double UnscaledTime();
    static double FixedDeltaTime() { return TimeState::FIXED_STEP; }
    static double TimeScale();
    static void SetTimeScale(double scale);
    static std::int64_t FrameCount();
};

} // namespace engine
