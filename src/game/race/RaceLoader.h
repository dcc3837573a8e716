#pragma once

#include "engine/scene/Component.h"

// Sits in every race scene and, when it is created, brings in the race itself: an active copy of the
// template "Misc/Race" (the race controller, the HUD and its panels, the chase camera).
class RaceLoader : public engine::ComponentOf<RaceLoader>
{
public:
    static constexpr const char* RACE_TEMPLATE = "Misc/Race";

    void Awake() override;
};
