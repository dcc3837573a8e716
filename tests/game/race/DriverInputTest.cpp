#include "game/race/RaceFixture.h"

#include "engine/input/SdlEvents.h"

#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/ChaseCamera.h"

namespace racetest {
namespace {

class DriverInput : public RaceFixture
{
protected:
    void SetUp() override
    {
        RaceFixture::SetUp();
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
    EXPECT_EQ(controller().throttleInput, 0.0f);
    EXPECT_EQ(controller().steerInput, 1.0f) << "steering keeps following the buttons";
    Touch(true);
    engine.Frame(FRAME);
    Race().YouMen();
    engine.Frame(FRAME);
    EXPECT_EQ(controller().throttleInput, 1.0f) << "held while a finger is down";
    Touch(false);
    engine.Frame(FRAME);
    EXPECT_EQ(controller().throttleInput, 0.0f);
    EXPECT_EQ(controller().brakeInput, 0.0f);
    EXPECT_EQ(controller().handbrakeInput, 0.0f);
}

TEST_F(DriverInput, LastPedalPressedWins)
{
    Race().YouMen();
    Race().shaChe();
    EXPECT_EQ(controller().throttleInput, 0.0f);
    EXPECT_EQ(controller().brakeInput, 1.0f);
    EXPECT_TRUE(engine.log.Contains("SHACHE"));
    Race().shaChe();
    Race().YouMen();
    EXPECT_EQ(controller().throttleInput, 1.0f);
    EXPECT_EQ(controller().brakeInput, 0.0f);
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
        EXPECT_EQ(controller().steerInput, c.value);
    }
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
    EXPECT_EQ(controller().throttleInput, 1.0f);
    Touch(SDL_FINGERDOWN, 22, "Button_Left");
    Frame();
    EXPECT_EQ(controller().steerInput, -1.0f);
    EXPECT_EQ(controller().throttleInput, 1.0f) << "the pedal finger still holds it";
    Touch(SDL_FINGERUP, 22, "Button_Left");
    Frame();
    EXPECT_EQ(controller().steerInput, 0.0f);
    EXPECT_EQ(controller().throttleInput, 1.0f) << "lifting the steering finger leaves the pedal held";
    Touch(SDL_FINGERDOWN, 22, "Button_Right");
    Frame();
    EXPECT_EQ(controller().steerInput, 1.0f);
    Touch(SDL_FINGERUP, 11, "Button_Throttle");
    Touch(SDL_FINGERUP, 22, "Button_Right");
    Frame();
    EXPECT_EQ(controller().throttleInput, 0.0f) << "released in the first frame with no finger down";
    EXPECT_EQ(controller().steerInput, 0.0f);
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
    EXPECT_EQ(controller().throttleInput, 1.0f) << "a finger is still on the screen";
    EXPECT_EQ(controller().steerInput, 1.0f);
    Touch(SDL_FINGERUP, 22, "Button_Right");
    Frame();
    EXPECT_EQ(controller().throttleInput, 0.0f) << "released in the frame the last finger lifts";
    EXPECT_EQ(controller().steerInput, 0.0f);
}

// One thumb, or the mouse, moving between the pedal and the steering buttons without lifting.
TEST_F(TouchDriving, OneFingerSlidesFromThePedalToSteeringAndKeepsThePedal)
{
    ASSERT_TRUE(sdl.IsReady());
    Touch(SDL_FINGERDOWN, 5, "Button_Throttle");
    Frame();
    Touch(SDL_FINGERMOTION, 5, "Button_Left");
    Frame();
    EXPECT_EQ(controller().steerInput, -1.0f);
    EXPECT_EQ(controller().throttleInput, 1.0f) << "the finger never lifted";
    Touch(SDL_FINGERMOTION, 5, "Button_Right");
    Frame();
    EXPECT_EQ(controller().steerInput, 1.0f);
    Touch(SDL_FINGERMOTION, 5, "Button_Brake");
    Frame();
    EXPECT_EQ(controller().steerInput, 0.0f) << "off the steering button: straight";
    EXPECT_EQ(controller().brakeInput, 1.0f);
    Touch(SDL_FINGERUP, 5, "Button_Brake");
    Frame();
    EXPECT_EQ(controller().brakeInput, 0.0f);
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
    EXPECT_EQ(controller().steerInput, -1.0f) << "the second finger still steers";
    Touch(SDL_FINGERUP, 2, "Button_Left");
    Frame();
    EXPECT_EQ(controller().steerInput, 0.0f);
}

TEST_F(DriverInput, HudButtonsDriveTheCarThroughTheTouchOperations)
{
    ASSERT_TRUE(engine::UiSystem::Hold("RaceUI/IngamePanel/Button_Throttle"));
    engine.Frame(FRAME);
    engine.Frame(FRAME);
    EXPECT_EQ(controller().throttleInput, 1.0f);
    engine.input.QueuePointerUp();
    ASSERT_TRUE(engine::UiSystem::Hold("RaceUI/IngamePanel/Button_Left"));
    engine.Frame(FRAME);
    engine.Frame(FRAME);
    EXPECT_EQ(controller().steerInput, -1.0f);
    EXPECT_EQ(controller().throttleInput, 1.0f) << "the pedal stays down while the finger steers";
    engine.input.QueuePointerUp();
    engine.Frame(FRAME);
    engine.Frame(FRAME);
    EXPECT_EQ(controller().steerInput, 0.0f);
    EXPECT_EQ(controller().throttleInput, 0.0f);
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
        car().transform().SetPosition({0.0f, 200.0f, -200.0f});
        body.SetVelocity(glm::vec3(0.0f));
        Race().currentNitroPower = c.power;
        Hud().isNOSOn = true;
        engine.Frame(FRAME * 3); // about 2.5 physics steps: the clock owes two or three
        Hud().isNOSOn = false;
        const int steps = engine.log.Count(c.line);
        EXPECT_GE(steps, 2);
        const float forward = glm::dot(body.Velocity(), car().transform().Forward());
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

TEST_F(DriverInput, ResetPutsTheCarBackAtItsLastWaypoint)
{
    RaceManager& race = Race();
    const glm::vec3 start = car().transform().Position();
    race.ResetCar();
    EXPECT_NEAR(glm::distance(car().transform().Position(), start + glm::vec3(0, 3, 0)), 0.0f, 1e-3f)
        << "before waypoint 1 the reset only raises the car";

    race.myCar->currentWaypoint = 3; // the last
    race.ResetCar();
    const glm::vec3 last = Waypoint(3).transform().Position();
    EXPECT_NEAR(glm::distance(car().transform().Position(), last + glm::vec3(0, 3, 0)), 0.0f, 1e-3f);
    glm::vec3 toLine = Waypoint(0).transform().Position() - last;
    toLine.y = 0.0f;
    EXPECT_GT(glm::dot(glm::normalize(toLine), car().transform().Forward()), 0.999f) << "facing Waypoint 0";
}

TEST_F(DriverInput, ResetWithoutItsWaypointObjectOnlyRaisesTheCar)
{
    RaceManager& race = Race();
    race.myCar->currentWaypoint = 2;
    Waypoint(2).SetActive(false);
    const glm::vec3 start = car().transform().Position();
    race.ResetCar();
    EXPECT_NEAR(glm::distance(car().transform().Position(), start + glm::vec3(0, 3, 0)), 0.0f, 1e-3f);
    EXPECT_TRUE(LoggedError("Reset: the track has no object named \"Waypoint 2\"; the car is only raised"));
}

TEST_F(DriverInput, CameraPresetsCycleFromPresetZero)
{
    struct Case
    {
        int preset;
        float distance, height;
    };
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
