#pragma once

#include "engine/vehicle/VehicleController.h"
#include "game/data/GameData.h"
#include "game/race/CarValues.h"

#include <gtest/gtest.h>

#include <memory>

namespace contenttest {

// Sets a car template's vehicle the way a race does: the catalogue's record of the car, driven by the
// player or as an opponent, through ApplyCarValues. A car the catalogue does not hold fails the test.
inline void ApplyCatalogueCar(engine::VehicleController& controller, int carId, bool isOpponent)
{
    GameData catalogue;
    catalogue.AddDefaultCars();
    const Car* record = catalogue.GetCarById(carId);
    ASSERT_NE(record, nullptr) << "the catalogue holds no car " << carId;
    const std::unique_ptr<Car> car = GameData::CloneCarObject(*record);
    car->carType = isOpponent ? Car::UserType::AI : Car::UserType::PLAYER;
    ApplyCarValues(controller, *car);
}

} // namespace contenttest
