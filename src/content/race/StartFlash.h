#pragma once

#include "engine/scene/Component.h"

namespace content {

// Flashes its object (a "GO!" over the road) when the start lights go out: it grows in and fades away
// in real time. Presentation only: it reads whether the lights are shown and changes nothing but its
// own UiGroup; when no frame is drawn it does nothing.
class StartFlash : public engine::ComponentOf<StartFlash>
{
public:
    engine::Weak<engine::GameObject> startLights;
    float duration = 0.9f; // seconds of real time

    void Update() override;

private:
    bool wereLightsShown = false;
    float elapsed = -1.0f; // below 0: not flashing
};

} // namespace content
