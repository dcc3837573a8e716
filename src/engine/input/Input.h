#pragma once

#include "engine/input/Gamepads.h"

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

union SDL_Event;

namespace engine {

enum class Key
{
    NONE,
    ESCAPE,
    SPACE,
    RETURN,
    BACKSPACE,
    TAB,
    UP,
    DOWN,
    LEFT,
    RIGHT,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    NUM0,
    NUM1,
    NUM2,
    NUM3,
    NUM4,
    NUM5,
    NUM6,
    NUM7,
    NUM8,
    NUM9,
    LEFT_SHIFT,
    LEFT_CTRL,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12
};

// One pointer's event. Every pointer has its own id: the mouse is MOUSE, each finger on a touch
// screen gets the lowest free id from FIRST_FINGER while it touches; scripts and bots pick ids of
// their own above those.
struct PointerEvent
{
    static constexpr int MOUSE = 0;
    static constexpr int FIRST_FINGER = 1;

    enum class Type
    {
        DOWN,
        UP,
        MOVE
    };
    Type type;
    glm::vec2 position; // screen pixels, origin at the top left
    int pointer = MOUSE;
};

// What the player does this frame: the pointers (mouse and fingers), keys and game controllers.
// Events come from SDL or from a script and take effect at the start of the next frame, in the order
// they came.
class Input
{
public:
    void QueuePointerDown(glm::vec2 screenPosition, int pointer = PointerEvent::MOUSE);
    void QueuePointerUp(glm::vec2 screenPosition, int pointer = PointerEvent::MOUSE);
    void QueuePointerMove(glm::vec2 screenPosition, int pointer = PointerEvent::MOUSE);
    // Lifts a pointer where it was last put, queued or not.
    void QueuePointerUp(int pointer = PointerEvent::MOUSE);
    void QueueKeyDown(Key key);
    void QueueKeyUp(Key key);
    void QueuePadButton(int pad, PadButton button, bool isDown);
    void QueuePadAxis(int pad, PadAxis axis, float value);
    // A controller that went away: its buttons are let go and its axes go back to rest.
    void QueuePadRemoved(int pad);
    // The game comes to the front or leaves it (see IsInFront).
    void QueueInFront(bool isInFront);
    // Turns SDL's mouse, finger, key and controller events into queued input; opens and closes
    // controllers as they come and go. Other events are left to the caller.
    void HandleSdlEvent(const SDL_Event& event);

    void BeginFrame();

    // True while any pointer is down: the mouse button or a finger on the screen.
    bool IsPointerHeld() const { return !heldPointers.empty(); }
    bool IsPointerHeld(int pointer) const { return heldPointers.count(pointer) > 0; }
    int HeldPointerCount() const { return static_cast<int>(heldPointers.size()); }
    // Where the latest pointer event of this frame or before happened.
    glm::vec2 PointerPosition() const { return pointerPosition; }
    const std::vector<PointerEvent>& PointerEvents() const { return framePointerEvents; }
    bool IsKeyHeld(Key key) const { return heldKeys.count(key) > 0; }
    bool IsKeyPressed(Key key) const { return pressedKeys.count(key) > 0; }
    bool IsKeyReleased(Key key) const { return releasedKeys.count(key) > 0; }
    // Controllers together: a button counts when it is down on any of them, an axis reads the one
    // moved furthest from rest.
    bool IsPadButtonHeld(PadButton button) const;
    bool IsPadButtonPressed(PadButton button) const { return padPressed[Index(button)]; }
    bool IsPadButtonReleased(PadButton button) const { return padReleased[Index(button)]; }
    float PadAxisValue(PadAxis axis) const;
    // Whether any key or controller button went down this frame.
    bool IsAnyButtonPressed() const;
    int ConnectedPads() const { return gamepads.Count(); }
    // Whether the game is in front: its window has the keyboard focus and is not minimised, and on a
    // phone the app is in the foreground. Leaving the front lifts every pointer, since a finger or
    // button let go meanwhile is never reported.
    bool IsInFront() const { return isInFront; }
    bool HasLeftFront() const { return hasLeftFront; }     // in this frame
    bool HasCameToFront() const { return hasCameToFront; } // in this frame

    glm::vec2 ScreenSize() const { return screenSize; }
    void SetScreenSize(glm::vec2 size) { screenSize = size; }

    // The game's entry points to the running engine's input.
    static bool GetMouseButton(int button); // button 0: any pointer, mouse or finger, is down
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    static bool GetPadButton(PadButton button);
    static bool GetPadButtonDown(PadButton button);
    static float GetPadAxis(PadAxis axis);

private:
    struct Queued
    {
        enum class Kind
        {
            POINTER,
            KEY,
            PAD_BUTTON,
            PAD_AXIS,
            PAD_REMOVED,
            IN_FRONT
        };
        Kind kind;
        bool isDown = false;
        Key key = Key::NONE;
        PointerEvent pointer{};
        int pad = 0;
        int control = 0; // PadButton or PadAxis
        float value = 0.0f;
    };
    struct PadState
    {
        std::array<bool, PAD_BUTTON_COUNT> held{};
        std::array<float, PAD_AXIS_COUNT> axes{};
    };
    static std::size_t Index(PadButton button) { return static_cast<std::size_t>(button); }
    void ApplyPointer(const PointerEvent& event);
    void ApplyKey(const Queued& event);
    void ApplyPad(const Queued& event);
    void HandleSdlFinger(const SDL_Event& event);
    void HandleSdlPad(const SDL_Event& event);
    void HandleSdlWindow(const SDL_Event& event);
    void ApplyInFront(bool front);
    void QueuePadState(int pad);

    std::vector<Queued> queue;
    std::vector<PointerEvent> framePointerEvents;
    std::set<Key> heldKeys, pressedKeys, releasedKeys;
    std::map<int, glm::vec2> heldPointers;    // by pointer id, where each is down
    std::map<int, glm::vec2> queuedPositions; // of the latest event queued for each pointer
    std::map<std::pair<std::int64_t, std::int64_t>, int> fingers; // SDL's touch and finger ids: pointer id
    std::map<int, PadState> pads;                                 // by SDL's instance id
    std::array<bool, PAD_BUTTON_COUNT> padPressed{}, padReleased{};
    GamepadSet gamepads;
    glm::vec2 pointerPosition{0.0f};
    glm::vec2 screenSize{1280.0f, 720.0f};
    bool isInFront = true;
    bool hasLeftFront = false;
    bool hasCameToFront = false;
    // What SDL last said, each of which keeps the game out of the front.
    bool hasLostFocus = false;
    bool isMinimised = false;
    bool isInBackground = false;
};

} // namespace engine
