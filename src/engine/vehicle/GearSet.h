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
    // A gear shifts down only once the speed is this share of the gear below's top, so a speed that
    // wavers on a shift point does not hunt between the two.
    static constexpr float DOWNSHIFT_SHARE = 0.88f;

    // 0-based gear for a forward speed.
    int GearFor(float speedKmh) const;
    // 0-based gear for a forward speed coming from gear `current`: up past the current gear's top, down
    // below DOWNSHIFT_SHARE of the top of the gear below.
    int Next(int current, float speedKmh) const;
    // Engine speed in the gear as a fraction of the limiter, 0..1.
    float RpmFraction(int gear, float speedKmh) const;

    bool operator==(const GearSet&) const = default;
};

} // namespace engine
