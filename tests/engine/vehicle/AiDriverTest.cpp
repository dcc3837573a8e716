/*
 * Lets computer drivers race on a real track and checks their behaviour from outside: positions,
 * speeds, recoveries and their place on the path. A race harness supplies the engine, the path and
 * the cars, and the tests advance it by one fixed step of 0.02 s per frame, so a number of loops
 * is a length of time. Drivers settle their lane and place only while frames run, so each test
 * lets some pass before reading them. The last but one test does without the harness to get a car
 * that has no path.
 */
#include "../../content/tracks/TrackRaceHarness.h"

namespace {

TEST(AiDriver, DoesNothingWhileTheSwitchIsOffAndDrivesOnceItIsOn)
{
    contenttest::TrackRace race(0);
    race.AddCar(3, 0);
    engine::GameObject& car = *race.cars[0].object;
    auto& controller = *car.GetComponent<engine::VehicleController>();
    // The driver is present and running, but for these 3 s (150 steps) it must leave the controls
    // at zero. It also must not take standing still for being stuck, which would count as a
    // recovery.
    controller.canControl = false;
    for (int i = 0; i < 150; ++i) {
        race.engine.Frame(engine::TimeState::FIXED_STEP);
    }
    EXPECT_EQ(controller.input.throttle, 0.0f);
    EXPECT_EQ(controller.input.steer, 0.0f);
    EXPECT_EQ(race.cars[0].driver->Recoveries(), 0) << "a held car is not in trouble";
    // Measured after the held time, so any settling onto the road is not counted as driving.
    const glm::vec3 held = car.transform().Position();
    controller.canControl = true;
    for (int i = 0; i < 150; ++i) {
        race.engine.Frame(engine::TimeState::FIXED_STEP);
    }
    EXPECT_GT(glm::length(car.transform().Position() - held), 20.0f);
}

TEST(AiDriver, CarsOnOnePathTakeDifferentLanes)
{
    contenttest::TrackRace race(0);
    for (int slot = 0; slot < 5; ++slot) {
        race.AddCar(0, slot);
    }
    race.engine.Frame(engine::TimeState::FIXED_STEP);
    race.engine.Frame(engine::TimeState::FIXED_STEP);
    std::vector<float> lanes;
    for (const auto& car : race.cars) {
        lanes.push_back(car.driver->LaneOffset());
    }
    std::sort(lanes.begin(), lanes.end());
    // unique only finds equal neighbours, hence the sort. It returns the end exactly when no two
    // lanes are the same; how far apart they are is not checked.
    EXPECT_EQ(std::unique(lanes.begin(), lanes.end()), lanes.end());
}

TEST(AiDriver, PutsBackACarThatIsUpsideDown)
{
    contenttest::TrackRace race(0);
    race.AddCar(0, 0);
    for (int i = 0; i < 200; ++i) {
        race.engine.Frame(engine::TimeState::FIXED_STEP);
    }
    engine::GameObject& car = *race.cars[0].object;
    // Multiplied from the left, the half turn is made about the world's z axis after the car's own
    // rotation, so up becomes down whichever way the car is heading. The lift of 1.5 below gives
    // the roof room above the road.
    const glm::quat flipped =
        glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 0, 1)) * car.transform().Rotation();
    car.GetComponent<engine::Rigidbody>()->Teleport(car.transform().Position() + glm::vec3(0, 1.5f, 0),
                                                    flipped);
    for (int i = 0; i < 300; ++i) {
        race.engine.Frame(engine::TimeState::FIXED_STEP);
    }
    // Exactly one within 6 s: the car is put back, and not again and again while it gets going.
    EXPECT_EQ(race.cars[0].driver->Recoveries(), 1);
    EXPECT_GT(car.transform().Up().y, 0.9f);
    EXPECT_GT(car.GetComponent<engine::VehicleController>()->SpeedKmh(), 20.0f) << "driving again";
}

TEST(AiDriver, FindsItsPlaceOnThePathAfterAJumpAlongIt)
{
    contenttest::TrackRace race(0);
    race.AddCar(0, 0);
    for (int i = 0; i < 100; ++i) {
        race.engine.Frame(engine::TimeState::FIXED_STEP);
    }
    engine::GameObject& car = *race.cars[0].object;
    const int before = race.cars[0].driver->PathIndex();
    ASSERT_GE(before, 0);
    // A short jump and a long one. The second starts from the place found after the first, so a
    // wrong result would carry over.
    for (int jump : {3, 25}) {
        SCOPED_TRACE("jump of " + std::to_string(jump) + " points");
        const int target = race.path->Wrap(race.cars[0].driver->PathIndex() + jump);
        car.GetComponent<engine::Rigidbody>()->Teleport(race.path->Point(target) + glm::vec3(0, 0.6f, 0),
                                                        car.transform().Rotation());
        race.engine.Frame(engine::TimeState::FIXED_STEP);
        const int found = race.cars[0].driver->PathIndex();
        const int count = race.path->Count();
        // Distance around a closed path. With 100 points, found 1 and target 99: 1 - 99 + 50 = -48
        // wraps to 52, and 52 - 50 gives 2, where a plain difference would give 98.
        const int off = std::abs(race.path->Wrap(found - target + count / 2) - count / 2);
        EXPECT_LE(off, 2);
    }
}

