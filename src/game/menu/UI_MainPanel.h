#pragma once

#include "engine/scene/Component.h"

#include <string>

class GI_Garage;
class UI_SettingsPanel;

namespace engine {
class Text;
}

// The main panel ("PANEL_MAIN"): shows the profile's current car in the garage, under the moving
// camera, every time it becomes active, with how far the player has come on the ladder. Its buttons
// open the settings and, on a desktop, quit the game.
class UI_MainPanel : public engine::ComponentOf<UI_MainPanel>
{
public:
    engine::Weak<GI_Garage> GIGarage;
    engine::Weak<engine::Text> textProgress;
    engine::Weak<UI_SettingsPanel> settingsPanel;

    void OnEnable() override;

    void ButtonSettings();
    void ButtonQuit();
    // "已赢关卡 3/50   最远 关卡 4", in the player's language.
    static std::string ProgressText();
};
