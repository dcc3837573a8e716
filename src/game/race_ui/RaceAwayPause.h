#pragma once

#include "engine/scene/Component.h"

// Pauses a running race when the game leaves the front (its window loses the focus or is minimised,
// or the phone sends the app to the background): it opens the pause panel as the pause button does,
// and the panel stays open when the game comes back, until the player resumes. A race whose pause or
// end panel is already open is left as it is. It sits on the object "RaceUI" beside the HUD.
class RaceAwayPause : public engine::ComponentOf<RaceAwayPause>
{
public:
    void Update() override;
};