// However hard the race asks a driver to push, it plans no faster than its car can go and the car's
// ratings stay as they were: top speed, engine and brakes.
TEST(AiDriver, PushingNeverTakesACarPastWhatItsRatingsAllow)
{
    contenttest::TrackRace race(0);
    race.AddCar(9, 0);
    race.AddCar(9, 1);
    engine::AiDriver& pushed = *race.cars[0].driver;
    pushed.paceShare = 1.5f;
    pushed.catchUp = 5.0f;
    engine::AiDriver& eased = *race.cars[1].driver;
    eased.catchUp = 0.1f;
    const auto& controller = *race.cars[0].object->GetComponent<engine::VehicleController>();
    // Copied before the race because the controller is held by reference and would show changed
    // values on both sides of the comparison.
    const float maxSpeed = controller.maxSpeedKmh;
    const float torque = controller.engineTorque;
    const float brakes = controller.brakeTorque;
    float fastest = 0.0f;
    // 50 steps a second for 45 s, long enough to get up to speed.
    for (int i = 0; i < 50 * 45; ++i) {
        race.engine.Frame(engine::TimeState::FIXED_STEP);
        fastest = std::max(fastest, controller.SpeedKmh());
    }
    EXPECT_LE(fastest, maxSpeed + 1.0f) << "km/h";
    EXPECT_EQ(controller.maxSpeedKmh, maxSpeed);
    EXPECT_EQ(controller.engineTorque, torque);
    EXPECT_EQ(controller.brakeTorque, brakes);
    int capped = 0;
    for (int i = 0; i < race.path->Count(); ++i) {
        ASSERT_GT(pushed.LimitSpeed(i), 0.0f);
        EXPECT_LE(pushed.PlannedSpeed(i), pushed.LimitSpeed(i)) << "point " << i;
        // The rating is in km/h and the plan in metres per second, so 180 km/h would allow 50. The
        // small margin is for rounding.
        EXPECT_LE(pushed.LimitSpeed(i), maxSpeed / 3.6f + 1e-3f) << "point " << i;
        // Exact equality is meant: a plan cut off at the limit has the very same value. More than
        // half the points must be cut, or the push would have been too weak to test the limit.
        capped += pushed.PlannedSpeed(i) == pushed.LimitSpeed(i) ? 1 : 0;
    }
    EXPECT_GT(capped, race.path->Count() / 2) << "the push is spent against the limit";
    // An ease is held to its bound too.
    eased.catchUp = 1.0f;
    // At a catch-up of 1 this is the driver's own plan. Asking for 0.1 afterwards must give
    // MIN_CATCH_UP times that plan and not a tenth of it. No frame runs in between, so the plan
    // follows the factor at once.
    const float ownPlan = eased.PlannedSpeed(10);
    eased.catchUp = 0.1f;
    EXPECT_NEAR(eased.PlannedSpeed(10), ownPlan * engine::AiDriver::MIN_CATCH_UP, 1e-3f);
}

TEST(AiDriver, WithoutAPathItLogsOneErrorAndLeavesTheCarAlone)
{
    engine::Engine engine;
    content::RegisterCarContent(engine);
    engine::GameObject& car = engine::Instantiate(*engine::Resources::Load("Cars/0"));
    // Added before the car is activated, so the driver is in place when the car comes to life.
    car.AddComponent<engine::AiDriver>();
    car.SetActive(true);
    // Ten steps but a single error: the missing path is reported once and not at each step.
    for (int i = 0; i < 10; ++i) {
        engine.Frame(engine::TimeState::FIXED_STEP);
    }
    const int errors = engine.log.ErrorCount();
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(car.GetComponent<engine::VehicleController>()->input.throttle, 0.0f);
}

} // namespace

TEST(AiDriver, ThePathKeepsItsActiveDriversInOrderAlongTheLine)
{
    contenttest::TrackRace race(0);
    for (int slot = 0; slot < 12; ++slot) {
        // Twelve cars from ten kinds, so the last two repeat the first two.
        race.AddCar(slot % 10, slot);
    }
    for (int i = 0; i < 600; ++i) { // 12 s: the field strings out
        race.engine.Frame(engine::TimeState::FIXED_STEP);
    }
    engine::GameObject& parked = *race.cars[3].object;
    // One car is only switched off and another destroyed, two different ways of leaving the line.
    // Twelve minus these two gives the ten expected below.
    parked.SetActive(false);
    engine::Destroy(*race.cars[7].object);
    race.engine.Frame(engine::TimeState::FIXED_STEP);
    race.engine.Frame(engine::TimeState::FIXED_STEP);
    const std::vector<engine::AiDriver*>& order = race.path->DriversInLineOrder();
    ASSERT_EQ(order.size(), 10u) << "the parked and the destroyed car are left out";
    for (std::size_t i = 1; i < order.size(); ++i) {
        // Equal places are allowed, as two cars can be nearest to the same point of the path.
        EXPECT_LE(order[i - 1]->PathIndex(), order[i]->PathIndex()) << "place " << i;
    }
    EXPECT_EQ(std::count(order.begin(), order.end(), race.cars[3].driver), 0);
}
