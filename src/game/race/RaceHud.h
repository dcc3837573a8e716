#pragma once

#include "engine/scene/Component.h"

#include <string>

// What the race asks of the screen that shows it: the HUD on "RaceUI" (race_ui's RaceUI) carries it,
// so the race runs without seeing the HUD's own header.
class RaceHud : public engine::Component
{
public:
    // A nitro burst runs: the race pushes the player's car while it is set.
    virtual bool IsNitroOn() const = 0;
    virtual void ShowWonPanel() = 0;
    virtual void ShowLostPanel() = 0;
    // The gap to the record race's ghost at the waypoint just taken: "+1.2 s" behind it, "−0.4 s" ahead.
    virtual void ShowGhostGap(const std::string& text, bool isBehind) = 0;
};
