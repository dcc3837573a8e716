#pragma once

namespace engine {

// How AddForce reads its vector: FORCE in newtons over the step, IMPULSE in newton-seconds at once,
// ACCELERATION in m/s² over the step whatever the mass, VELOCITY_CHANGE in m/s at once whatever the mass.
enum class ForceMode
{
    FORCE,
    IMPULSE,
    ACCELERATION,
    VELOCITY_CHANGE
};

} // namespace engine
