#pragma once

#include "engine/scene/GameObject.h"

class UI_SettingsPanel;

namespace content::ui {

// The settings panel as a child of parent (the menu's canvas, the race's UI), inactive until it is
// opened: a full-screen dim that shields what is under it, and a box with the three pages.
UI_SettingsPanel& AddSettingsPanel(engine::GameObject& parent);

} // namespace content::ui
