/*
 * Turns the input's report of a lost front into the HUD's own pause.
 */
#include "game/race_ui/RaceAwayPause.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "game/race/RaceManager.h"
#include "game/race_ui/RaceUI.h"

namespace {
bool IsUp(const engine::Weak<engine::GameObject>& panel)
{
    return panel && panel->ActiveInHierarchy();
}
} // namespace

void RaceAwayPause::Update()
{
    if (!engine::Engine::Current().input.HasLeftFront()) {
        return;
    }
    RaceUI* hud = GetComponent<RaceUI>();
    // ShowPausePanel does not look at the other panels, so an ended race must be ruled out here.
    if (!hud || !hud->raceManager || IsUp(hud->pausePanel) || IsUp(hud->wonPanel) || IsUp(hud->lostPanel)) {
        return;
    }
    engine::Debug::Log("The game left the front: the race pauses");
    hud->ShowPausePanel();
}
