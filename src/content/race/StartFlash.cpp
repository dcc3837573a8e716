/*
 * Each update compares the lights' visibility with the last one; the change from shown to hidden
 * starts a clock that drives the group's scale and alpha until the duration has passed.
 */
#include "content/race/StartFlash.h"

#include "engine/Engine.h"
#include "engine/ui/UiGroup.h"

#include <algorithm>

namespace content {

void StartFlash::Update()
{
    engine::UiGroup* group = GetComponent<engine::UiGroup>();
    if (!engine::Engine::Current().IsDrawn() || !group) {
        return;
    }
    const bool areLightsShown = startLights && startLights->ActiveInHierarchy();
    if (wereLightsShown && !areLightsShown) {
        elapsed = 0.0f;
    }
    wereLightsShown = areLightsShown;
    if (elapsed < 0.0f) {
        group->alpha = 0.0f;
        return;
    }
    elapsed += static_cast<float>(engine::Time::UnscaledDeltaTime());
    const float t = std::min(1.0f, elapsed / duration);
    // In fast and large, then held while it fades.
    group->drawScale = 1.4f - 0.4f * std::min(1.0f, t * 5.0f);
    // At 0.9 s the scale settles at 1 after 0.18 s, and fading starts at 0.45 s.
    group->alpha = t < 0.5f ? 1.0f : 1.0f - (t - 0.5f) * 2.0f;
    if (t >= 1.0f) {
        elapsed = -1.0f;
    }
}

} // namespace content
