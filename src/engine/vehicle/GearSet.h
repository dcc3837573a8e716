#pragma once

#include <vector>

namespace engine {

// Forward gears as the speed each one tops out at (km/h, rising) and the force multiplier it gives.
struct GearSet
{
    std::vector<float> topSpeedsKmh;
    std::vector<float> multipliers;

    // Gears spread up to topSpeedKmh, the speed the car is geared for.
    static GearSet Make(float topSpeedKmh);
    // 0-based gear for a forward speed.
    int GearFor(float speedKmh) const;
    // Engine speed in the gear as a fraction of the limiter, 0..1.
    float RpmFraction(int gear, float speedKmh) const;

    bool operator==(const GearSet&) const = default;
};

} // namespace engine
