#pragma once

#include "engine/scene/Component.h"

// The player's keys and game controller as the race reads them (race_ui's RaceBindings on "RaceUI"
// carries them): they drive through the race's own operations, and the race asks them only to read
// the devices now and whether they hold a pedal.
class PlayerControls : public engine::Component
{
public:
    // Reads the devices and runs their operations, once a frame.
    virtual void Poll() = 0;
    // True while a pedal key or trigger holds a pedal, as a finger on the screen does.
    virtual bool IsPedalHeld() const = 0;
};
