/*
 * Creates the developer overlay, adds it to the engine and returns the function that passes window
 * events to it; an empty function means there is no overlay.
 */
#include "app/OverlaySetup.h"

#include "app/Backends.h"
#include "app/GlWindow.h"
#include "app/Options.h"
#include "app/overlay/DevOverlay.h"
#include "engine/Engine.h"

namespace app {

WindowEventTaker AddDevOverlay(GameRun& run, GlWindow& surface)
{
    const Options& options = run.options;
    // An offscreen run gets the overlay only when its options carry switches.
    if (options.offscreen && !options.overlay) {
        return {};
    }
    std::string error;
    std::unique_ptr<DevOverlay> made =
        DevOverlay::Create(surface, options.overlay.value_or(OverlaySwitches{}), error);
    if (!made) {
        engine::Debug::LogError("No developer overlay: " + error);
        return {};
    }
    DevOverlay& overlay = run.engine.AddSystem(std::move(made));
    engine::Debug::Log("Developer overlay: F3 opens and closes it");
    if (overlay.Switches().isOpen) {
        engine::Debug::Log("Developer overlay open");
    }
    // The lambda holds a reference, so it must not be called once the engine has dropped the
    // overlay.
    return [&overlay](const SDL_Event& event) { return overlay.TakeEvent(event); };
}

} // namespace app
