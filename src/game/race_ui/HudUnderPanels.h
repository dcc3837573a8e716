#pragma once

#include "engine/scene/Component.h"

// While a panel is open over the race (pause, won, lost, settings), the HUD under it is hidden, so
// that the panel reads whole and no half-covered readout shows around its edges; it shows again as
// the last panel closes. Presentation only: the HUD's objects, texts and routines run on. It sits on
// the object "RaceUI" beside the HUD component.
class HudUnderPanels : public engine::ComponentOf<HudUnderPanels>
{
public:
    void LateUpdate() override;
};
