/*
 * Turns SDL events into input state that the game polls frame by frame. HandleSdlEvent and its
 * helpers translate an event and append the result to one queue; BeginFrame then clears the last
 * frame's changes and applies the queue in order of arrival. What is held carries over between
 * frames, while presses, releases and pointer events belong to a single frame. Finger ids and the
 * window flags are updated as the SDL events come in, ahead of the queue. The static getters ask
 * the Input of the current engine.
 */
#include "engine/input/Input.h"

#include "engine/core/EngineCore.h"
#include "engine/input/Input.h"
#include "engine/platform/SdlLibrary.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

void Input::QueuePointerDown(glm::vec2 p, int pointer)
{
    // Runs ahead of the applied state: this is where the pointer was in its latest queued event,
    // which a lift without a position needs.
    queuedPositions[pointer] = p;
    queue.push_back({Queued::Kind::POINTER, true, Key::NONE, {PointerEvent::Type::DOWN, p, pointer}});
}

void Input::QueuePointerUp(glm::vec2 p, int pointer)
{
    queuedPositions[pointer] = p;
    queue.push_back({Queued::Kind::POINTER, false, Key::NONE, {PointerEvent::Type::UP, p, pointer}});
}

void Input::QueuePointerMove(glm::vec2 p, int pointer)
{
    queuedPositions[pointer] = p;
    queue.push_back({Queued::Kind::POINTER, false, Key::NONE, {PointerEvent::Type::MOVE, p, pointer}});
}

void Input::QueuePointerUp(int pointer)
{
    auto found = queuedPositions.find(pointer);
    // A down at (10, 10), a move to (40, 10) and this lift, all queued in one frame, lift at (40,
    // 10), although pointerPosition has not moved yet. A pointer with no queued position is lifted
    // at the last applied one.
    QueuePointerUp(found == queuedPositions.end() ? pointerPosition : found->second, pointer);
}

void Input::QueueKeyDown(Key key)
{
    queue.push_back({Queued::Kind::KEY, true, key});
}

void Input::QueueKeyUp(Key key)
{
    queue.push_back({Queued::Kind::KEY, false, key});
}

void Input::QueuePadButton(int pad, PadButton button, bool isDown)
{
    Queued event{Queued::Kind::PAD_BUTTON, isDown};
    event.pad = pad;
    event.control = static_cast<int>(button);
    queue.push_back(event);
}

void Input::QueuePadAxis(int pad, PadAxis axis, float value)
{
    Queued event{Queued::Kind::PAD_AXIS};
    event.pad = pad;
    event.control = static_cast<int>(axis);
    event.value = value;
    queue.push_back(event);
}

void Input::QueuePadRemoved(int pad)
{
    Queued event{Queued::Kind::PAD_REMOVED};
    event.pad = pad;
    queue.push_back(event);
}

void Input::QueueInFront(bool front)
{
    // The isDown field carries the front flag for this kind; BeginFrame hands it to ApplyInFront.
    Queued event{Queued::Kind::IN_FRONT, front};
    queue.push_back(event);
}

// Must run before the frame's input is read. A key that goes down and up between two calls ends in
// both pressedKeys and releasedKeys though it is no longer held, so a quick tap is not lost.
void Input::BeginFrame()
{
    hasLeftFront = false;
    hasCameToFront = false;
    framePointerEvents.clear();
    pressedKeys.clear();
    releasedKeys.clear();
    padPressed.fill(false);
    padReleased.fill(false);
    for (const Queued& event : queue) {
        switch (event.kind) {
        case Queued::Kind::POINTER:
            ApplyPointer(event.pointer);
            break;
        case Queued::Kind::KEY:
            ApplyKey(event);
            break;
        case Queued::Kind::IN_FRONT:
            ApplyInFront(event.isDown);
            break;
        default:
            // The three controller kinds share ApplyPad, which tells them apart itself.
            ApplyPad(event);
            break;
        }
    }
    queue.clear();
}

// Each pointer goes down and up by itself; a second down of a pointer that is down, or a lift of one
// that is up, is no event.
void Input::ApplyPointer(const PointerEvent& event)
{
    const bool isHeld = heldPointers.count(event.pointer) > 0;
    switch (event.type) {
    case PointerEvent::Type::DOWN:
        if (isHeld) {
            return;
        }
        heldPointers[event.pointer] = event.position;
        break;
    case PointerEvent::Type::UP:
        if (!isHeld) {
            return;
        }
        heldPointers.erase(event.pointer);
        break;
    case PointerEvent::Type::MOVE:
        // A mouse also moves with no button down. Such a move still updates pointerPosition and is
        // passed on as an event, but storing it in heldPointers would make the pointer count as
        // held.
        if (isHeld) {
            heldPointers[event.pointer] = event.position;
        }
        break;
    }
    pointerPosition = event.position;
    framePointerEvents.push_back(event);
}

