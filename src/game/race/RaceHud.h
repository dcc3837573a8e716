#pragma once

#include "engine/scene/Component.h"

// What the race asks of the screen that shows it: the HUD on "RaceUI" (race_ui's RaceUI) carries it,
// so the race runs without seeing the HUD's own header.
class RaceHud : public engine::Component
{
public:
    // A nitro burst runs: the race pushes the player's car while it is set.
    virtual bool IsNitroOn() const = 0;
    virtual void ShowWonPanel() = 0;
    virtual void ShowLostPanel() = 0;
};
