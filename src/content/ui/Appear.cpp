/*
 * Plays a short intro whenever its object is enabled. OnEnable sets the starting state, Update
 * advances an unscaled clock, and Apply turns one progress value into alpha, offset and scale.
 */
#include "content/ui/Appear.h"

#include "engine/Engine.h"
#include "engine/ui/UiGroup.h"

#include <algorithm>

namespace content {

namespace {
// Fast at first, slow at the end: halfway through the time, 0.875 of the way is done.
float EaseOut(float t)
{
    const float u = 1.0f - t;
    return 1.0f - u * u * u;
}
} // namespace

void Appear::OnEnable()
{
    elapsed = 0.0f;
    isRunning = engine::Engine::Current().IsDrawn() && duration > 0.0f;
    awaitsFirstDraw = !isRunning;
    Apply(isRunning ? 0.0f : 1.0f);
}

void Appear::Update()
{
    if (awaitsFirstDraw && engine::Engine::Current().IsDrawn()) {
        // Shown before drawing began (the first scene of a drawn run): the intro plays as it is first seen.
        awaitsFirstDraw = false;
        isRunning = duration > 0.0f;
        elapsed = 0.0f;
    }
    if (!isRunning) {
        return;
    }
    elapsed += static_cast<float>(engine::Time::UnscaledDeltaTime());
    // The cap makes the last step land exactly on 1, so the part is at rest before the running
    // flag drops.
    const float progress = std::min(1.0f, elapsed / duration);
    Apply(progress);
    isRunning = progress < 1.0f;
}

void Appear::Apply(float progress) const
{
    const float e = EaseOut(progress);
    if (auto* group = GetComponent<engine::UiGroup>()) {
        group->alpha = e;
    }
    // The fade stays on this object; only the slide and scale go to the moving part.
    engine::GameObject* part = moving ? moving.Get() : &gameObject();
    if (auto* group = part->GetComponent<engine::UiGroup>()) {
        group->drawOffset = slideFrom * (1.0f - e);
        group->drawScale = scaleFrom + (1.0f - scaleFrom) * e;
    }
}

} // namespace content
