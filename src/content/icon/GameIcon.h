#pragma once

#include "engine/core/Picture.h"

namespace content {

// The game's icon at size × size pixels: a road running into a sunset over a chequered start line, on a
// rounded square with clear corners. Drawn by sampling each pixel several times, so every size is
// smooth at its edges.
engine::Picture DrawGameIcon(int size);

} // namespace content
