#pragma once

#include <functional>

union SDL_Event;

namespace app {

class GlWindow;
struct GameRun;

// Offered each window event before the game: true when the developer overlay keeps it for itself
// (a click on its panel).
using WindowEventTaker = std::function<bool(const SDL_Event&)>;

// Adds the developer overlay to a drawn run that may have one: a window always has it (closed until
// F3, or open from the start with --overlay), an offscreen run only with --overlay. Returns its event
// taker; an empty one when the run has no overlay (the browser build has none; one that cannot start
// on the surface says so in an error line).
WindowEventTaker AddDevOverlay(GameRun& run, GlWindow& surface);

} // namespace app
