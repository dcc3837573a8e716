#pragma once

#include "engine/input/Gamepads.h"
#include "engine/input/Input.h"

#include <optional>
#include <string>

namespace engine {

// Names of keys and controller buttons as the player's bindings keep them and scripts write them:
// "UP", "W", "SPACE", "F3", "NUM0" is "0"; buttons "A", "RIGHT_SHOULDER", "DPAD_UP".
std::string KeyName(Key key);
std::optional<Key> KeyFromName(const std::string& name);
std::string PadButtonName(PadButton button);
std::optional<PadButton> PadButtonFromName(const std::string& name);

} // namespace engine
