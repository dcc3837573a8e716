#pragma once

#include <cstdint>

namespace engine {

// The version of the simulation a seeded race runs on: our own revision of the physics, the cars'
// dynamics and the race's rules, and the version of the physics library underneath. Raise
// SIMULATION_REVISION with any change that moves a seeded race, so that replays recorded before are
// refused rather than shown going their own way.
struct PhysicsVersion
{
    static constexpr std::uint32_t SIMULATION_REVISION = 2;

    // SIMULATION_REVISION * 10000 + the physics library's version (3.24 is 324).
    static std::uint32_t Current();
};

} // namespace engine
