/*
 * Makes a five-point torque table and interpolates in it; lookups need rising fractions and one
 * torque for each.
 */
#include "engine/vehicle/TorqueCurve.h"

#include <algorithm>

namespace engine {

TorqueCurve TorqueCurve::Make(float peakTorque)
{
    // Strong from low revs, flat in the middle, falling off toward the limiter.
    TorqueCurve curve;
    curve.rpmFractions = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
    // A peak of 6000 gives 4500 at zero revs and 4800 at the limiter.
    for (float share : {0.75f, 0.92f, 1.0f, 0.95f, 0.8f}) {
        curve.torques.push_back(share * peakTorque);
    }
    return curve;
}

float TorqueCurve::At(float rpmFraction) const
{
    if (rpmFractions.empty()) {
        return 0.0f;
    }
    const float x = std::clamp(rpmFraction, rpmFractions.front(), rpmFractions.back());
    for (std::size_t i = 1; i < rpmFractions.size(); ++i) {
        if (x <= rpmFractions[i]) {
            const float span = rpmFractions[i] - rpmFractions[i - 1];
            // Two points at the same fraction would divide by zero, so the earlier torque is used.
            const float t = span > 0.0f ? (x - rpmFractions[i - 1]) / span : 0.0f;
            return torques[i - 1] + (torques[i] - torques[i - 1]) * t;
        }
    }
    // Reached with a one-point table, which has no segment.
    return torques.back();
}

} // namespace engine
