/*
 * Maps panel members to object names and back through one table, so the two directions cannot
 * disagree. Both functions scan it from the top.
 */
#include "game/menu/PANELNAME.h"

#include <array>
#include <utility>

namespace {

// A new member needs a row here and a larger array size. A size above the number of rows would
// leave null names, which ParsePanelName would then compare against.
constexpr std::array<std::pair<PANELNAME, const char*>, 8> NAMES = {{
    {PANELNAME::PANEL_MAIN, "PANEL_MAIN"},
    {PANELNAME::PANEL_CARSELECTION, "PANEL_CARSELECTION"},
    {PANELNAME::PANEL_LEVELSELECTION, "PANEL_LEVELSELECTION"},
    {PANELNAME::PANEL_AVATARSELECTION, "PANEL_AVATARSELECTION"},
    {PANELNAME::PANEL_INGAME, "PANEL_INGAME"},
    {PANELNAME::PANEL_GAMEEND, "PANEL_GAMEEND"},
    {PANELNAME::PANEL_BOTTOM, "PANEL_BOTTOM"},
    {PANELNAME::PANEL_TOP, "PANEL_TOP"},
}};

} // namespace

std::string PanelObjectName(PANELNAME panel)
{
    for (const auto& [member, name] : NAMES) {
        if (member == panel) {
            return name;
        }
    }
    // A value without a row, such as 4, becomes "PANEL_4", which ParsePanelName does not
    // recognise.
    return "PANEL_" + std::to_string(static_cast<int>(panel));
}

std::optional<PANELNAME> ParsePanelName(const std::string& text)
{
    for (const auto& [member, name] : NAMES) {
        if (text == name) {
            return member;
        }
    }
    return std::nullopt;
}
