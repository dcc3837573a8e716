#pragma once

#include <vector>

namespace engine {

// Engine torque over engine speed, as a table of (rpm fraction 0..1, torque) points, linear between.
struct TorqueCurve
{
    std::vector<float> rpmFractions;
    std::vector<float> torques;

    // Builds a curve peaking at peakTorque, softer at idle and at the limiter.
    static TorqueCurve Make(float peakTorque);
    float At(float rpmFraction) const;

    bool operator==(const TorqueCurve&) const = default;
};

} // namespace engine