void Input::ApplyInFront(bool front)
{
    // One change of the window can queue the same answer several times, for instance minimised and
    // then focus lost; only the first one counts.
    if (front == isInFront) {
        return;
    }
    isInFront = front;
    // The flags add up over the frame: leaving the front and coming back between two BeginFrame
    // calls sets both, though isInFront ends as it began.
    hasLeftFront = hasLeftFront || !front;
    hasCameToFront = hasCameToFront || front;
    if (!front) {
        // A copy, because ApplyPointer erases from heldPointers during the loop. The lifts are
        // applied directly and not queued, since BeginFrame is still walking the queue.
        const std::map<int, glm::vec2> lifted = heldPointers;
        for (const auto& [pointer, at] : lifted) {
            ApplyPointer({PointerEvent::Type::UP, at, pointer});
        }
        // A finger still on the glass has been lifted for the game, so its later motion and lift
        // find no entry in HandleSdlFinger and are dropped.
        fingers.clear();
    }
}

void Input::ApplyKey(const Queued& event)
{
    // The results of insert and erase tell whether the key really changed, so a second down of a
    // held key is no press and an up of a key that was not held is no release.
    if (event.isDown && heldKeys.insert(event.key).second) {
        pressedKeys.insert(event.key);
    } else if (!event.isDown && heldKeys.erase(event.key) > 0) {
        releasedKeys.insert(event.key);
    }
}

void Input::ApplyPad(const Queued& event)
{
    if (event.kind == Queued::Kind::PAD_REMOVED) {
        auto found = pads.find(event.pad);
        if (found == pads.end()) {
            return;
        }
        for (int b = 0; b < PAD_BUTTON_COUNT; ++b) {
            // A button held while the controller is unplugged counts as released, so its press
            // gets an end. The "or" keeps a release already noted in this frame, perhaps from
            // another controller.
            padReleased[b] = padReleased[b] || found->second.held[b];
        }
        pads.erase(found);
        return;
    }
    // The first event of a controller creates its entry; there is no separate event for a new one.
    PadState& pad = pads[event.pad];
    if (event.kind == Queued::Kind::PAD_AXIS) {
        pad.axes[event.control] = event.value;
        return;
    }
    bool& held = pad.held[event.control];
    // Changes are judged per controller but noted per button: A pressed on a second controller is
    // a new press even while the first one holds A.
    if (event.isDown && !held) {
        padPressed[event.control] = true;
    } else if (!event.isDown && held) {
        padReleased[event.control] = true;
    }
    held = event.isDown;
}

bool Input::IsPadButtonHeld(PadButton button) const
{
    return std::any_of(pads.begin(), pads.end(),
                       [&](const auto& pad) { return pad.second.held[Index(button)]; });
}

bool Input::IsAnyButtonPressed() const
{
    // Counts keys and controller buttons that went down in this frame; pointer presses and axes do
    // not count.
    return !pressedKeys.empty() || std::find(padPressed.begin(), padPressed.end(), true) != padPressed.end();
}

float Input::PadAxisValue(PadAxis axis) const
{
    float value = 0.0f;
    for (const auto& [id, pad] : pads) {
        const float v = pad.axes[static_cast<std::size_t>(axis)];
        // The value furthest from rest wins with its sign kept: -0.4 on one controller and 0.3 on
        // another give -0.4. On a tie the first one met stays, and with no controller the result
        // is 0.
        if (std::fabs(v) > std::fabs(value)) {
            value = v;
        }
    }
    return value;
}

