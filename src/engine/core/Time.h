#pragma once

#include <cstdint>

namespace engine {

// Game clock state of one engine. Game time advances by the scaled frame time; the time scale is one
// global factor that survives scene loads (0 freezes game time, routines and physics).
struct TimeState
{
    static constexpr double FIXED_STEP = 0.02;

    double timeScale = 1.0;
    double gameTime = 0.0;          // scaled seconds since start
    double unscaledTime = 0.0;      // seconds of frames since start, whatever the scale
    double deltaTime = 0.0;         // scaled duration of the current frame
    double unscaledDeltaTime = 0.0; // duration of the current frame
    double fixedAccumulator = 0.0;
    double fixedTime = 0.0;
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
