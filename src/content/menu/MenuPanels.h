#pragma once

#include "engine/scene/GameObject.h"

class GI_Garage;
class UI_AvatarSelection;
class UI_BottomBar;
class UI_CarSelection;
class UI_LevelSelection;
class UI_MainPanel;
class UI_TopBar;

namespace content::menu {

// The panels of the menu canvas, each a direct child of "Canvas" named after its PANELNAME member.
struct MenuPanels
{
    UI_MainPanel* main = nullptr;
    UI_CarSelection* cars = nullptr;
    UI_LevelSelection* levels = nullptr;
    UI_AvatarSelection* avatars = nullptr;
    UI_BottomBar* bottom = nullptr;
    UI_TopBar* top = nullptr;
};

UI_MainPanel& BuildMainPanel(engine::GameObject& canvas, GI_Garage& garage);
UI_CarSelection& BuildCarSelectionPanel(engine::GameObject& canvas, GI_Garage& garage);
UI_LevelSelection& BuildLevelSelectionPanel(engine::GameObject& canvas);
UI_AvatarSelection& BuildAvatarSelectionPanel(engine::GameObject& canvas);
UI_BottomBar& BuildBottomBar(engine::GameObject& canvas);
UI_TopBar& BuildTopBar(engine::GameObject& canvas);
// The menu's notice, under the top bar (UI_Notice::OBJECT).
void BuildNotice(engine::GameObject& canvas);
// The controls that join panels: Buy runs the car purchase, the avatar button opens the popup.
void WirePanels(const MenuPanels& panels);

} // namespace content::menu
