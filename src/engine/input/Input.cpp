/*
 * Turns SDL events into per-frame input state in two stages. The Queue methods append events and
 * note the latest pointer position; BeginFrame then replays the queue in order of arrival to
 * update what is held and to collect the frame's key changes and pointer events. The static
 * getters read that result from the current engine, so their answers change when BeginFrame runs,
 * not when an event arrives.
 */
#include "engine/input/Input.h"

#include "engine/core/Engine.h"

#include <SDL.h>

#include <map>

namespace engine {

void Input::QueuePointerDown(glm::vec2 p)
{
    queuedPosition = p;
    queue.push_back({false, true, Key::NONE, {PointerEvent::Type::DOWN, p}});
}

void Input::QueuePointerUp(glm::vec2 p)
{
    queuedPosition = p;
    queue.push_back({false, false, Key::NONE, {PointerEvent::Type::UP, p}});
}

void Input::QueuePointerMove(glm::vec2 p)
{
    queuedPosition = p;
    queue.push_back({false, false, Key::NONE, {PointerEvent::Type::MOVE, p}});
}
void Input::QueueKeyDown(Key key)
{
    queue.push_back({true, true, key, {}});
}
void Input::QueueKeyUp(Key key)
{
    queue.push_back({true, false, key, {}});
}

void Input::BeginFrame()
{
    // These collections cover one frame, while heldKeys and isPointerHeld carry over to the next.
    framePointerEvents.clear();
    pressedKeys.clear();
    releasedKeys.clear();
    for (const Queued& event : queue) {
        if (event.isKey) {
            // insert and erase report whether the set changed, so a repeated down or a stray up
            // counts as no change. A key that goes down and up within one frame ends in both
            // pressedKeys and releasedKeys, but not held.
            if (event.isDown && heldKeys.insert(event.key).second) {
                pressedKeys.insert(event.key);
            } else if (!event.isDown && heldKeys.erase(event.key) > 0) {
                releasedKeys.insert(event.key);
            }
            continue;
        }
        // Taken before the checks below, so even a press or release that is dropped moves the
        // pointer.
        pointerPosition = event.pointer.position;
        if (event.pointer.type == PointerEvent::Type::DOWN) {
            if (isPointerHeld) {
                continue; // a second finger is not the primary pointer
            }
            isPointerHeld = true;
        } else if (event.pointer.type == PointerEvent::Type::UP) {
            // A release without a press is dropped, so presses and releases passed on alternate.
            if (!isPointerHeld) {
                continue;
            }
            isPointerHeld = false;
        }
        framePointerEvents.push_back(event.pointer);
    }
    queue.clear();
}

namespace {
Key FromSdl(SDL_Keycode code)
{
    static const std::map<SDL_Keycode, Key> keys = {
        {SDLK_ESCAPE, Key::ESCAPE},       {SDLK_SPACE, Key::SPACE},    {SDLK_RETURN, Key::RETURN},
        {SDLK_BACKSPACE, Key::BACKSPACE}, {SDLK_TAB, Key::TAB},        {SDLK_UP, Key::UP},
        {SDLK_DOWN, Key::DOWN},           {SDLK_LEFT, Key::LEFT},      {SDLK_RIGHT, Key::RIGHT},
        {SDLK_LSHIFT, Key::LEFT_SHIFT},   {SDLK_LCTRL, Key::LEFT_CTRL}};
    // SDL's letter codes run consecutively, so the offset carries over: SDLK_c is 2 past SDLK_a
    // and gives the value 2 past Key::A. This needs the letters in Key, and likewise the digits,
    // to be consecutive and in the same order.
    if (code >= SDLK_a && code <= SDLK_z) {
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    }
    if (code >= SDLK_0 && code <= SDLK_9) {
        return static_cast<Key>(static_cast<int>(Key::NUM0) + (code - SDLK_0));
    }
    auto found = keys.find(code);
    return found == keys.end() ? Key::NONE : found->second;
}
} // namespace

void Input::HandleSdlEvent(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) {
            QueuePointerDown({float(event.button.x), float(event.button.y)});
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            QueuePointerUp({float(event.button.x), float(event.button.y)});
        }
        break;
    case SDL_MOUSEMOTION:
        QueuePointerMove({float(event.motion.x), float(event.motion.y)});
        break;
    case SDL_KEYDOWN:
        // SDL sends further key-down events while a key is held; those are left out of the queue.
        if (!event.key.repeat) {
            QueueKeyDown(FromSdl(event.key.keysym.sym));
        }
        break;
    case SDL_KEYUP:
        QueueKeyUp(FromSdl(event.key.keysym.sym));
        break;
    default:
        break;
    }
}

bool Input::GetMouseButton(int button)
{
    // Buttons other than 0 read as not held, since HandleSdlEvent queues the left button alone.
    return button == 0 && Engine::Current().input.isPointerHeld;
}
bool Input::GetKey(Key key)
{
    return Engine::Current().input.IsKeyHeld(key);
}
bool Input::GetKeyDown(Key key)
{
    return Engine::Current().input.IsKeyPressed(key);
}
bool Input::GetKeyUp(Key key)
{
    return Engine::Current().input.IsKeyReleased(key);
}

} // namespace engine
