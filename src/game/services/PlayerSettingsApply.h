#pragma once

#include "engine/render/Renderer.h"
#include "game/data/PlayerSettings.h"

// Puts the player's settings into effect at once: the volumes in the mix, the language in every
// text on the screen and the graphics quality of the drawing. The profile loads and applies them at
// start; the settings panel after each change.
void ApplyPlayerSettings(const PlayerSettings& settings);

engine::GraphicsQuality GraphicsQualityOf(const PlayerSettings& settings);
