#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The menu panels; each panel object under "Canvas" is named exactly after its member.
enum class PANELNAME : std::int32_t
{
    PANEL_MAIN = 0,
    PANEL_CARSELECTION = 1,
    PANEL_LEVELSELECTION = 2,
    PANEL_AVATARSELECTION = 3,
    PANEL_INGAME = 5,
    PANEL_GAMEEND = 6,
    PANEL_BOTTOM = 7,
    PANEL_TOP = 8,
};

// "PANEL_MAIN" for PANEL_MAIN, and so on.
std::string PanelObjectName(PANELNAME panel);
// The member named exactly (case-sensitive) by text, or none.
std::optional<PANELNAME> ParsePanelName(const std::string& text);
