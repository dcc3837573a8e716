/*
 * Feeds the input with queued calls or SDL events, runs a frame, and checks what game code can
 * then read. The tests give input first, run a frame second and assert last, because the frame
 * turns what was queued into state. Presses and releases last for one frame, while held state
 * carries on until something ends it. Tests that need SDL's own queue push events there and pump
 * them into the same input.
 */
#include "engine/EngineHarness.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/SdlEvents.h"

#include <SDL.h>

namespace enginetest {
namespace {

using InputTest = EngineTest;

// Only the type, the key code and the repeat flag are filled in; the rest stays zero.
SDL_Event KeyEvent(Uint32 type, SDL_Keycode key, bool isRepeat = false)
{
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    event.key.repeat = isRepeat ? 1 : 0;
    return event;
}

TEST_F(InputTest, KeysArePressedAndReleasedForOneFrameAndHeldBetween)
{
    using engine::Input;
    using engine::Key;
    engine.input.QueueKeyDown(Key::SPACE);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(Key::SPACE));
    EXPECT_TRUE(Input::GetKey(Key::SPACE));
    engine.input.QueueKeyDown(Key::SPACE); // a second down without an up is no new press
    Frames(1);
    EXPECT_FALSE(Input::GetKeyDown(Key::SPACE));
    EXPECT_TRUE(Input::GetKey(Key::SPACE));
    engine.input.QueueKeyUp(Key::SPACE);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyUp(Key::SPACE));
    EXPECT_FALSE(Input::GetKey(Key::SPACE));
    Frames(1);
    EXPECT_FALSE(Input::GetKeyUp(Key::SPACE));

    // Down and up land in the same frame, so both edges must be reported although the key is no
    // longer held when the frame reads it.
    engine.input.QueueKeyDown(Key::A);
    engine.input.QueueKeyUp(Key::A);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(Key::A) && Input::GetKeyUp(Key::A)) << "a tap within one frame is not lost";
    EXPECT_FALSE(Input::GetKey(Key::A));
}

TEST_F(InputTest, SdlKeysAndPointerBecomeGameInput)
{
    using engine::Key;
    engine.input.HandleSdlEvent(KeyEvent(SDL_KEYDOWN, SDLK_w));
    engine.input.HandleSdlEvent(KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE));
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = 30;
    click.button.y = 40;
    engine.input.HandleSdlEvent(click);
    Frames(1);
    EXPECT_TRUE(engine.input.IsKeyPressed(Key::W));
    EXPECT_TRUE(engine.input.IsKeyPressed(Key::ESCAPE));
    EXPECT_TRUE(engine::Input::GetMouseButton(0));
    EXPECT_EQ(engine.input.PointerPosition(), glm::vec2(30, 40));

    // W has been held since the first event, so a repeat must not count as a second press.
    engine.input.HandleSdlEvent(KeyEvent(SDL_KEYDOWN, SDLK_w, true)); // key repeat
    Frames(1);
    EXPECT_FALSE(engine.input.IsKeyPressed(Key::W));
    EXPECT_TRUE(engine.input.IsKeyHeld(Key::W));
}

TEST_F(InputTest, EachPointerGoesDownAndUpByItself)
{
    // A pointer number other than the mouse's. Queue calls that name no pointer act for the mouse.
    constexpr int FINGER = 7;
    engine.input.QueuePointerDown({10, 10});
    engine.input.QueuePointerDown({500, 500}, FINGER);
    engine.input.QueuePointerDown({20, 20}); // the mouse is down already: no event
    engine.input.QueuePointerUp({10, 10});
    Frames(1);
    // Mouse down, finger down and mouse up make three, in the order they were queued, which puts
    // the finger at index 1.
    ASSERT_EQ(engine.input.PointerEvents().size(), 3u);
    EXPECT_EQ(engine.input.PointerEvents()[1].pointer, FINGER);
    EXPECT_TRUE(engine.input.IsPointerHeld()) << "the finger still touches";
    EXPECT_FALSE(engine.input.IsPointerHeld(engine::PointerEvent::MOUSE));
    // This form gives no position, so the event must carry the last one known for the finger.
    engine.input.QueuePointerUp(FINGER);
    engine.input.QueuePointerUp(FINGER); // up already: no event
    Frames(1);
    ASSERT_EQ(engine.input.PointerEvents().size(), 1u);
    EXPECT_EQ(engine.input.PointerEvents()[0].position, glm::vec2(500, 500)) << "lifted where it was put";
    EXPECT_FALSE(engine::Input::GetMouseButton(0));
}

