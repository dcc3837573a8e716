/*
 * Turns the listener's speed into two looping sounds, one panned to each ear. LateUpdate maps the
 * speed to a target from 0 to 1, eases `amount` towards it and derives volume, pitch and
 * brightness from that one value. OnEnable has to come first, because it obtains the two ids that
 * the later calls use.
 */
#include "engine/audio/WindSound.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/EngineCore.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float SILENT = 0.004f;
constexpr float SMOOTH_SECONDS = 0.25f; // the camera's speed jitters; the wind must not
} // namespace

void WindSound::OnEnable()
{
    AudioSystem& audio = EngineCore::Current().Part<AudioSystem>();
    leftLoop = audio.NewSourceId();
    rightLoop = audio.NewSourceId();
    amount = 0.0f;
}

void WindSound::OnDisable()
{
    AudioSystem& audio = EngineCore::Current().Part<AudioSystem>();
    audio.EndLoop(leftLoop);
    audio.EndLoop(rightLoop);
    isSounding = false;
}

void WindSound::LateUpdate()
{
    AudioSystem& audio = EngineCore::Current().Part<AudioSystem>();
    if (!audio.IsHeard() || !leftClip || !rightClip) {
        return;
    }
    const TimeState& time = EngineCore::Current().time;
    const bool isResting = time.timeScale <= 0.0;
    const float speed = isResting ? 0.0f : glm::length(audio.Listener().velocity);
    const float wanted = std::clamp((speed - START_SPEED) / (FULL_SPEED - START_SPEED), 0.0f, 1.0f);
    const auto dt = static_cast<float>(time.UnscaledDeltaTime());
    // The gap to the target shrinks by exp(-dt / 0.25) whatever the frame rate: after 0.25 s about
    // 37% of it is left.
    amount = wanted + (amount - wanted) * std::exp(-dt / SMOOTH_SECONDS);

    // At a steady 32 m/s `amount` settles at 28 / 56 = 0.5, and 0.5^1.5 is about 0.35.
    const float level = volume * std::pow(amount, 1.5f);
    if (level < SILENT) {
        if (isSounding) {
            audio.EndLoop(leftLoop);
            audio.EndLoop(rightLoop);
            isSounding = false;
        }
        return;
    }
    isSounding = true;
    LoopSound loop;
    loop.volume = level;
    loop.pitch = 0.7f + 0.7f * amount;
    loop.brightness = 0.6f + 0.4f * amount;
    loop.clip = leftClip;
    loop.pan = -1.0f;
    audio.SetLoop(leftLoop, loop);
    loop.clip = rightClip;
    loop.pan = 1.0f;
    loop.startOffset = 0.5f;
    audio.SetLoop(rightLoop, loop);
}

} // namespace engine
