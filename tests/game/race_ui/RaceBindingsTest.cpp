/*
 * Drives a real race from the keyboard and from a virtual SDL controller and checks what arrives
 * at the car's controller, the race and the pause panel. Input is queued on the engine and takes
 * effect when a frame runs, so the helpers pair each key event with one frame. The tests also
 * cover how sources share a control: the key or trigger used last counts, a key still held takes
 * over again when the later one lifts, and touch steering is left alone while no key steers.
 */
#include "game/race/RaceFixture.h"

#include "engine/input/SdlEvents.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ChaseCamera.h"
#include "game/race_ui/RaceBindings.h"

namespace racetest {
namespace {

using engine::Key;

// Keyboard and controller on a real race, with no finger on the screen.
class RaceKeys : public RaceFixture
{
protected:
    void SetUp() override
    {
        RaceFixture::SetUp();
        StoreLevel(0);
        StartRace();
    }
    engine::VehicleController& controller() { return *Race().myCarController; }
    RaceUI& Hud() { return *engine::GameObject::Find("RaceUI")->GetComponent<RaceUI>(); }
    void Down(Key key)
    {
        // The key stays held after this returns, which lets tests stack several keys and lift them
        // in any order.
        engine.input.QueueKeyDown(key);
        engine.Frame(FRAME);
    }
    void Up(Key key)
    {
        engine.input.QueueKeyUp(key);
        engine.Frame(FRAME);
    }
    void Tap(Key key)
    {
        // Press and release fall into separate frames, so a tap always costs two frames of race
        // time.
        Down(key);
        Up(key);
    }
    // The panel can be found by its path only while it is open, so the lookup itself is the test.
    bool IsPaused() { return engine::GameObject::Find("RaceUI/PausePanel") != nullptr; }
};

TEST_F(RaceKeys, PedalKeyHoldsItsPedalAndLetsGoInTheFrameItLifts)
{
    Down(Key::UP);
    engine.Frame(FRAME);
    EXPECT_EQ(controller().input.throttle, 1.0f) << "held with no finger on the screen";
    // UP is still down here. The brake has to win because it came later, and the throttle has to
    // drop although its key was not lifted.
    Down(Key::S);
    engine.Frame(FRAME);
    EXPECT_EQ(controller().input.brake, 1.0f) << "the pedal pressed last counts";
    EXPECT_EQ(controller().input.throttle, 0.0f);
    // The key has been held for two frames by now, so a count of 1 shows that the press is acted
    // on once and not repeated in each frame.
    EXPECT_EQ(engine.log.Count("SHACHE"), 1) << "pressed once, as the touch brake is";
    Up(Key::S);
    EXPECT_EQ(controller().input.throttle, 1.0f) << "back to the pedal still held";
    Up(Key::UP);
    EXPECT_EQ(controller().input.throttle, 0.0f);
    EXPECT_EQ(controller().input.brake, 0.0f);
}

TEST_F(RaceKeys, SteeringKeysSteerAtFullLockAndTheOnePressedLastCounts)
{
    Down(Key::LEFT);
    EXPECT_EQ(controller().input.steer, -1.0f);
    Down(Key::D);
    EXPECT_EQ(controller().input.steer, 1.0f);
    // LEFT was held all along, so lifting D swings the steering from 1 straight to -1 without
    // passing through a new key press.
    Up(Key::D);
    EXPECT_EQ(controller().input.steer, -1.0f);
    Up(Key::LEFT);
    EXPECT_EQ(Race().Hor_index, 0.0f);
    // No steering key is down now. Bindings that wrote a zero in every idle frame would wipe out
    // this touch before the controller saw it.
    Race().RightBtn(); // a finger on the touch button
    engine.Frame(FRAME);
    EXPECT_EQ(controller().input.steer, 1.0f) << "keys left alone leave touch steering alone";
}

TEST_F(RaceKeys, ButtonKeysDoWhatTheirHudButtonsDo)
{
    Tap(Key::C);
    EXPECT_EQ(Race().currentCamera, 1);
    auto* body = Race().playerCarObject->GetComponent<engine::Rigidbody>();
    body->SetVelocity({0.0f, 0.0f, 20.0f});
    Tap(Key::R);
    // The limit is not zero because the tap steps two frames, in which physics may move the body a
    // little again.
    EXPECT_LT(glm::length(body->Velocity()), 1.0f) << "put back at rest by the reset";
    // A burst needs more than 0.1 of charge, so the gauge is filled by hand instead of waiting for
    // it.
    Hud().nosValue = 0.5f;
    Tap(Key::SPACE);
    EXPECT_TRUE(Hud().isNOSOn);
}

TEST_F(RaceKeys, PauseKeyPausesAndResumesAsThePanelsButtonsDoAndDrivingWaitsMeanwhile)
{
    Tap(Key::ESCAPE);
    EXPECT_TRUE(IsPaused());
    EXPECT_EQ(engine::Time::TimeScale(), 0.0);
    EXPECT_EQ(engine.log.Count("暂停插屏"), 1);
    // W goes down while the panel is open and is not lifted until the end, which sets up the last
    // check: resuming must pick up a key that was pressed during the pause.
    Down(Key::W);
    EXPECT_EQ(controller().input.throttle, 0.0f) << "no driving under the pause panel";
    Tap(Key::P);
    EXPECT_FALSE(IsPaused());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0);
    EXPECT_EQ(engine.log.Count("ShowpauseAd"), 1) << "as the panel's resume button";
    EXPECT_EQ(controller().input.throttle, 1.0f) << "the key still held drives on";
}

// A controller SDL makes itself, plugged in during the race.
TEST_F(RaceKeys, ControllerTriggersAreThePedalsAndTheStickSteersPastItsDeadZone)
{
    enginetest::SdlEvents sdl(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
    ASSERT_TRUE(sdl.IsReady());
    enginetest::VirtualPad pad;
    ASSERT_TRUE(pad.IsAttached()) << SDL_GetError();
    // Values set on the virtual pad reach the game only through this pair: the pump moves SDL's
    // events into the engine's input, then the frame acts on them.
    const auto frame = [&] {
        sdl.Pump(engine.input);
        engine.Frame(FRAME);
    };
    // One frame without any axis moved lets the game take in the newly attached pad first.
    frame();
    pad.Set(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, enginetest::VirtualPad::TRIGGER_HALF);
    pad.Set(SDL_CONTROLLER_AXIS_LEFTX, 6000); // inside the dead zone
    frame();
    EXPECT_NEAR(controller().input.throttle, 0.5f, 0.01f) << "as far as the trigger is pulled";
    EXPECT_EQ(controller().input.steer, 0.0f);
    // -20480 of 32768 is -0.625. With a dead zone of 0.25 that gives (0.625 - 0.25) / (1 - 0.25) =
    // 0.5 of full lock, while the 6000 above is about 0.18 and stays inside.
    pad.Set(SDL_CONTROLLER_AXIS_LEFTX, -20480); // 0.625: halfway from the dead zone to full
    frame();
    EXPECT_NEAR(controller().input.steer, -0.5f, 0.01f);
    pad.Set(SDL_CONTROLLER_AXIS_LEFTX, 0);
    // The right trigger is still half pulled, so both pedals are asked for at once and the later
    // one has to win.
    pad.Set(SDL_CONTROLLER_AXIS_TRIGGERLEFT, enginetest::VirtualPad::TRIGGER_FULL);
    frame();
    EXPECT_EQ(controller().input.steer, 0.0f);
    EXPECT_EQ(controller().input.brake, 1.0f) << "the trigger pulled last";

    pad.Press(SDL_CONTROLLER_BUTTON_START, true);
    frame();
    EXPECT_TRUE(IsPaused());
    pad.Press(SDL_CONTROLLER_BUTTON_START, false);
    pad.Press(SDL_CONTROLLER_BUTTON_B, true);
    frame();
    EXPECT_FALSE(IsPaused());

    // Neither trigger is set back to zero first, so the pedals can be let go only because the pad
    // is gone.
    pad.Detach(); // pulled out with both triggers down
    frame();
    frame();
    EXPECT_EQ(controller().input.throttle, 0.0f);
    EXPECT_EQ(controller().input.brake, 0.0f);
}

using RaceAway = RaceKeys;

// The alias gives these tests a suite name of their own while they share the fixture of the key
// tests.
TEST_F(RaceAway, LeavingTheFrontOpensThePausePanelWhichStaysOpenOnReturn)
{
    engine.input.QueueInFront(false);
    engine.Frame(FRAME);
    EXPECT_TRUE(IsPaused());
    EXPECT_EQ(engine::Time::TimeScale(), 0.0);
    EXPECT_TRUE(engine.log.Contains("The game left the front: the race pauses"));
    EXPECT_EQ(engine.log.Count("暂停插屏"), 1) << "as the pause button";
    // Coming back is also needed for the second half: only then is the next loss of the front a
    // new change.
    engine.input.QueueInFront(true);
    RunSeconds(1.0);
    EXPECT_TRUE(IsPaused()) << "until the player resumes";
    Tap(Key::ESCAPE);
    EXPECT_FALSE(IsPaused());

    // With the won panel up there is no race left to pause, so leaving the front must not lay the
    // pause panel over the result.
    Hud().ShowWonPanel();
    engine.input.QueueInFront(false);
    engine.Frame(FRAME);
    EXPECT_FALSE(IsPaused()) << "a race that ended is not paused";
}

} // namespace
} // namespace racetest