namespace {

Key FromSdl(SDL_Keycode code)
{
    // Both Enter keys become RETURN, so the game sees them as one key.
    static const std::map<SDL_Keycode, Key> keys = {
        {SDLK_ESCAPE, Key::ESCAPE},   {SDLK_SPACE, Key::SPACE},         {SDLK_RETURN, Key::RETURN},
        {SDLK_KP_ENTER, Key::RETURN}, {SDLK_BACKSPACE, Key::BACKSPACE}, {SDLK_TAB, Key::TAB},
        {SDLK_UP, Key::UP},           {SDLK_DOWN, Key::DOWN},           {SDLK_LEFT, Key::LEFT},
        {SDLK_RIGHT, Key::RIGHT},     {SDLK_LSHIFT, Key::LEFT_SHIFT},   {SDLK_LCTRL, Key::LEFT_CTRL}};
    // SDL numbers letters by their lower-case character codes, so an offset is enough: SDLK_c is 2
    // past SDLK_a and becomes the key 2 past Key::A. This needs Key to list its letters in order
    // without gaps; the digits and F1 to F12 below need the same.
    if (code >= SDLK_a && code <= SDLK_z) {
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    }
    if (code >= SDLK_0 && code <= SDLK_9) {
        return static_cast<Key>(static_cast<int>(Key::NUM0) + (code - SDLK_0));
    }
    if (code >= SDLK_F1 && code <= SDLK_F12) {
        return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
    }
    auto found = keys.find(code);
    // A key without an entry is still queued, as NONE, so it too counts for IsAnyButtonPressed.
    return found == keys.end() ? Key::NONE : found->second;
}

// SDL's controller buttons in the order of PadButton; the others are not used.
constexpr SDL_GameControllerButton SDL_PAD_BUTTONS[PAD_BUTTON_COUNT] = {SDL_CONTROLLER_BUTTON_A,
                                                                        SDL_CONTROLLER_BUTTON_B,
                                                                        SDL_CONTROLLER_BUTTON_X,
                                                                        SDL_CONTROLLER_BUTTON_Y,
                                                                        SDL_CONTROLLER_BUTTON_BACK,
                                                                        SDL_CONTROLLER_BUTTON_START,
                                                                        SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
                                                                        SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
                                                                        SDL_CONTROLLER_BUTTON_DPAD_UP,
                                                                        SDL_CONTROLLER_BUTTON_DPAD_DOWN,
                                                                        SDL_CONTROLLER_BUTTON_DPAD_LEFT,
                                                                        SDL_CONTROLLER_BUTTON_DPAD_RIGHT};
// The order must match PadAxis, because an index into this table is cast straight to it, and the
// other way round in QueuePadState.
constexpr SDL_GameControllerAxis SDL_PAD_AXES[PAD_AXIS_COUNT] = {
    SDL_CONTROLLER_AXIS_LEFTX,  SDL_CONTROLLER_AXIS_LEFTY,       SDL_CONTROLLER_AXIS_RIGHTX,
    SDL_CONTROLLER_AXIS_RIGHTY, SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_CONTROLLER_AXIS_TRIGGERRIGHT};

// Finds the engine's number for an SDL button or axis, or -1 for one the table leaves out, whose
// event the callers then drop. The numbers differ: SDL's START is 6, as the guide button comes
// before it, but its place in the table is 5.
template <class T, std::size_t N> int IndexOf(const T (&table)[N], int sdlValue)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (static_cast<int>(table[i]) == sdlValue) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace

void Input::HandleSdlEvent(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // SDL also sends a finger's touch as the mouse; the finger events carry it already.
        if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
            const glm::vec2 at(float(event.button.x), float(event.button.y));
            event.type == SDL_MOUSEBUTTONDOWN ? QueuePointerDown(at) : QueuePointerUp(at);
        }
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            QueuePointerMove({float(event.motion.x), float(event.motion.y)});
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
        HandleSdlFinger(event);
        break;
    case SDL_KEYDOWN:
        // Only the first down of a held key is queued, not the repeats the system sends while it
        // stays down.
        if (!event.key.repeat) {
            QueueKeyDown(FromSdl(event.key.keysym.sym));
        }
        break;
    case SDL_KEYUP:
        QueueKeyUp(FromSdl(event.key.keysym.sym));
        break;
    case SDL_WINDOWEVENT:
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
    case SDL_APP_WILLENTERFOREGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
        HandleSdlWindow(event);
        break;
    default:
        HandleSdlPad(event);
        break;
    }
}

// A finger's position comes as a share of the window; each finger keeps the pointer id it got when it
// touched until it lifts.
void Input::HandleSdlFinger(const SDL_Event& event)
{
    const SDL_TouchFingerEvent& touch = event.tfinger;
    if (touch.touchId == SDL_MOUSE_TOUCHID) {
        return; // the mouse, sent again as a finger
    }
    const auto key = std::make_pair(std::int64_t(touch.touchId), std::int64_t(touch.fingerId));
    // On a screen of 1280 by 720, a touch at (0.5, 0.25) lands on (640, 180).
    const glm::vec2 at(touch.x * screenSize.x, touch.y * screenSize.y);
    auto found = fingers.find(key);
    if (event.type == SDL_FINGERDOWN) {
        if (found != fingers.end()) {
            return;
        }
        // Takes the lowest id no finger has. With two fingers down, lifting the first frees
        // FIRST_FINGER for the next touch, while the second keeps FIRST_FINGER + 1.
        int pointer = PointerEvent::FIRST_FINGER;
        while (
            std::any_of(fingers.begin(), fingers.end(), [&](const auto& f) { return f.second == pointer; })) {
            ++pointer;
        }
        fingers[key] = pointer;
        QueuePointerDown(at, pointer);
        return;
    }
    if (found == fingers.end()) {
        return;
    }
    if (event.type == SDL_FINGERMOTION) {
        QueuePointerMove(at, found->second);
        return;
    }
    QueuePointerUp(at, found->second);
    // The id is free for a new touch at once, even before the next BeginFrame: the lift is already
    // in the queue ahead of that touch's down.
    fingers.erase(found);
}

