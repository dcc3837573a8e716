#pragma once

namespace engine {

struct GearSet;
struct TorqueCurve;

struct EngineNoteSettings
{
    float idleRpm = 900.0f;
    float redlineRpm = 7000.0f;
    int cylinders = 4; // firing pulses per two turns of the crank

    bool operator==(const EngineNoteSettings&) const = default;
};

// What the car tells its engine note each frame.
struct EngineNoteInput
{
    float speedKmh = 0.0f; // signed, along the car
    float throttle = 0.0f; // 0..1, as the driver asks
    bool isDriven = true;  // false while the car is held or off the ground: the engine revs freely
    int gear = -1;         // 0-based forward gear the car's gearbox holds; -1: the one its speed gives
};

// The engine's speed and load as the car's gearing gives them: revs climb through each gear with
// the road speed, fall back at every shift with a short cut in load, and rise freely with the
// throttle when the wheels do not hold them. Plain state, stepped by the frame.
class EngineNote
{
public:
    static constexpr float LAUNCH_SHARE = 0.4f;    // revs held by a slipping clutch at a standing start
    static constexpr float FREE_REV_SHARE = 0.85f; // revs at full throttle with nothing to drive
    static constexpr float SHIFT_SECONDS = 0.12f;  // the cut in load while a gear goes in

    void Update(const EngineNoteInput& input, const GearSet& gears, const TorqueCurve& torque,
                const EngineNoteSettings& settings, float dt);
    // Back to idle at once (a car that starts to sound).
    void Reset() { *this = EngineNote(); }

    float Rpm() const { return rpm; }
    float RpmShare() const { return share; } // 0 at idle .. 1 at the redline
    int Gear() const { return gear; }        // 1-based forward gear, 0 at rest, -1 reversing
    float Load() const { return load; }      // 0..1: throttle times the torque the curve gives there
    float FiringHz() const { return firingHz; }

private:
    float TargetShare(const EngineNoteInput& input, const GearSet& gears, int& outGear) const;

    float share = 0.0f;
    float rpm = 0.0f;
    float load = 0.0f;
    float firingHz = 0.0f;
    float shiftLeft = 0.0f;
    int gear = 0;
};

} // namespace engine