// Fingers come from SDL's own event queue as a window's back end reads it.
TEST_F(InputTest, SdlFingersTakeTheLowestFreePointerAndTheirMouseCopiesAreDropped)
{
    SdlEvents sdl;
    ASSERT_TRUE(sdl.IsReady());
    sdl.Finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f);
    sdl.Finger(SDL_FINGERDOWN, 99, 0.1f, 0.9f);
    SDL_Event copy{}; // SDL's mouse made from the first finger
    copy.type = SDL_MOUSEBUTTONDOWN;
    copy.button.which = SDL_TOUCH_MOUSEID;
    copy.button.button = SDL_BUTTON_LEFT;
    sdl.Push(copy);
    // Pump counts what it reads, not what the input accepts: two fingers and the mouse copy are 3,
    // but only two pointer events follow.
    EXPECT_EQ(sdl.Pump(engine.input), 3);
    Frames(1);
    // A reference, read again after the next frame below, so PointerEvents must hand out the same
    // list each time and not a copy.
    const auto& events = engine.input.PointerEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].pointer, engine::PointerEvent::FIRST_FINGER);
    // SDL gives fingers as shares of the screen, here 1280 by 720: 0.5 and 0.5 become 640 and 360,
    // and 0.1 and 0.9 below become 128 and 648.
    EXPECT_EQ(events[0].position, glm::vec2(640, 360));
    EXPECT_EQ(events[1].pointer, engine::PointerEvent::FIRST_FINGER + 1);
    EXPECT_EQ(events[1].position, glm::vec2(128, 648));
    EXPECT_EQ(engine.input.HeldPointerCount(), 2);

    // The order matters: finger 77 lifts before 55 lands, so the lowest pointer is free again when
    // 55 needs one. Finger 99 keeps the pointer it was given at first.
    sdl.Finger(SDL_FINGERUP, 77, 0.5f, 0.5f);
    sdl.Finger(SDL_FINGERDOWN, 55, 0.9f, 0.1f);
    sdl.Finger(SDL_FINGERMOTION, 99, 0.2f, 0.9f);
    sdl.Finger(SDL_FINGERUP, 12345, 0.0f, 0.0f); // never touched: nothing
    sdl.Pump(engine.input);
    Frames(1);
    // Up, down and move; the lift of the unknown finger adds nothing.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[1].type, engine::PointerEvent::Type::DOWN);
    EXPECT_EQ(events[1].pointer, engine::PointerEvent::FIRST_FINGER) << "the lifted finger's pointer is free";
    EXPECT_EQ(events[2].type, engine::PointerEvent::Type::MOVE);
    EXPECT_EQ(events[2].pointer, engine::PointerEvent::FIRST_FINGER + 1);
    EXPECT_EQ(engine.input.HeldPointerCount(), 2);
}