// Losing the focus, being minimised or hidden, and a phone app going to the background each keep
// the game out of the front until SDL says the opposite.
void Input::HandleSdlWindow(const SDL_Event& event)
{
    if (event.type == SDL_WINDOWEVENT) {
        switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            hasLostFocus = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            hasLostFocus = false;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            isMinimised = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            isMinimised = false;
            break;
        default:
            // Other window events, such as a move or a resize, say nothing about the front, so
            // nothing is queued.
            return;
        }
    } else {
        // Only the four app events get here. The "will" and "did" events of a change give the same
        // answer, and ApplyInFront ignores the repeat.
        isInBackground =
            event.type == SDL_APP_WILLENTERBACKGROUND || event.type == SDL_APP_DIDENTERBACKGROUND;
    }
    // All three reasons must be gone. A window that was minimised and lost the focus is not in
    // front after RESTORED alone, only once FOCUS_GAINED has come too.
    QueueInFront(!hasLostFocus && !isMinimised && !isInBackground);
}

namespace {
// SDL's axes run from -32768 to 32767, so the lowest value divides to just below -1; the clamps
// where this is used bring it back to -1.
constexpr float STICK_RANGE = 32767.0f;
}

// A controller sends only changes: what it holds as it is opened (a trigger already pulled) is read.
void Input::QueuePadState(int pad)
{
    // A failed Connect passes -1 here, and then nothing is queued.
    const SdlLibrary* sdl = pad >= 0 ? SdlLibrary::InUse() : nullptr;
    SDL_GameController* controller = sdl ? sdl->GameControllerFromInstanceID(pad) : nullptr;
    if (!controller) {
        return;
    }
    for (int a = 0; a < PAD_AXIS_COUNT; ++a) {
        const float value = float(sdl->GameControllerGetAxis(controller, SDL_PAD_AXES[a])) / STICK_RANGE;
        QueuePadAxis(pad, static_cast<PadAxis>(a), std::clamp(value, -1.0f, 1.0f));
    }
    for (int b = 0; b < PAD_BUTTON_COUNT; ++b) {
        // Only buttons that are down are queued. If the controller was open already, a button
        // known to be held makes no second press, as ApplyPad compares it with the held state.
        if (sdl->GameControllerGetButton(controller, SDL_PAD_BUTTONS[b])) {
            QueuePadButton(pad, static_cast<PadButton>(b), true);
        }
    }
}

void Input::HandleSdlPad(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
        // In this event "which" is a device index, while in the other controller events it is the
        // instance id; Connect turns the one into the other.
        QueuePadState(gamepads.Connect(event.cdevice.which));
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        // A controller that was never opened has no state to drop, so its removal is not queued.
        if (gamepads.Disconnect(event.cdevice.which)) {
            QueuePadRemoved(event.cdevice.which);
        }
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (const int button = IndexOf(SDL_PAD_BUTTONS, event.cbutton.button); button >= 0) {
            QueuePadButton(event.cbutton.which, static_cast<PadButton>(button),
                           event.type == SDL_CONTROLLERBUTTONDOWN);
        }
        break;
    case SDL_CONTROLLERAXISMOTION:
        if (const int axis = IndexOf(SDL_PAD_AXES, event.caxis.axis); axis >= 0) {
            QueuePadAxis(event.caxis.which, static_cast<PadAxis>(axis),
                         std::clamp(float(event.caxis.value) / STICK_RANGE, -1.0f, 1.0f));
        }
        break;
    default:
        break;
    }
}

bool Input::GetMouseButton(int button)
{
    // Button 0 is the pointer, and any other number gives false, as HandleSdlEvent queues only the
    // left button.
    return button == 0 && EngineCore::Current().Part<Input>().IsPointerHeld();
}
bool Input::GetKey(Key key)
{
    return EngineCore::Current().Part<Input>().IsKeyHeld(key);
}
bool Input::GetKeyDown(Key key)
{
    return EngineCore::Current().Part<Input>().IsKeyPressed(key);
}
bool Input::GetKeyUp(Key key)
{
    return EngineCore::Current().Part<Input>().IsKeyReleased(key);
}
bool Input::GetPadButton(PadButton button)
{
    return EngineCore::Current().Part<Input>().IsPadButtonHeld(button);
}
bool Input::GetPadButtonDown(PadButton button)
{
    return EngineCore::Current().Part<Input>().IsPadButtonPressed(button);
}
// No dead zone is applied on the way here, so a stick at rest may give a small value other than 0.
float Input::GetPadAxis(PadAxis axis)
{
    return EngineCore::Current().Part<Input>().PadAxisValue(axis);
}

} // namespace engine
