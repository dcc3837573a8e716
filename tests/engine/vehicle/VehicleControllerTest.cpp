/*
 * Drives catalogue cars on the harness's flat road and checks the controller from outside, through
 * speed, gear, position and the pose of the drawn parts. A test spawns a car, sets the
 * controller's inputs, advances the engine by fixed steps or frames, and then reads the result.
 * Tests of the camera, wheels and chassis add a FrameDrawer first, since those parts move only in
 * drawn frames. The later tests cover gear changes, with their hold time and thresholds, and the
 * helping pull after a reset.
 */
#include "../FrameDrawer.h"
#include "VehicleHarness.h"

#include "engine/render/ChaseCamera.h"
#include "engine/vehicle/ChassisLean.h"

namespace {

using vehicletest::VehicleTest;

TEST_F(VehicleTest, WithTheSwitchOffTheCarIsHeldWhateverTheInputs)
{
    engine::GameObject& car = SpawnCar(9);
    auto& controller = Controller(car);
    controller.canControl = false;
    controller.input.throttle = 1.0f;
    controller.input.brake = 0.0f;
    Seconds(1.0);
    // The first second lets the car drop onto its wheels, so the settling does not count as
    // movement.
    const glm::vec3 start = car.transform().Position();
    Seconds(3.0);
    EXPECT_LT(glm::length(car.transform().Position() - start), 0.05f);
    // The throttle has been down all along, so the switch alone is what held the car and now frees
    // it.
    controller.canControl = true;
    Seconds(2.0);
    EXPECT_GT(controller.SpeedKmh(), 40.0f);
}

TEST_F(VehicleTest, ACarWhoseBodyIsRemovedStopsDrivingSafely)
{
    engine::GameObject& car = SpawnCar(4);
    auto& controller = Controller(car);
    controller.input.throttle = 1.0f;
    Seconds(1.0);
    // The controller outlives the body it drives and must report rest, not the last speed it read.
    engine::Destroy(*car.GetComponent<engine::Rigidbody>());
    Seconds(1.0);
    EXPECT_EQ(controller.SpeedKmh(), 0.0f);
    EXPECT_EQ(controller.WheelsOnGround(), 0);
}

TEST_F(VehicleTest, TheHardCapHoldsAStrongEngine)
{
    engine::GameObject& car = SpawnCar(9);
    auto& controller = Controller(car);
    controller.maxSpeedKmh = 100.0f;
    // Torque curve and gears are derived from the settings, so a new maximum speed is followed by
    // a rebuild here.
    controller.RebuildTorqueCurve();
    controller.input.throttle = 1.0f;
    float top = 0.0f;
    for (int i = 0; i < 1000; ++i) {
        Steps(1);
        // The highest speed over 20 s is kept, so a brief overshoot would show even if the car
        // then fell back under the cap.
        top = std::max(top, controller.SpeedKmh());
    }
    EXPECT_LE(top, 100.5f);
    EXPECT_GT(top, 90.0f);
}

TEST_F(VehicleTest, RebuildingFitsTheCurveAndGearsToTheSettings)
{
    engine::GameObject& car = SpawnCar(0);
    auto& controller = Controller(car);
    const float slowTopGear = controller.gears.topSpeedsKmh.back();
    controller.engineTorque = 18000.0f;
    controller.maxSpeedKmh = 900.0f;
    controller.RebuildTorqueCurve();
    float peak = 0.0f;
    for (float t : controller.torqueCurve.torques) {
        peak = std::max(peak, t);
    }
    EXPECT_FLOAT_EQ(peak, 18000.0f);
    // The top gear must grow with the higher limit, but it need not reach 900 km/h.
    EXPECT_GT(controller.gears.topSpeedsKmh.back(), slowTopGear * 1.5f);
    controller.maxSpeedKmh = 120.0f;
    controller.RebuildTorqueCurve();
    // Rebuilding also works downwards: the gears shrink to a lower limit and keep nothing of the
    // earlier one.
    EXPECT_LE(controller.gears.topSpeedsKmh.back(), 120.0f);
}

TEST_F(VehicleTest, SteeringNarrowsWithSpeedOnlyWhenSpeedSensitive)
{
    engine::GameObject& car = SpawnCar(0);
    auto& controller = Controller(car);
    controller.lowSpeedSteerAngleDeg = 35.0f;
    controller.highSpeedSteerAngleDeg = 8.0f;
    Seconds(1.0);
    EXPECT_FLOAT_EQ(controller.SteerAngleDeg(), 35.0f);
    controller.input.throttle = 1.0f;
    Seconds(12.0);
    ASSERT_GT(controller.SpeedKmh(), 120.0f);
    // Read before the switch is cleared. The angle is worked out when asked, so the second reading
    // differs without a step in between.
    const float sensitive = controller.SteerAngleDeg();
    controller.useSpeedSensitiveSteering = false;
    EXPECT_LT(sensitive, 18.0f);
    EXPECT_FLOAT_EQ(controller.SteerAngleDeg(), 35.0f);
}

TEST_F(VehicleTest, SteeringRightTurnsTheCarRight)
{
    engine::GameObject& car = SpawnCar(0);
    auto& controller = Controller(car);
    controller.input.throttle = 0.5f;
    controller.input.steer = 1.0f;
    Seconds(3.0);
    // The car starts at x = 0 facing +z, so its right is +x.
    EXPECT_GT(car.transform().Position().x, 2.0f);
}

TEST_F(VehicleTest, StrongerBrakesStopShorter)
{
    // Larger than any stopping distance, so the first and weakest brake passes and sets the mark
    // for the next.
    float previous = 1e9f;
    for (float brakeTorque : {2000.0f, 4000.0f, 8000.0f}) {
        SCOPED_TRACE(brakeTorque);
        engine::GameObject& car = SpawnCar(5);
        auto& controller = Controller(car);
        controller.brakeTorque = brakeTorque;
        controller.input.throttle = 1.0f;
        for (int step = 0; controller.SpeedKmh() < 100.0f; ++step) {
            // The limits keep a car that never reaches the speed, or never stops, from looping for
            // ever.
            ASSERT_LT(step, 1500) << "no 100 km/h after 30 s of full throttle";
            Steps(1);
        }
        controller.input.throttle = 0.0f;
        controller.input.brake = 1.0f;
        const float from = car.transform().Position().z;
        // Stops at 1 km/h and not at 0, because a brake held at a standstill backs the car up.
        for (int step = 0; controller.SpeedKmh() > 1.0f; ++step) {
            ASSERT_LT(step, 1500) << "still rolling after 30 s of full brakes";
            Steps(1);
        }
        const float distance = car.transform().Position().z - from;
        EXPECT_LT(distance, previous);
        EXPECT_LT(std::abs(car.transform().Position().x), 1.0f) << "brakes in a straight line";
        previous = distance;
        // The next car spawns on the same spot, so this one has to be gone first.
        engine.DestroyNow(car);
    }
    // From 100 km/h, or 27.8 m/s, stopping within 45 m means braking at about 8.6 m/s² on average.
    EXPECT_LT(previous, 45.0f);
}

TEST_F(VehicleTest, FullLockSwervesAtTopSpeedNeverTipTheFastestCar)
{
    engine::GameObject& car = SpawnCar(9);
    auto& controller = Controller(car);
    controller.input.throttle = 1.0f;
    Seconds(25.0);
    ASSERT_GT(controller.SpeedKmh(), 280.0f);
    float lowestUp = 1.0f;
    for (int i = 0; i < 500; ++i) {
        // Fifty steps are one second, so the wheel goes from lock to lock each second for ten
        // seconds.
        controller.input.steer = (i / 50) % 2 == 0 ? 1.0f : -1.0f;
        Steps(1);
        lowestUp = std::min(lowestUp, car.transform().Up().y);
    }
    // The y of the up vector is the cosine of the tilt: 0.8 is about 37 degrees. The height check
    // catches a car that has dropped through the road, which lies at y = 0.
    EXPECT_GT(lowestUp, 0.8f);
    EXPECT_GT(car.transform().Position().y, -0.3f);
}

TEST_F(VehicleTest, TheChaseCameraSettlesBehindAndAboveItsTarget)
{
    engine.AddSystem(std::make_unique<enginetest::FrameDrawer>()); // only drawn frames show it
    engine::GameObject& car = SpawnCar(3);
    engine::GameObject& view = engine::GameObject::Create("RCCCamera");
    auto& camera = view.AddComponent<engine::ChaseCamera>();
    camera.target = &car;
    camera.distance = 5.0f;
    camera.height = 2.0f;
    Controller(car).input.throttle = 0.4f;
    for (int i = 0; i < 300; ++i) {
        engine.Frame(1.0 / 60.0);
    }
    Controller(car).canControl = false; // held: it comes to a stop
    for (int i = 0; i < 300; ++i) {
        engine.Frame(1.0 / 60.0);
    }
    // Taken once the car has stopped, so the camera's lag at speed does not blur the distances.
    // Behind the car means a negative part along its forward axis, hence the minus sign below.
    const glm::vec3 offset = view.transform().Position() - car.transform().Position();
    EXPECT_NEAR(offset.y, 2.0f, 0.3f);
    EXPECT_NEAR(-glm::dot(offset, car.transform().Forward()), 5.0f, 0.5f);
    EXPECT_GT(glm::dot(view.transform().Forward(), car.transform().Forward()), 0.9f);
}

TEST_F(VehicleTest, BrakeHeldAtAStandstillBacksTheCarUp)
{
    engine::GameObject& car = SpawnCar(2);
    auto& controller = Controller(car);
    controller.input.brake = 1.0f;
    Seconds(4.0);
    EXPECT_LT(controller.SpeedKmh(), -20.0f);
    // Speed is signed, and reverse has a limit of its own near 30 km/h.
    EXPECT_GE(controller.SpeedKmh(), -30.5f);
    EXPECT_EQ(controller.CurrentGear(), -1);
}

TEST_F(VehicleTest, TheDrawnWheelsSitOnTheGroundAndTurnWithTheSteering)
{
    engine.AddSystem(std::make_unique<enginetest::FrameDrawer>()); // only drawn frames show it
    engine::GameObject& car = SpawnCar(1);
    auto& controller = Controller(car);
    controller.input.throttle = 0.3f;
    controller.input.steer = 1.0f;
    Seconds(2.0);
    engine::GameObject* front = controller.chassis->FindChild("Wheel FL");
    engine::GameObject* rear = controller.chassis->FindChild("Wheel RL");
    ASSERT_TRUE(front && rear);
    const float radius = controller.wheels.radius;
    // A wheel touching the road at y = 0 has its centre one radius above it.
    EXPECT_NEAR(front->transform().Position().y, radius, 0.08f) << "touches the ground";
    const glm::vec3 frontHeading = front->transform().localRotation * glm::vec3(0, 0, 1);
    const glm::vec3 rearHeading = rear->transform().localRotation * glm::vec3(0, 0, 1);
    // The heading's x is the sine of the turn, so 0.1 is nearly 6 degrees to the right.
    EXPECT_GT(frontHeading.x, 0.1f) << "front wheels steer right";
    EXPECT_NEAR(rearHeading.x, 0.0f, 1e-4f) << "rear wheels do not steer";
}

TEST_F(VehicleTest, TheChassisDivesUnderBrakingWithinItsLimit)
{
    engine.AddSystem(std::make_unique<enginetest::FrameDrawer>()); // only drawn frames show it
    engine::GameObject& car = SpawnCar(5);
    auto& controller = Controller(car);
    engine::GameObject& chassis = *controller.chassis;
    // The limit is read from the component itself, so the test follows a change of its setting.
    const auto* lean = chassis.GetComponent<engine::ChassisLean>();
    controller.input.throttle = 1.0f;
    Seconds(6.0);
    controller.input.throttle = 0.0f;
    controller.input.brake = 1.0f;
    // Half a second is long enough for the nose to drop and short enough that the car is still
    // braking from speed.
    Seconds(0.5);
    // Local to the car's root, so this is the lean alone. A nose pitched down by some angle has a
    // y of minus its sine, which turns the limit in degrees into the lower bound.
    const glm::vec3 nose = chassis.transform().localRotation * glm::vec3(0, 0, 1);
    EXPECT_LT(nose.y, -0.01f) << "nose down";
    EXPECT_GT(nose.y, -std::sin(glm::radians(lean->maxAngleDeg)) - 1e-4f);
}

} // namespace

