/*
 * Keeps one steering value and moves it toward the asked one at two rates, spending a step's time
 * first on the return and then on the turn-in.
 */
#include "engine/vehicle/SteeringRamp.h"

#include <algorithm>
#include <cmath>

namespace engine {

float SteeringRamp::TurnInSeconds(float speedKmh)
{
    return TURN_IN_SECONDS * (1.0f + std::fabs(speedKmh) * SLOWER_PER_KMH);
}

float SteeringRamp::Step(float asked, bool isDigital, float speedKmh, float dt)
{
    asked = std::clamp(asked, -1.0f, 1.0f);
    if (!isDigital || dt <= 0.0f) {
        value = isDigital ? value : asked;
        return value;
    }
    // The floor keeps both rates above zero, so the division by backRate below holds.
    const float scale = std::max(rateScale, 0.05f);
    const float inRate = scale / TurnInSeconds(speedKmh);
    const float backRate = scale / RETURN_SECONDS;
    // Back toward the centre at the return rate (as far as the centre), then on at the turn-in rate.
    float left = dt;
    const bool isReturning = value != 0.0f && (asked == 0.0f || (asked > 0.0f) != (value > 0.0f) ||
                                               std::fabs(asked) < std::fabs(value));
    if (isReturning) {
        // The return ends at the asked value on the same side, otherwise at the centre. From 0.5
        // to -1 at standstill, 0.05 s spends 0.03 s reaching 0 and the other 0.02 s reaching -0.1.
        const float stop = (asked > 0.0f) == (value > 0.0f) && asked != 0.0f ? asked : 0.0f;
        const float need = std::fabs(value - stop) / backRate;
        if (need >= left) {
            value += (stop > value ? 1.0f : -1.0f) * backRate * left;
            return value;
        }
        value = stop;
        left -= need;
    }
    const float gap = asked - value;
    const float reach = inRate * left;
    value = std::fabs(gap) <= reach ? asked : value + (gap > 0.0f ? reach : -reach);
    return value;
}

} // namespace engine
