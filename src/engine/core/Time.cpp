/*
 * Reads the current engine's clock and, while a fixed step runs, has DeltaTime and GameTime answer
 * with the fixed-step values instead of the frame's.
 */
#include "engine/core/Time.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <string>

namespace engine {

namespace {
TimeState& State()
{
    return Engine::Current().time;
}
} // namespace

double Time::DeltaTime()
{
    const TimeState& time = State();
    return time.inFixedStep ? TimeState::FIXED_STEP : time.deltaTime;
}

double Time::UnscaledDeltaTime()
{
    return State().unscaledDeltaTime;
}
double Time::GameTime()
{
    return State().inFixedStep ? State().fixedTime : State().gameTime;
}
double Time::UnscaledTime()
{
    return State().unscaledTime;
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
    // The negated test also refuses NaN, for which any comparison is false; a plain scale < 0.0
    // would let it through. A refused scale leaves the old one in force.
    if (!(scale >= 0.0)) {
        Debug::LogError("Time scale must be zero or more, not " + std::to_string(scale));
        return;
    }
    State().timeScale = scale;
}

} // namespace engine
