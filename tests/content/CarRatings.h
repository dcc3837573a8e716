#pragma once

#include "engine/vehicle/VehicleController.h"

namespace contenttest {

// The catalogue's ratings of the ten cars (top speed, nitro, handling, brakes).
struct Ratings
{
    float topSpeed, nitro, handling, brakes;
};
constexpr Ratings CAR_RATINGS[10] = {{6, 0, 5, 5},     {7, 3, 4, 7},    {9, 5, 7, 9},   {10, 7, 7, 10},
                                     {10, 8, 7, 11},   {12, 10, 8, 12}, {13, 2, 3, 18}, {15, 8, 4, 10},
                                     {16, 15, 10, 17}, {18, 18, 14, 18}};

// The settings the race set-up derives from a car's ratings, for the player's car or an opponent.
inline void ApplyRatings(engine::VehicleController& controller, int carId, bool isOpponent)
{
    const Ratings& r = CAR_RATINGS[carId];
    controller.maxSpeedKmh = r.topSpeed / 10.0f * 500.0f;
    controller.engineTorque = r.topSpeed / 10.0f * 10000.0f;
    if (isOpponent) {
        controller.lowSpeedSteerAngleDeg = 63.0f;
        controller.brakeTorque = 7200.0f;
        controller.useSpeedSensitiveSteering = true;
        controller.wheelDrive = engine::DriveLayout::FRONT;
    } else {
        controller.lowSpeedSteerAngleDeg = r.handling / 10.0f * 70.0f;
        controller.brakeTorque = r.brakes / 10.0f * 8000.0f;
    }
    controller.RebuildTorqueCurve();
}

} // namespace contenttest
