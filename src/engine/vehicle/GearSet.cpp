/*
 * Builds a gear table from one top speed and answers which gear suits a speed and how far the
 * engine revs in it. GearFor looks at the speed alone, while Next also depends on the gear held.
 */
#include "engine/vehicle/GearSet.h"

#include <algorithm>

namespace engine {

GearSet GearSet::Make(float topSpeedKmh)
{
    // Six gears; short ones multiply the pull for the launch, the last one is direct.
    static constexpr float SPEED_SHARES[] = {0.28f, 0.43f, 0.58f, 0.73f, 0.87f, 1.0f};
    static constexpr float MULTIPLIERS[] = {3.4f, 2.4f, 1.8f, 1.42f, 1.17f, 1.0f};
    GearSet gears;
    for (int i = 0; i < 6; ++i) {
        gears.topSpeedsKmh.push_back(SPEED_SHARES[i] * topSpeedKmh);
        gears.multipliers.push_back(MULTIPLIERS[i]);
    }
    return gears;
}

int GearSet::GearFor(float speedKmh) const
{
    const int count = static_cast<int>(topSpeedsKmh.size());
    for (int i = 0; i < count; ++i) {
        if (speedKmh < topSpeedsKmh[i]) {
            return i;
        }
    }
    return std::max(0, count - 1);
}

int GearSet::Next(int current, float speedKmh) const
{
    const int count = static_cast<int>(topSpeedsKmh.size());
    int gear = std::clamp(current, 0, std::max(0, count - 1));
    while (gear + 1 < count && speedKmh >= topSpeedsKmh[gear]) {
        ++gear;
    }
    // With tops of 28 and 43, second gear is taken at 28 but left only below 24.64.
    while (gear > 0 && speedKmh < topSpeedsKmh[gear - 1] * DOWNSHIFT_SHARE) {
        --gear;
    }
    return gear;
}

float GearSet::RpmFraction(int gear, float speedKmh) const
{
    if (gear < 0 || gear >= static_cast<int>(topSpeedsKmh.size()) || topSpeedsKmh[gear] <= 0.0f) {
        return 0.0f;
    }
    // Revs in a higher gear count from 60 % of the previous top, so an upshift at 28 into a gear
    // topping at 43 drops them to 11.2 / 26.2, about 0.43.
    const float low = gear > 0 ? topSpeedsKmh[gear - 1] * 0.6f : 0.0f;
    return std::clamp((speedKmh - low) / (topSpeedsKmh[gear] - low), 0.0f, 1.0f);
}

} // namespace engine
