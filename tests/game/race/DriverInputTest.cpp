#include "game/race/RaceFixture.h"

#include "content/Scenes.h"
#include "engine/input/SdlEvents.h"

#include "engine/physics/Rigidbody.h"
#include "engine/render/ChaseCamera.h"
#include "engine/ui/UiSystem.h"
#include "game/race/ResetPlace.h"
#include "game/race/RoadSpot.h"
#include "game/race_ui/RaceUI.h"

namespace racetest {
namespace {

class DriverInput : public RaceFixture
{
protected:
    void SetUp() override
    {
        RaceFixture::SetUp();
        // The level has to be stored before the race starts from it.
        StoreLevel(0);
        StartRace();
    }
    engine::VehicleController& controller() { return *Race().myCarController; }
    engine::GameObject& car() { return *Race().playerCarObject; }
    void Touch(bool isDown)
    {
        // A finger on an empty part of the screen: no button, but the pointer is held.
        if (isDown) {
            engine.input.QueuePointerDown({640.0f, 20.0f});
        } else {
            engine.input.QueuePointerUp();
        }
    }
};

TEST_F(DriverInput, PedalsAreReleasedInTheFirstFrameWithoutAFinger)
{
    Race().YouMen();
    Race().RightBtn();
    engine.Frame(FRAME);
    EXPECT_EQ(controller().input.throttle, 0.0f);
    EXPECT_EQ(controller().input.steer, 1.0f) << "steering keeps following the buttons";
    Touch(true);
    engine.Frame(FRAME);
    Race().YouMen();
    engine.Frame(FRAME);
    EXPECT_EQ(controller().input.throttle, 1.0f) << "held while a finger is down";
    Touch(false);
    engine.Frame(FRAME);
    EXPECT_EQ(controller().input.throttle, 0.0f);
    EXPECT_EQ(controller().input.brake, 0.0f);
    EXPECT_EQ(controller().input.handbrake, 0.0f);
}

TEST_F(DriverInput, LastPedalPressedWins)
{
    Race().YouMen();
    Race().shaChe();
    EXPECT_EQ(controller().input.throttle, 0.0f);
    EXPECT_EQ(controller().input.brake, 1.0f);
    EXPECT_TRUE(engine.log.Contains("SHACHE"));
    Race().shaChe();
    Race().YouMen();
    EXPECT_EQ(controller().input.throttle, 1.0f);
    EXPECT_EQ(controller().input.brake, 0.0f);
}

TEST_F(DriverInput, SteeringButtonsSetTheSteeringValue)
{
    struct Case
    {
        void (RaceManager::*press)();
        float value;
        const char* why;
    };
    const Case cases[] = {{&RaceManager::LeftBtn, -1.0f, "left"},
                          {&RaceManager::RightBtn, 1.0f, "right"},
                          {&RaceManager::WuBtn, 0.0f, "straight"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        (Race().*c.press)();
        engine.Frame(FRAME);
        EXPECT_EQ(Race().Hor_index, c.value);
        EXPECT_EQ(controller().input.steer, c.value);
    }
}

// The input record holds what the player asked for in the step: where the steering came from, the
// nitro while it burns, and a reset or a camera change in the one step that asked.
TEST_F(DriverInput, TheRecordHoldsWhatThePlayerAskedForInTheStep)
{
    Race().SteerBy(0.4f);
    engine.Frame(FRAME);
    EXPECT_EQ(controller().input.steer, 0.4f);
    EXPECT_FALSE(controller().input.isSteerDigital) << "a stick steers by degrees";
    Race().LeftBtn();
    engine.Frame(FRAME);
    EXPECT_EQ(controller().input.steer, -1.0f);
    EXPECT_TRUE(controller().input.isSteerDigital) << "a button steers on or off";

    Race().ResetCar();
    Race().ChangeCamera();
    EXPECT_TRUE(controller().input.isResetAsked);
    EXPECT_TRUE(controller().input.isCameraAsked);
    engine.Frame(FRAME * 3); // at least one physics step
    EXPECT_FALSE(controller().input.isResetAsked) << "asked in one step only";
    EXPECT_FALSE(controller().input.isCameraAsked);

    engine.Frame(FRAME * 3);
    EXPECT_FALSE(controller().input.isNitroOn);
    ASSERT_TRUE(Race().raceUI);
    auto& hud = dynamic_cast<RaceUI&>(*Race().raceUI);
    hud.nosValue = 1.0f; // a full gauge
    hud.NOSOn();
    engine.Frame(FRAME * 3);
    EXPECT_TRUE(controller().input.isNitroOn);
}

// Thumbs on the HUD as SDL reports them from a touch screen: each finger holds its own control.
class TouchDriving : public DriverInput
{
protected:
    void Touch(Uint32 type, SDL_FingerID finger, const char* control)
    {
        const engine::GameObject* object =
            engine::GameObject::Find(std::string("RaceUI/IngamePanel/") + control);
        ASSERT_NE(object, nullptr) << control;
        sdl.FingerAt(type, finger, engine::UiSystem::ScreenCentre(*object), engine.input.ScreenSize());
    }
    // Reads SDL's queue and runs the frame that takes it in.
    void Frame()
    {
        sdl.Pump(engine.input);
        engine.Frame(FRAME);
    }

    enginetest::SdlEvents sdl;
};

TEST_F(TouchDriving, PedalStaysHeldWhileAnotherFingerSteersAndGoesWithTheLastFinger)
{
    ASSERT_TRUE(sdl.IsReady());
    Touch(SDL_FINGERDOWN, 11, "Button_Throttle");
    Frame();
    EXPECT_EQ(controller().input.throttle, 1.0f);
    Touch(SDL_FINGERDOWN, 22, "Button_Left");
    Frame();
    EXPECT_EQ(controller().input.steer, -1.0f);
    EXPECT_EQ(controller().input.throttle, 1.0f) << "the pedal finger still holds it";
    Touch(SDL_FINGERUP, 22, "Button_Left");
    Frame();
    EXPECT_EQ(controller().input.steer, 0.0f);
    EXPECT_EQ(controller().input.throttle, 1.0f) << "lifting the steering finger leaves the pedal held";
    Touch(SDL_FINGERDOWN, 22, "Button_Right");
    Frame();
    EXPECT_EQ(controller().input.steer, 1.0f);
    Touch(SDL_FINGERUP, 11, "Button_Throttle");
    Touch(SDL_FINGERUP, 22, "Button_Right");
    Frame();
    EXPECT_EQ(controller().input.throttle, 0.0f) << "released in the first frame with no finger down";
    EXPECT_EQ(controller().input.steer, 0.0f);
}

// The pedal is applied while any finger is on the screen, not only the one that pressed it.
TEST_F(TouchDriving, PedalFingerLiftedFirstLeavesThePedalUntilTheSteeringFingerLifts)
{
    ASSERT_TRUE(sdl.IsReady());
    Touch(SDL_FINGERDOWN, 11, "Button_Throttle");
    Touch(SDL_FINGERDOWN, 22, "Button_Right");
    Frame();
    Touch(SDL_FINGERUP, 11, "Button_Throttle");
    Frame();
    EXPECT_EQ(controller().input.throttle, 1.0f) << "a finger is still on the screen";
    EXPECT_EQ(controller().input.steer, 1.0f);
    Touch(SDL_FINGERUP, 22, "Button_Right");
    Frame();
    EXPECT_EQ(controller().input.throttle, 0.0f) << "released in the frame the last finger lifts";
    EXPECT_EQ(controller().input.steer, 0.0f);
}

// One thumb, or the mouse, moving between the pedal and the steering buttons without lifting.
TEST_F(TouchDriving, OneFingerSlidesFromThePedalToSteeringAndKeepsThePedal)
{
    ASSERT_TRUE(sdl.IsReady());
    Touch(SDL_FINGERDOWN, 5, "Button_Throttle");
    Frame();
    Touch(SDL_FINGERMOTION, 5, "Button_Left");
    Frame();
    EXPECT_EQ(controller().input.steer, -1.0f);
    EXPECT_EQ(controller().input.throttle, 1.0f) << "the finger never lifted";
    Touch(SDL_FINGERMOTION, 5, "Button_Right");
    Frame();
    EXPECT_EQ(controller().input.steer, 1.0f);
    Touch(SDL_FINGERMOTION, 5, "Button_Brake");
    Frame();
    EXPECT_EQ(controller().input.steer, 0.0f) << "off the steering button: straight";
    EXPECT_EQ(controller().input.brake, 1.0f);
    Touch(SDL_FINGERUP, 5, "Button_Brake");
    Frame();
    EXPECT_EQ(controller().input.brake, 0.0f);
}

TEST_F(TouchDriving, TwoFingersOnOneButtonHoldItUntilTheLastLifts)
{
    ASSERT_TRUE(sdl.IsReady());
    Touch(SDL_FINGERDOWN, 1, "Button_Left");
    Frame();
    Touch(SDL_FINGERDOWN, 2, "Button_Left");
    Frame();
    Touch(SDL_FINGERUP, 1, "Button_Left");
    Frame();
    EXPECT_EQ(controller().input.steer, -1.0f) << "the second finger still steers";
    Touch(SDL_FINGERUP, 2, "Button_Left");
    Frame();
    EXPECT_EQ(controller().input.steer, 0.0f);
}

TEST_F(DriverInput, HudButtonsDriveTheCarThroughTheTouchOperations)
{
    ASSERT_TRUE(engine::UiSystem::Hold("RaceUI/IngamePanel/Button_Throttle"));
    engine.Frame(FRAME);
    engine.Frame(FRAME);
    EXPECT_EQ(controller().input.throttle, 1.0f);
    engine.input.QueuePointerUp();
    ASSERT_TRUE(engine::UiSystem::Hold("RaceUI/IngamePanel/Button_Left"));
    engine.Frame(FRAME);
    engine.Frame(FRAME);
    EXPECT_EQ(controller().input.steer, -1.0f);
    EXPECT_EQ(controller().input.throttle, 1.0f) << "the pedal stays down while the finger steers";
    engine.input.QueuePointerUp();
    engine.Frame(FRAME);
    engine.Frame(FRAME);
    EXPECT_EQ(controller().input.steer, 0.0f);
    EXPECT_EQ(controller().input.throttle, 0.0f);
}

// The car is lifted clear of the ground, so the push is all that changes its forward speed.
TEST_F(DriverInput, NitroPushesTheCarForwardEveryPhysicsStepWhileTheHudBurns)
{
    struct Case
    {
        float power;
        const char* line;
        const char* why;
    };
    const Case cases[] = {{100.0f, "Adding nitro power of 100", "a push of 100 N s a step"},
                          {0.0f, "Adding nitro power of 0", "a car without nitro: the flame only"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        engine.log.Clear();
        engine::Rigidbody& body = *car().GetComponent<engine::Rigidbody>();
        // Position and velocity are reset for each case, or the speed gained in the first would
        // count in the second.
        car().transform().SetPosition({0.0f, 200.0f, -200.0f});
        body.SetVelocity(glm::vec3(0.0f));
        Race().currentNitroPower = c.power;
        // Sets the HUD flag directly, so the test does not depend on how much nitro there is.
        Hud().isNOSOn = true;
        engine.Frame(FRAME * 3); // about 2.5 physics steps: the clock owes two or three
        Hud().isNOSOn = false;
        // One line is logged per physics step, so the count gives the number of pushes without
        // fixing it in advance.
        const int steps = engine.log.Count(c.line);
        EXPECT_GE(steps, 2);
        const float forward = glm::dot(body.Velocity(), car().transform().Forward());
        // Speed gained is impulse over mass: with two steps of 100 N s it is 200 / mass. With a
        // power of 0 it has to stay 0 although the line is logged.
        EXPECT_NEAR(forward, c.power * static_cast<float>(steps) / body.mass, 0.02f);
    }
}

TEST_F(DriverInput, NitroFlameFollowsNOSOnAndNOSOff)
{
    engine::GameObject& flame = *car().FindChild("NOS");
    Race().NOSOn();
    EXPECT_TRUE(flame.ActiveSelf());
    Race().NOSOff();
    EXPECT_FALSE(flame.ActiveSelf());
}

// Every reset puts the car on the road at its place, upright, facing along the road there and at
// rest, however it lay and moved; the lap state stays as it was.
TEST_F(DriverInput, ResetPutsTheCarOnTheRoadAtItsPlaceFacingAlongTheRoadAtRest)
{
    struct Case
    {
        int lap, waypoint;
        int placedAt; // waypoint the car is put at, -1: where it is
        const char* why;
    };
    const Case cases[] = {
        {0, 0, -1, "before the first waypoint of the first lap: where it is"},
        {1, 0, 0, "just past the line on a later lap: back to the line"},
        {0, 2, 2, "at its last waypoint"},
        {0, 3, 3, "at the lap's last waypoint"},
    };
    RaceManager& race = Race();
    auto& body = *car().GetComponent<engine::Rigidbody>();
    const engine::AiPath& path = *RoadSpot::FindPath();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        race.myCar->currentLap = c.lap;
        race.myCar->currentWaypoint = c.waypoint;
        const glm::vec3 where(3.0f, 0.5f, 40.0f); // on the road beside the first side's centre line
        const glm::vec3 heading = glm::normalize(glm::vec3(1.0f, 0.0f, 2.0f));
        // On its roof, nose along heading, sliding and still rolling.
        car().transform().SetPositionAndRotation(where, glm::angleAxis(glm::pi<float>(), heading) *
                                                            glm::quatLookAt(-heading, glm::vec3(0, 1, 0)));
        body.SetVelocity({30.0f, 0.0f, 5.0f});
        body.SetAngularVelocity({0.0f, 2.0f, 4.0f});
        race.ResetCar();
        const engine::Transform& t = car().transform();
        EXPECT_GT(t.Up().y, 0.999f);
        EXPECT_LT(glm::length(body.Velocity()), 1e-4f);
        EXPECT_LT(glm::length(body.AngularVelocity()), 1e-4f);
        const glm::vec3 base = c.placedAt < 0 ? where : Waypoint(c.placedAt).transform().Position();
        EXPECT_LT(glm::length(glm::vec2(t.Position().x - base.x, t.Position().z - base.z)), 1e-3f);
        const RoadSpot spot = RoadSpot::Of(path, t.Position());
        EXPECT_NEAR(t.Position().y, spot.centre.y + RaceManager::RESET_LIFT, 1e-3f);
        EXPECT_GT(glm::dot(spot.direction, t.Forward()), 0.999f) << "along the road";
        EXPECT_EQ(race.myCar->currentWaypoint, c.waypoint);
        EXPECT_EQ(race.myCar->currentLap, c.lap);
    }
}

// The place moves only when it lies off the road or another car stands there (or is about to).
TEST_F(DriverInput, ResetMovesTheCarOnlyWhereItsPlaceIsOffTheRoadOrTaken)
{
    RaceManager& race = Race();
    const engine::AiPath& path = *RoadSpot::FindPath();
    race.myCar->currentWaypoint = 0;
    car().transform().SetPosition({30.0f, 0.5f, 50.0f}); // far off the first side's road
    race.ResetCar();
    const RoadSpot off = RoadSpot::Of(path, car().transform().Position());
    EXPECT_TRUE(off.IsOnRoad(ResetPlace::EDGE_MARGIN - 0.01f)) << off.across;
    EXPECT_NEAR(car().transform().Position().z, 50.0f, 1.0f) << "beside where it was";

    race.myCar->currentWaypoint = 2;
    Car* opponent =
        race.raceCars.back()->carType == Car::UserType::AI ? race.raceCars.back() : race.raceCars[1];
    engine::GameObject& other = *opponent->thisCarObject;
    const glm::vec3 waypoint = Waypoint(2).transform().Position();
    other.GetComponent<engine::Rigidbody>()->Teleport(waypoint, glm::quat(1, 0, 0, 0));
    race.ResetCar();
    const glm::vec3 at = car().transform().Position();
    EXPECT_GE(glm::length(glm::vec2(at.x - waypoint.x, at.z - waypoint.z)), ResetPlace::CLEAR_RADIUS)
        << "clear of the car standing on its waypoint";
    EXPECT_TRUE(RoadSpot::Of(path, at).IsOnRoad());
}

TEST_F(DriverInput, ResetWithoutItsWaypointObjectPutsTheCarBackWhereItIs)
{
    RaceManager& race = Race();
    race.myCar->currentWaypoint = 2;
    Waypoint(2).SetActive(false);
    const glm::vec3 start(3.0f, 0.5f, 40.0f);
    car().transform().SetPosition(start);
    race.ResetCar();
    const glm::vec3 at = car().transform().Position();
    EXPECT_LT(glm::length(glm::vec2(at.x - start.x, at.z - start.z)), 1e-3f);
    EXPECT_TRUE(
        LoggedError("Reset: the track has no object named \"Waypoint 2\"; the car is put back where it is"));
}

// The player's car alone, one of the game's own cars, which land on their wheels from the height a reset
// lifts them to.
class ResetOnTheRoad : public DriverInput
{
protected:
    void SetUp() override
    {
        RaceFixture::SetUp();
        content::RegisterCarContent(engine);
        StoreLevel(0);
        GameData::instance->levels[0]->opponentCars = 0;
        StartRace();
    }
    void TearDown() override { GameData::instance->levels[0]->opponentCars = 2; }
};

// A race could never end when the car came to grief just past the line on a later lap: the reset only
// raised it, on its roof and rolling as it was, and it landed on its roof again.
TEST_F(ResetOnTheRoad, CarOnItsRoofJustPastTheLineOnLapTwoDrivesOnAfterOneReset)
{
    RunSeconds(4.5); // the start lights release the cars
    RaceManager& race = Race();
    race.myCar->currentLap = 1;
    race.myCar->waypointsInCurrentLap = {0};
    race.myCar->currentWaypoint = 0;
    const glm::vec3 heading(0.0f, 0.0f, 1.0f); // from "Waypoint 0" toward "Waypoint 1"
    car().transform().SetPositionAndRotation({2.0f, 1.0f, 30.0f}, glm::angleAxis(glm::pi<float>(), heading));
    RunSeconds(2.0);
    ASSERT_LT(car().transform().Up().y, -0.9f) << "the car lies on its roof";

    ASSERT_TRUE(engine::UiSystem::Tap("RaceUI/IngamePanel/Button_Reset"));
    RunSeconds(2.0);
    const engine::Transform& t = car().transform();
    EXPECT_GT(t.Up().y, 0.99f) << "on its wheels";
    const glm::vec3 line = Waypoint(0).transform().Position();
    EXPECT_LT(glm::length(glm::vec2(t.Position().x - line.x, t.Position().z - line.z)), 1.0f)
        << "back at the line";

    ASSERT_TRUE(engine::UiSystem::Hold("RaceUI/IngamePanel/Button_Throttle"));
    RunSeconds(3.0);
    EXPECT_GT(controller().SpeedKmh(), 20.0f);
    // Along the road: the square's line turns the corner at the start line, toward waypoint 1.
    EXPECT_GT(glm::length(glm::vec2(t.Position().x - line.x, t.Position().z - line.z)), 8.0f);
    EXPECT_GT(t.Position().z, line.z + 5.0f) << "driving on toward waypoint 1";
    EXPECT_GT(t.Up().y, 0.95f);
}

TEST_F(DriverInput, CameraPresetsCycleFromPresetZero)
{
    struct Case
    {
        int preset;
        float distance, height;
    };
    // Each call moves one preset on, and the order of the rows matters: from 0 to 1, 2, then back
    // to 0. The fourth row shows that the second round gives the same values as the first.
    const Case expected[] = {{1, 1.6f, 0.9f}, {2, 5.0f, 3.0f}, {0, 2.6f, 1.09f}, {1, 1.6f, 0.9f}};
    for (const Case& c : expected) {
        Race().ChangeCamera();
        EXPECT_EQ(Race().currentCamera, c.preset);
        EXPECT_FLOAT_EQ(Race().rccCamera->distance, c.distance);
        EXPECT_FLOAT_EQ(Race().rccCamera->height, c.height);
    }
}

} // namespace
} // namespace racetest
