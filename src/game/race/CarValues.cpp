/*
 * Turns catalogue ratings, taken as shares of 10, into vehicle figures by straight proportion.
 */
#include "game/race/CarValues.h"

#include "engine/core/Log.h"
#include "engine/vehicle/DriveLayout.h"
#include "engine/vehicle/VehicleController.h"

void ApplyCarValues(engine::VehicleController& controller, const Car& car)
{
    // A topSpeed of 8 gives 8 / 10 * 500 = 400 km/h and, below, a torque of 8000.
    controller.maxSpeedKmh = car.topSpeed / 10.0f * 500.0f;
    controller.engineTorque = car.topSpeed / 10.0f * 10000.0f;
    if (car.carType == Car::UserType::PLAYER) {
        controller.lowSpeedSteerAngleDeg = car.handling / 10.0f * 70.0f;
        controller.brakeTorque = car.brakes / 10.0f * 8000.0f;
    } else {
        // The same as ratings of 9 for handling and brakes: 0.9 * 70 = 63 and 0.9 * 8000 = 7200.
        controller.lowSpeedSteerAngleDeg = 63.0f;
        controller.brakeTorque = 7200.0f;
        controller.useSpeedSensitiveSteering = true;
        controller.wheelDrive = engine::DriveLayout::FRONT;
        engine::Debug::Log("AI Car Steering");
    }
    controller.RebuildTorqueCurve();
}

float NitroPower(const Car& car)
{
    return car.nitro / 10.0f * 100.0f;
}