namespace vehicletest {
namespace {

// A speed that wavers about a shift point, as on a kerb or with the throttle lifted and pressed again
// in a corner: the gearbox shifts once and stays, and it never shifts down and up again within the
// hold time.
TEST_F(VehicleTest, TheGearboxDoesNotHuntWhenTheSpeedWavers)
{
    engine::GameObject& car = SpawnCar(0);
    engine::VehicleController& controller = Controller(car);
    // Index 1 is second gear, as the list counts from 0 while CurrentGear counts from 1.
    const float shiftPoint = controller.gears.topSpeedsKmh[1];
    controller.input.throttle = 1.0f;
    for (int i = 0; i < 1500 && controller.SpeedKmh() < shiftPoint + 2.0f; ++i) {
        Steps(1);
    }
    ASSERT_EQ(controller.CurrentGear(), 3) << "third gear just past the shift point";
    int shifts = 0;
    int gear = controller.CurrentGear();
    // Far in the past, so a shift up before the first shift down is not taken for hunting.
    double lastDown = -1e9;
    int huntsWithinHold = 0;
    for (int i = 0; i < 400; ++i) { // 8 s of lifting and pressing every 0.3 s
        const bool isLifted = (i / 15) % 2 == 0;
        controller.input.throttle = isLifted ? 0.0f : 1.0f;
        // Light braking while lifted makes the speed really fall back towards the shift point
        // instead of just levelling off.
        controller.input.brake = isLifted ? 0.35f : 0.0f;
        Steps(1);
        const int now = controller.CurrentGear();
        if (now != gear) {
            ++shifts;
            const double t = engine.time.FixedTime();
            if (now < gear) {
                lastDown = t;
            } else if (t - lastDown < engine::VehicleController::SHIFT_HOLD_SECONDS) {
                ++huntsWithinHold;
            }
            gear = now;
        }
    }
    EXPECT_EQ(huntsWithinHold, 0);
    // The 400 steps hold 27 phases of 15, so a gearbox that followed each one would shift far more
    // than four times.
    EXPECT_LE(shifts, 4) << "a wavering speed shifts seldom, not at every waver";
}

// After a reset the slowest car gets going again with a helping pull, up to the speed it had and no
// further: from there on it gains speed exactly as before, and a car that had stopped, or one whose own
// pull is stronger, gets no help at all.
TEST_F(VehicleTest, AfterAResetTheCarGetsBackUpToItsSpeedSoonerAndNoFurther)
{
    struct Case
    {
        int carId;
        float relaunchKmh;
        double soonerAt100; // s it reaches 100 km/h sooner than without a reset, at least (0: no help)
        const char* why;
    };
    const Case cases[] = {
        {0, 120.0f, 2.0, "the slowest car, reset at speed, is back at speed seconds sooner"},
        {0, 70.0f, 0.0, "helped up to 70 km/h only: beyond it, it gains speed as without help"},
        {0, 0.0f, 0.0, "a car that had stopped before the reset gets no help"},
        {9, 200.0f, 0.0, "the fastest car pulls harder than the help on its own"},
    };
    const std::vector<float> speeds = {60.0f, 70.0f, 100.0f};
    // Seconds from rest at full throttle to each of the speeds, for a car told it was going at
    // relaunchKmh before a reset put it at rest (negative: no reset).
    const auto runUp = [this, &speeds](engine::GameObject& car, float relaunchKmh) {
        engine::VehicleController& controller = Controller(car);
        // Zero still calls Relaunch, so the case of a stopped car tests the call itself and not
        // its absence.
        if (relaunchKmh >= 0.0f) {
            controller.Relaunch(relaunchKmh);
        }
        controller.input.throttle = 1.0f;
        std::vector<double> times;
        const double start = engine.time.FixedTime();
        // The limit of 2400 steps is 48 s; a car that falls short returns fewer times, which the
        // size checks below catch.
        for (int i = 0; i < 60 * 40 && times.size() < speeds.size(); ++i) {
            Steps(1);
            // A loop and not a single test, so a step that crosses two of the speeds records both.
            while (times.size() < speeds.size() && controller.SpeedKmh() >= speeds[times.size()]) {
                times.push_back(engine.time.FixedTime() - start);
            }
        }
        return times;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        engine::GameObject& plainCar = SpawnCar(c.carId);
        Seconds(1.0); // settles on its wheels
        // Each case times its own unhelped run of the same car, so the comparison needs no stored
        // times.
        const std::vector<double> plain = runUp(plainCar, -1.0f);
        engine::Destroy(plainCar);
        engine::GameObject& car = SpawnCar(c.carId);
        Seconds(1.0);
        const std::vector<double> helped = runUp(car, c.relaunchKmh);
        engine::Destroy(car);
        ASSERT_EQ(plain.size(), speeds.size());
        ASSERT_EQ(helped.size(), speeds.size());
        const double gained = plain[2] - helped[2];
        if (c.soonerAt100 > 0.0) {
            EXPECT_GE(gained, c.soonerAt100);
            continue;
        }
        // Past the speed it had, it goes on as a car that was never helped: from 70 to 100 km/h alike.
        const double step = engine::TimeState::FIXED_STEP;
        // Each time is rounded up to a whole step, so the difference of two differences can be off
        // by nearly two steps with nothing wrong; 2.5 leaves a little over.
        EXPECT_NEAR(helped[2] - helped[1], plain[2] - plain[1], 2.5 * step);
        // At 60 km/h the car told 70 is still being helped, while a relaunch from below 60 or the
        // strongest car must match the plain run.
        if (c.relaunchKmh < 60.0f || c.carId == 9) {
            EXPECT_NEAR(helped[0], plain[0], step) << "no help at all";
        } else {
            EXPECT_LT(helped[0], plain[0] - 0.5) << "helped below the speed it had";
        }
    }
}

TEST(GearSet, NextShiftsUpAtTheTopAndDownOnlyWellBelowIt)
{
    const engine::GearSet gears = engine::GearSet::Make(200.0f);
    const float top1 = gears.topSpeedsKmh[1];
    struct Case
    {
        int current;
        float speedKmh;
        int expected;
        const char* why;
    };
    // Gears count from 0 here. Gear 2 is left downwards only below DOWNSHIFT_SHARE of gear 1's top
    // speed; between that and the top itself the gear stays as it is, which keeps a wavering speed
    // from shifting back and forth.
    const Case cases[] = {
        {1, top1 + 0.1f, 2, "past the second gear's top: up"},
        {2, top1 - 0.1f, 2, "just under it again: stays"},
        {2, top1 * engine::GearSet::DOWNSHIFT_SHARE - 0.1f, 1, "well under it: down"},
        {5, 1.0f, 0, "a sudden stop goes down every gear at once"},
        {0, 199.0f, 5, "and a fast start up every gear"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(gears.Next(c.current, c.speedKmh), c.expected);
    }
}

} // namespace
} // namespace vehicletest
