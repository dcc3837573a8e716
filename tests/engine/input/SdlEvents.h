#pragma once

#include "engine/input/Input.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace enginetest {

// SDL's own event queue, with no window: events pushed into it come back out of SDL_PollEvent as a
// back end would read them, and go to an engine's input.
class SdlEvents
{
public:
    explicit SdlEvents(Uint32 subsystems = SDL_INIT_EVENTS) : subsystems(subsystems)
    {
        isReady = SDL_InitSubSystem(subsystems) == 0;
        EXPECT_TRUE(isReady) << SDL_GetError();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    ~SdlEvents()
    {
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        SDL_QuitSubSystem(subsystems);
    }
    SdlEvents(const SdlEvents&) = delete;
    SdlEvents& operator=(const SdlEvents&) = delete;

    bool IsReady() const { return isReady; }

    // A finger of the first touch device, at a share of the screen (0 to 1 each way).
    void Finger(Uint32 type, SDL_FingerID finger, float x, float y)
    {
        SDL_Event event{};
        event.type = type;
        event.tfinger.touchId = 1;
        event.tfinger.fingerId = finger;
        event.tfinger.x = x;
        event.tfinger.y = y;
        event.tfinger.pressure = 1.0f;
        SDL_PushEvent(&event);
    }
    // A finger touching where a screen pixel is.
    void FingerAt(Uint32 type, SDL_FingerID finger, glm::vec2 pixel, glm::vec2 screen)
    {
        Finger(type, finger, pixel.x / screen.x, pixel.y / screen.y);
    }
    void Push(SDL_Event event) { SDL_PushEvent(&event); }

    // Reads every waiting event into the input; returns how many there were.
    int Pump(engine::Input& input)
    {
        SDL_PumpEvents();
        int count = 0;
        for (SDL_Event event; SDL_PollEvent(&event); ++count) {
            input.HandleSdlEvent(event);
        }
        return count;
    }

private:
    Uint32 subsystems;
    bool isReady = false;
};

// A game controller made by SDL itself, with every button and axis of SDL's controller layout. Needs
// the game controller subsystem.
class VirtualPad
{
public:
    VirtualPad()
    {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
        desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
        desc.name = "Test pad";
        deviceIndex = SDL_JoystickAttachVirtualEx(&desc);
        joystick = deviceIndex >= 0 ? SDL_JoystickOpen(deviceIndex) : nullptr;
        // A virtual trigger spans the whole axis: its lowest value is let go.
        Set(SDL_CONTROLLER_AXIS_TRIGGERLEFT, TRIGGER_LET_GO);
        Set(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, TRIGGER_LET_GO);
    }
    ~VirtualPad() { Detach(); }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    static constexpr Sint16 TRIGGER_LET_GO = -32768;
    static constexpr Sint16 TRIGGER_HALF = 0;
    static constexpr Sint16 TRIGGER_FULL = 32767;

    bool IsAttached() const { return joystick != nullptr; }
    void Set(SDL_GameControllerAxis axis, Sint16 value)
    {
        if (joystick) {
            SDL_JoystickSetVirtualAxis(joystick, axis, value);
        }
    }
    void Press(SDL_GameControllerButton button, bool isDown)
    {
        SDL_JoystickSetVirtualButton(joystick, button, isDown ? 1 : 0);
    }
    void Detach()
    {
        if (joystick) {
            SDL_JoystickClose(joystick);
            SDL_JoystickDetachVirtual(deviceIndex);
            joystick = nullptr;
        }
    }

private:
    int deviceIndex = -1;
    SDL_Joystick* joystick = nullptr;
};

} // namespace enginetest
