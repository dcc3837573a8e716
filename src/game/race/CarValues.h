#pragma once

#include "game/data/Car.h"

namespace engine {
class VehicleController;
} // namespace engine

// Sets a car's vehicle from its catalogue ratings as the grid does: top speed gives the speed limit and
// the engine's torque for every car; the player's car also steers and brakes by its ratings, while every
// opponent steers and brakes alike (front drive, speed-sensitive steering) so the field stays even.
void ApplyCarValues(engine::VehicleController& controller, const Car& car);

// The nitro power a player's car starts a race with, from its nitro rating.
float NitroPower(const Car& car);
