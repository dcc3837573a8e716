#pragma once

#include "engine/scene/Component.h"

class GI_Garage;

// The main panel ("PANEL_MAIN"): shows the profile's current car in the garage, under the moving
// camera, every time it becomes active.
class UI_MainPanel : public engine::ComponentOf<UI_MainPanel>
{
public:
    engine::Weak<GI_Garage> GIGarage;

    void OnEnable() override;
};
