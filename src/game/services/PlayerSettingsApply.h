#pragma once

#include "game/data/PlayerSettings.h"

// Puts the player's settings into effect at once: the volumes in the mix and the language in every
// text on the screen. The profile loads and applies them at start; the settings panel after each change.
void ApplyPlayerSettings(const PlayerSettings& settings);
