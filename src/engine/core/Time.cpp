/*
 * Answers the game's clock queries from the time state of the current engine, looked up anew at
 * each call, and turns seconds into whole ticks.
 */
#include "engine/core/Time.h"

#include "engine/core/EngineCore.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

namespace {
TimeState& State()
{
    return EngineCore::Current().time;
}
} // namespace

std::int64_t TimeState::ToTicks(double seconds)
{
    constexpr double LIMIT = 1e12;
    if (std::isnan(seconds)) {
        return 0;
    }
    // Clamping first keeps the product within 3.6e18, which an int64 holds; llround has no defined
    // result beyond its range. 0.02 s gives 72,000 ticks.
    return std::llround(std::clamp(seconds, -LIMIT, LIMIT) * TICKS_PER_SECOND);
}

double Time::DeltaTime()
{
    const TimeState& time = State();
    return time.inFixedStep ? TimeState::FIXED_STEP : time.DeltaTime();
}

double Time::UnscaledDeltaTime()
{
    return State().UnscaledDeltaTime();
}
double Time::GameTime()
{
    return State().inFixedStep ? State().FixedTime() : State().GameTime();
}
double Time::UnscaledTime()
{
    return State().UnscaledTime();
}
double Time::TimeScale()
{
    return State().timeScale;
}
std::int64_t Time::FrameCount()
{
    return State().frameCount;
}

void Time::SetTimeScale(double scale)
{
    // Written as a negation so that not-a-number, which fails the comparison, is refused too.
    if (!(scale >= 0.0)) {
        Debug::LogError("Time scale must be zero or more, not " + std::to_string(scale));
        return;
    }
    State().timeScale = scale;
}

} // namespace engine
