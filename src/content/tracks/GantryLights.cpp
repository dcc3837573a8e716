/*
 * Colours the gantry's lamps from the race HUD in each LateUpdate. Hud finds and caches the HUD,
 * StateOf turns its lights into a lamp state, and LateUpdate writes that state's tint and glow to
 * the renderers.
 */
#include "content/tracks/GantryLights.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/race/RaceObjects.h"
#include "game/race_ui/RaceUI.h"

namespace content {

RaceUI* GantryLights::Hud()
{
    // Searched again on each call until the HUD is found, so it may be created after the gantry.
    if (!hud) {
        if (engine::GameObject* object = engine::GameObject::Find(RaceObjects::UI)) {
            hud = object->GetComponent<RaceUI>();
        }
    }
    return hud.Get();
}

GantryLights::Lamp GantryLights::StateOf(int k) const
{
    // Reads only the cached HUD, so before the first LateUpdate the answer is OFF.
    const RaceUI* ui = hud.Get();
    if (!ui) {
        return Lamp::OFF;
    }
    if (!ui->startLights || !ui->startLights->ActiveSelf()) {
        return Lamp::GREEN; // the display is hidden when the cars go
    }
    // A lamp with no matching HUD light stays dark.
    const bool isOn = k < static_cast<int>(ui->lights.size()) && ui->lights[static_cast<std::size_t>(k)] &&
                      ui->lights[static_cast<std::size_t>(k)]->ActiveSelf();
    return isOn ? Lamp::RED : Lamp::OFF;
}

void GantryLights::LateUpdate()
{
    Hud();
    for (std::size_t k = 0; k < lamps.size(); ++k) {
        engine::MeshRenderer* lamp = lamps[k].Get();
        if (!lamp) {
            continue;
        }
        const Lamp state = StateOf(static_cast<int>(k));
        lamp->tint = state == Lamp::GREEN ? greenColour : (state == Lamp::RED ? redColour : offColour);
        lamp->glowScale = state == Lamp::OFF ? 0.0f : litGlow;
    }
}

} // namespace content