// A controller plugged in while the game runs is opened; its trigger and buttons arrive through the
// frame, and pulling it out lets everything go.
TEST_F(InputTest, GameControllerIsOpenedWhenPluggedInAndLetGoWhenPulledOut)
{
    using engine::PadAxis;
    using engine::PadButton;
    // Declared before the pad, so it is destroyed after it: the pad needs the controller subsystem
    // both to attach and to detach.
    SdlEvents sdl(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
    ASSERT_TRUE(sdl.IsReady());
    VirtualPad pad;
    ASSERT_TRUE(pad.IsAttached()) << SDL_GetError();
    // Attaching the pad makes SDL queue an event, and the input opens the controller when it is
    // pumped.
    sdl.Pump(engine.input);
    EXPECT_EQ(engine.input.ConnectedPads(), 1);
    EXPECT_TRUE(engine.log.Contains("Game controller connected: Test pad"));

    pad.Set(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, enginetest::VirtualPad::TRIGGER_FULL);
    // Half of the way to the left. Scaling a 16-bit axis to the range -1 to 1 may not give exactly
    // -0.5, hence the tolerance below.
    pad.Set(SDL_CONTROLLER_AXIS_LEFTX, -16384);
    pad.Press(SDL_CONTROLLER_BUTTON_A, true);
    sdl.Pump(engine.input);
    Frames(1);
    EXPECT_FLOAT_EQ(engine::Input::GetPadAxis(PadAxis::RIGHT_TRIGGER), 1.0f);
    EXPECT_NEAR(engine.input.PadAxisValue(PadAxis::LEFT_X), -0.5f, 1e-3f);
    EXPECT_TRUE(engine::Input::GetPadButtonDown(PadButton::A));
    // Nothing is pumped before this frame, so the press has to end by itself while the held state
    // lasts.
    Frames(1);
    EXPECT_FALSE(engine.input.IsPadButtonPressed(PadButton::A));
    EXPECT_TRUE(engine::Input::GetPadButton(PadButton::A)) << "held between";

    // The test never lets go of the button or the trigger; the release and the zero axis must
    // follow from the pad being gone.
    pad.Detach();
    sdl.Pump(engine.input);
    Frames(1);
    EXPECT_EQ(engine.input.ConnectedPads(), 0);
    EXPECT_TRUE(engine.input.IsPadButtonReleased(PadButton::A));
    EXPECT_FALSE(engine.input.IsPadButtonHeld(PadButton::A));
    EXPECT_EQ(engine.input.PadAxisValue(PadAxis::RIGHT_TRIGGER), 0.0f);
}

// A window event with no window behind it: windowID stays 0.
SDL_Event WindowEvent(SDL_WindowEventID what)
{
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
}

SDL_Event AppEvent(SDL_EventType what)
{
    SDL_Event event{};
    event.type = what;
    return event;
}

// Each of focus, minimising and a phone's background keeps the game away until SDL takes it back.
TEST_F(InputTest, GameIsInFrontOnlyWithTheFocusUnminimisedAndInTheForeground)
{
    struct Case
    {
        SDL_Event event;
        bool isInFront;
        const char* why;
    };
    // The cases run in this order on one engine, and each starts from the state the one before
    // left. Focus gained in the third case is not enough because the second case's minimising
    // still holds.
    const Case cases[] = {
        {WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), false, "another window took the focus"},
        {WindowEvent(SDL_WINDOWEVENT_MINIMIZED), false, "minimised as well"},
        {WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), false, "focused but still minimised"},
        {WindowEvent(SDL_WINDOWEVENT_RESTORED), true, "restored"},
        {AppEvent(SDL_APP_WILLENTERBACKGROUND), false, "the phone sends the app away"},
        {AppEvent(SDL_APP_DIDENTERFOREGROUND), true, "and back"},
        {WindowEvent(SDL_WINDOWEVENT_MOVED), true, "a move changes nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Read before the event, since the two edge flags depend on the change. From the first
        // case to the second the game stays away, so neither flag may be set.
        const bool wasInFront = engine.input.IsInFront();
        engine.input.HandleSdlEvent(c.event);
        Frames(1);
        EXPECT_EQ(engine.input.IsInFront(), c.isInFront);
        EXPECT_EQ(engine.input.HasLeftFront(), wasInFront && !c.isInFront);
        EXPECT_EQ(engine.input.HasCameToFront(), !wasInFront && c.isInFront);
    }
}

TEST_F(InputTest, LeavingTheFrontLiftsEveryPointer)
{
    engine.input.QueuePointerDown({10, 10});
    engine.input.QueuePointerDown({100, 100}, 3);
    Frames(1);
    // No pointer is lifted by the test itself; the input must make both lifts when the focus goes.
    engine.input.HandleSdlEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    Frames(1);
    EXPECT_FALSE(engine.input.IsPointerHeld()) << "a lift while away is never reported";
    // One for the mouse and one for pointer 3.
    EXPECT_EQ(engine.input.PointerEvents().size(), 2u) << "the UI hears both lifts";
}

// The player's sound setting may hold the audio paused already; coming back must not undo it.
TEST_F(InputTest, AllAudioIsHeldWhileAwayAndTheSoundSettingStaysAsItWas)
{
    // Both settings are tried because a suspension that shared the pause flag would pass with the
    // sound on, yet clear the player's pause on return with it off.
    for (const bool isSoundOff : {false, true}) {
        SCOPED_TRACE(isSoundOff ? "sound off" : "sound on");
        engine::AudioListener::SetPause(isSoundOff);
        engine.input.QueueInFront(false);
        Frames(1);
        EXPECT_TRUE(engine.audio.IsSuspended());
        engine.input.QueueInFront(true);
        Frames(1);
        EXPECT_FALSE(engine.audio.IsSuspended());
        EXPECT_EQ(engine::AudioListener::IsPaused(), isSoundOff);
    }
}

} // namespace
} // namespace enginetest
