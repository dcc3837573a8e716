/*
 * Feeds key and pointer events into engine.input and checks what a game sees on the following
 * frame. Events are queued first, either directly or by translating an SDL event, and take effect
 * when Frames(1) runs. Pressed and released hold for a single frame, while held lasts from the
 * press to the release.
 */
#include "engine/EngineHarness.h"

#include <SDL.h>

namespace enginetest {
namespace {

using InputTest = EngineTest;

// Fills in just the fields these tests need: the kind of event, the key, and the flag SDL sets on
// repeats of a key that stays down.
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
    // A frame without new events must clear the released state, or one release would be seen
    // twice.
    Frames(1);
    EXPECT_FALSE(Input::GetKeyUp(Key::SPACE));

    // Down and up arrive before the same frame. Comparing only the final key state with the
    // previous one would show no change, so both edges have to be noted as the events come in.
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
    // SDL numbers its left button 1, while the game asks for button 0.
    EXPECT_TRUE(engine::Input::GetMouseButton(0));
    EXPECT_EQ(engine.input.PointerPosition(), glm::vec2(30, 40));

    // The key was never released, so W stays held, but the repeat must not count as a new press.
    engine.input.HandleSdlEvent(KeyEvent(SDL_KEYDOWN, SDLK_w, true)); // key repeat
    Frames(1);
    EXPECT_FALSE(engine.input.IsKeyPressed(Key::W));
    EXPECT_TRUE(engine.input.IsKeyHeld(Key::W));
}

TEST_F(InputTest, SecondFingerIsNotThePrimaryPointer)
{
    engine.input.QueuePointerDown({10, 10});
    engine.input.QueuePointerDown({500, 500});
    engine.input.QueuePointerUp({10, 10});
    Frames(1);
    // Three events were queued and two come through: the second down arrives while the pointer is
    // already held and adds nothing. The up then ends the first press.
    EXPECT_EQ(engine.input.PointerEvents().size(), 2u);
    EXPECT_FALSE(engine.input.IsPointerHeld());
}

} // namespace
} // namespace enginetest
