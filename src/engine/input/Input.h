#pragma once

#include <glm/glm.hpp>

#include <set>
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
    LEFT_CTRL
};

struct PointerEvent
{
    enum class Type
    {
        DOWN,
        UP,
        MOVE
    };
    Type type;
    glm::vec2 position; // screen pixels, origin at the top left
};

// What the player does this frame: the primary pointer (mouse or first finger) and keys. Events come
// from SDL or from a script and take effect at the start of the next frame.
class Input
{
public:
    void QueuePointerDown(glm::vec2 screenPosition);
    void QueuePointerUp(glm::vec2 screenPosition);
    void QueuePointerMove(glm::vec2 screenPosition);
    // Lifts the pointer where it was last put, queued or not.
    void QueuePointerUp() { QueuePointerUp(queuedPosition); }
    void QueueKeyDown(Key key);
    void QueueKeyUp(Key key);
    void HandleSdlEvent(const SDL_Event& event);

    void BeginFrame();

    bool IsPointerHeld() const { return isPointerHeld; }
    glm::vec2 PointerPosition() const { return pointerPosition; }
    const std::vector<PointerEvent>& PointerEvents() const { return framePointerEvents; }
    bool IsKeyHeld(Key key) const { return heldKeys.count(key) > 0; }
    bool IsKeyPressed(Key key) const { return pressedKeys.count(key) > 0; }
    bool IsKeyReleased(Key key) const { return releasedKeys.count(key) > 0; }

    glm::vec2 ScreenSize() const { return screenSize; }
    void SetScreenSize(glm::vec2 size) { screenSize = size; }

    // The game's entry points to the running engine's input.
    static bool GetMouseButton(int button); // only the primary pointer, button 0
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);

private:
    struct Queued
    {
        bool isKey;
        bool isDown;
        Key key;
        PointerEvent pointer;
    };
    std::vector<Queued> queue;
    std::vector<PointerEvent> framePointerEvents;
    std::set<Key> heldKeys, pressedKeys, releasedKeys;
    bool isPointerHeld = false;
    glm::vec2 pointerPosition{0.0f};
    glm::vec2 queuedPosition{0.0f}; // of the latest pointer event queued
    glm::vec2 screenSize{1280.0f, 720.0f};
};

} // namespace engine
