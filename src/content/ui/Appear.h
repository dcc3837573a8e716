#pragma once

#include "engine/scene/Component.h"

#include <glm/glm.hpp>

namespace content {

// Brings its object in as it becomes active: fades it up and slides and scales the moving part (its
// box, or the object itself) into place, in real time, so that a panel opened over a paused race
// moves too. Presentation only: it works through UiGroup components (which the builder adds), never
// touches a rect, and when no frame is drawn it shows everything at rest at once.
class Appear : public engine::ComponentOf<Appear>
{
public:
    float duration = 0.22f;                  // seconds of real time; kept under 0.3
    glm::vec2 slideFrom{0.0f, 0.0f};         // reference pixels from its place the moving part starts at
    float scaleFrom = 1.0f;                  // size the moving part starts at, 1 for its own
    engine::Weak<engine::GameObject> moving; // none: the object itself slides and scales

    void OnEnable() override;
    void Update() override;

private:
    void Apply(float progress) const;

    float elapsed = 0.0f;
    bool isRunning = false;
    bool awaitsFirstDraw = false;
};

} // namespace content
