#pragma once

#include "engine/scene/Component.h"

// Sits in every race scene and, when it is created, brings in the race itself: an active copy of the
// template "Misc/Race" (the race controller, the HUD and its panels, the chase camera).
class RaceLoader : public engine::ComponentOf<RaceLoader>
{
public:
    static constexpr const char* RACE_TEMPLATE = "Misc/Race";

    // Set by the scene when its track was refused: that refusal's error line is the cause, and the race
    // does not set up without naming the track's objects that are missing in its wake.
    bool isTrackRefused = false;

    void Awake() override;
};
