#pragma once

#include "engine/scene/Component.h"

// The pause panel's own component: the race stands still while the panel is shown, and its buttons
// resume, restart or go home. It reaches the race controller on the object "RaceManager".
class UI_PausePanel : public engine::ComponentOf<UI_PausePanel>
{
public:
    void OnEnable() override; // freezes the time scale

    void ButtonResume();
    void ButtonRestart();
    void ButtonHome();
    // Opens the settings panel over the pause panel; the race stays paused.
    void ButtonSettings();
};
