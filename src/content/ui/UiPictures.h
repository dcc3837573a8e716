#pragma once

#include "engine/core/Picture.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace content {

// The 2D layer's pictures, drawn by code and registered as resources by RegisterUiContent:
//   "Icons/<name>"  white shapes on clear, tinted by the image colour: pause, camera, reset, left,
//                   right, throttle, brake, nitro, home, next, share, leaderboard, video, more,
//                   privacy, back, flag, close, star, padlock, apps, clock, trophy, play
//   "UI/<name>"     coloured pieces: coin, lock (the veil over a locked item), lockBadge, selected,
//                   soundOn, soundOff, face (a button's shading), panelFace, fadeDown, fadeUp, vignette,
//                   backdrop (the start-up and loading scenes), light, lightOff, avatarFrame, stripe
// The "Icons/" part of the above.
void RegisterIcons(engine::Engine& engine);

// The names of every icon, in no particular order.
std::vector<std::string> IconNames();
// One of the icons by name, drawn size pixels a side; a blank picture for an unknown name.
std::shared_ptr<engine::Picture> MakeIcon(const std::string& name, int size = 96);

} // namespace content
