/*
 * Turns a car's speed, throttle and gear into engine revs, load and firing rate. Each update asks
 * TargetShare for a gear and a target share of the rev range, eases the stored share toward it,
 * then reads the torque there to ease the load. Rpm and firing rate come last because they derive
 * from the new share.
 */
#include "engine/vehicle/EngineNote.h"

#include "engine/vehicle/GearSet.h"
#include "engine/vehicle/TorqueCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float DRIVEN_SECONDS = 0.04f;    // revs follow the wheels closely through the gearbox
constexpr float FREE_RISE_SECONDS = 0.18f; // a free engine spins up quickly ...
constexpr float FREE_FALL_SECONDS = 0.35f; // ... and runs down more slowly
constexpr float LOAD_SECONDS = 0.06f;
constexpr float SHIFT_LOAD = 0.25f; // share of the load left while a gear goes in

float Approach(float value, float target, float seconds, float dt)
{
    if (dt <= 0.0f) {
        return value;
    }
    // Exponential easing: after `seconds` about 63 % of the gap is closed, and for a fixed target
    // two half steps land where one full step does.
    return target + (value - target) * std::exp(-dt / seconds);
}

float PeakTorque(const TorqueCurve& torque)
{
    float peak = 0.0f;
    for (float t : torque.torques) {
        peak = std::max(peak, t);
    }
    return peak;
}

} // namespace

float EngineNote::TargetShare(const EngineNoteInput& input, const GearSet& gears, int& outGear) const
{
    const float throttle = std::clamp(input.throttle, 0.0f, 1.0f);
    if (!input.isDriven) {
        outGear = 0;
        return throttle * FREE_REV_SHARE;
    }
    const float speed = std::abs(input.speedKmh);
    if (input.speedKmh < -1.0f) {
        outGear = -1;
        const float reverseTop = gears.topSpeedsKmh.empty() ? 30.0f : gears.topSpeedsKmh.front() * 0.8f;
        return std::clamp(speed / reverseTop, 0.0f, 1.0f);
    }
    if (gears.topSpeedsKmh.empty()) {
        outGear = 0;
        return throttle * FREE_REV_SHARE;
    }
    const int index = input.gear >= 0 ? std::min(input.gear, static_cast<int>(gears.topSpeedsKmh.size()) - 1)
                                      : gears.GearFor(speed);
    outGear = speed < 1.0f && throttle <= 0.0f ? 0 : index + 1;
    const float target = gears.RpmFraction(index, speed);
    if (index > 0) {
        return target;
    }
    // The clutch slips in first gear: the revs start from the launch share and climb from there.
    const float launch = throttle * LAUNCH_SHARE;
    // At full throttle a standstill gives 0.4, and halfway up first gear gives 0.4 + 0.6 * 0.5 =
    // 0.7; the gear's top still gives 1.
    return launch + (1.0f - launch) * target;
}

void EngineNote::Update(const EngineNoteInput& input, const GearSet& gears, const TorqueCurve& torque,
                        const EngineNoteSettings& settings, float dt)
{
    int newGear = 0;
    const float target = TargetShare(input, gears, newGear);
    // Must run before gear is overwritten. Only upshifts between forward gears cut the load;
    // pulling away from 0 or -1 does not.
    if (newGear > gear && gear > 0) {
        shiftLeft = SHIFT_SECONDS;
    }
    gear = newGear;
    if (!input.isDriven) {
        share = Approach(share, target, target > share ? FREE_RISE_SECONDS : FREE_FALL_SECONDS, dt);
    } else {
        share = Approach(share, target, DRIVEN_SECONDS, dt);
    }
    share = std::clamp(share, 0.0f, 1.0f);

    const float peak = PeakTorque(torque);
    // A curve with no positive torque counts as full pull, which avoids a division by zero.
    const float pull = peak > 0.0f ? torque.At(share) / peak : 1.0f;
    float wanted = std::clamp(input.throttle, 0.0f, 1.0f) * pull;
    if (shiftLeft > 0.0f) {
        wanted *= SHIFT_LOAD;
        shiftLeft -= dt;
    }
    load = Approach(load, wanted, LOAD_SECONDS, dt);

    rpm = settings.idleRpm + share * (settings.redlineRpm - settings.idleRpm);
    // At 6000 rpm, 4 cylinders give 100 * 4 * 0.5 = 200 Hz.
    firingHz = rpm / 60.0f * static_cast<float>(settings.cylinders) * 0.5f;
}

} // namespace engine
