#pragma once

namespace engine {

// The input record: what a driver asks of its car in one step, as asked, before any steering ramp or
// smoothing, so that a stream of records drives a car again. The player's controls, the bot (through
// the same controls) and AiDriver write it on the car's VehicleController; the controller reads the
// pedals and the steering in the physics step, and the race reads the rest.
struct VehicleInput
{
    float throttle = 0.0f;  // 0..1
    float brake = 0.0f;     // 0..1
    float handbrake = 0.0f; // 0..1
    float steer = 0.0f;     // -1 full left .. 1 full right
    // The steering came from an on-off source (keys, the touch buttons: -1, 0 or 1), not from a stick
    // or a driver that steers by degrees.
    bool isSteerDigital = false;
    bool isNitroOn = false; // the nitro burns while it is asked for and the gauge lasts
    // Asked once, in the step they were asked in: put the car back on the road; the next camera.
    bool isResetAsked = false;
    bool isCameraAsked = false;

    bool operator==(const VehicleInput&) const = default;
};

} // namespace engine
