/*
 * Measures how cars 0 to 9 behave at full throttle on flat ground. Drive spawns one car, holds the
 * throttle for the given simulated time, samples speed and posture after each step and returns the
 * extremes by value, so the result outlives the car. The test runs the ids in ascending order,
 * because each top speed is compared with the one before it.
 */
#include "../../engine/vehicle/VehicleHarness.h"

#include "engine/scene/Instantiate.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

struct DriveResult
{
    float topKmh = 0.0f;
    // Stays negative if the car does not reach 100 km/h.
    float hundredSeconds = -1.0f; // time to 100 km/h
    float lowestUp = 1.0f;        // smallest up.y seen: a car that tips shows it
    float lowestY = 1e9f;
};

// The game's cars on the vehicle tests' flat field.
class CarOnFlat : public vehicletest::VehicleTest
{
protected:
    DriveResult Drive(int carId, bool isOpponent, float seconds)
    {
        engine::GameObject& car = SpawnCar(carId, isOpponent);
        auto* controller = car.GetComponent<engine::VehicleController>();
        controller->canControl = true;
        controller->throttleInput = 1.0f;
        DriveResult run;
        const int steps = static_cast<int>(seconds / engine::TimeState::FIXED_STEP);
        for (int i = 0; i < steps; ++i) {
            engine.Frame(engine::TimeState::FIXED_STEP);
            const float speed = controller->SpeedKmh();
            run.topKmh = std::max(run.topKmh, speed);
            if (run.hundredSeconds < 0.0f && speed >= 100.0f) {
                // The sample follows step i, so i + 1 steps have passed: i = 249 gives 5.0 s. The
                // negative check keeps the first crossing only.
                run.hundredSeconds = static_cast<float>(i + 1) * 0.02f;
            }
            run.lowestUp = std::min(run.lowestUp, car.transform().Up().y);
            run.lowestY = std::min(run.lowestY, car.transform().Position().y);
        }
        engine::Destroy(car);
        engine.Frame(engine::TimeState::FIXED_STEP);
        return run;
    }
};

TEST_F(CarOnFlat, TopSpeedsLieInTheirBandsAndFollowTheRatings)
{
    float previous = 0.0f;
    for (int id = 0; id < 10; ++id) {
        SCOPED_TRACE("car " + std::to_string(id));
        const DriveResult run = Drive(id, false, 45.0f);
        std::printf("car %d: top %.1f km/h, 0-100 in %.1f s, lowest up %.3f, lowest y %.3f\n", id, run.topKmh,
                    run.hundredSeconds, run.lowestUp, run.lowestY);
        // An up.y of 0.95 is a tilt of about 18 degrees.
        EXPECT_GT(run.lowestUp, 0.95f);
        EXPECT_GT(run.lowestY, -0.2f);
        // Allows 1 km/h of slack: after 200, a car reaching 199 still passes.
        EXPECT_GE(run.topKmh, previous - 1.0f);
        previous = run.topKmh;
        if (id == 0) {
            EXPECT_GE(run.topKmh, 160.0f);
            EXPECT_LE(run.topKmh, 200.0f);
        }
        if (id == 9) {
            EXPECT_GE(run.topKmh, 300.0f);
            EXPECT_LE(run.topKmh, 350.0f);
        }
    }
}

} // namespace
