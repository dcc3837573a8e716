/*
 * Sets the race HUD's opacity from whether a panel is open, adding the group that carries it when
 * the HUD has none.
 */
#include "game/race_ui/HudUnderPanels.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UiGroup.h"
#include "game/race_ui/RaceUI.h"

namespace {

bool IsUp(const engine::Weak<engine::GameObject>& panel)
{
    return panel && panel->ActiveInHierarchy();
}

} // namespace

void HudUnderPanels::LateUpdate()
{
    const RaceUI* hud = gameObject().GetComponent<RaceUI>();
    engine::GameObject* ingame = hud ? hud->ingamePanel.Get() : nullptr;
    if (!ingame) {
        return;
    }
    // Worked out afresh from all four panels, so closing one while another is open keeps the HUD
    // hidden.
    const bool isCovered =
        IsUp(hud->pausePanel) || IsUp(hud->wonPanel) || IsUp(hud->lostPanel) || IsUp(hud->settingsPanel);
    engine::UiGroup* group = ingame->GetComponent<engine::UiGroup>();
    if (!group) {
        group = &ingame->AddComponent<engine::UiGroup>();
    }
    group->alpha = isCovered ? 0.0f : 1.0f;
}
