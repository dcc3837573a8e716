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
        controller->input.throttle = 1.0f;
        DriveResult run;
        const int steps = static_cast<int>(seconds / engine::TimeState::FIXED_STEP);
        for (int i = 0; i < steps; ++i) {
            engine.Frame(engine::TimeState::FIXED_STEP);
            const float speed = controller->SpeedKmh();
            run.topKmh = std::max(run.topKmh, speed);
            if (run.hundredSeconds < 0.0f && speed >= 100.0f) {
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

// What each car of the catalogue reaches as the player drives it, flat out for 45 s: the ratings go
// through ApplyCarValues, so a changed rating or mapping moves these figures.
struct Pinned
{
    float topKmh;
    float hundredSeconds;
};
constexpr Pinned PINNED[10] = {{175.3f, 8.2f}, {192.1f, 6.7f}, {221.7f, 4.8f}, {235.0f, 4.2f},
                               {235.0f, 4.2f}, {259.6f, 3.5f}, {270.9f, 3.4f}, {292.4f, 3.2f},
                               {302.5f, 3.2f}, {321.8f, 3.2f}};
// One rating point moves a car's top speed by about 12 km/h; these leave room only for rounding.
constexpr float TOP_TOLERANCE = 0.01f;    // share of the pinned top speed
constexpr float HUNDRED_TOLERANCE = 0.1f; // s, five physics steps

TEST_F(CarOnFlat, TopSpeedsLieInTheirBandsAndFollowTheRatings)
{
    float previous = 0.0f;
    for (int id = 0; id < 10; ++id) {
        SCOPED_TRACE("car " + std::to_string(id));
        const DriveResult run = Drive(id, false, 45.0f);
        std::printf("car %d: top %.1f km/h, 0-100 in %.1f s, lowest up %.3f, lowest y %.3f\n", id, run.topKmh,
                    run.hundredSeconds, run.lowestUp, run.lowestY);
        EXPECT_GT(run.lowestUp, 0.95f);
        EXPECT_GT(run.lowestY, -0.2f);
        EXPECT_GE(run.topKmh, previous - 1.0f);
        previous = run.topKmh;
        EXPECT_NEAR(run.topKmh, PINNED[id].topKmh, PINNED[id].topKmh * TOP_TOLERANCE);
        EXPECT_NEAR(run.hundredSeconds, PINNED[id].hundredSeconds, HUNDRED_TOLERANCE);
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
