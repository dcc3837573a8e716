#include "app/OverlaySetup.h"

namespace app {

// The browser build goes without the developer overlay (Debian's ImGui is built for desktop GL).
WindowEventTaker AddDevOverlay(GameRun&, GlWindow&)
{
    return {};
}

} // namespace app
