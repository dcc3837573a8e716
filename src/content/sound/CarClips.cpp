#include "content/sound/SoundClips.h"
#include "content/sound/SoundSynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace content {

using namespace synth;

namespace {

// 1.2 s: a whole number of firing cycles for four, six and eight cylinders at their clips' rates, so
// every loop closes on itself.
constexpr int LOOP_LENGTH = 57600;

struct Formant
{
    float frequencyHz;
    float bandwidthHz;
    float weight;
};

// How an engine kind sounds: the pulse of each firing, the resonances of its exhaust, some hiss.
struct EngineVoice
{
    std::vector<float> cylinderStrength; // one per cylinder in firing order
    float pulseShare;                    // of the firing period the pressure pulse lasts
    float bodyWeight;                    // the pulse train itself: the low, round part of the note
    std::array<Formant, 3> formants;
    float hissWeight;
    float hissHz;
    float raspWeight; // exhaust noise riding on the pulses, under load
    float raspHz;
};

const EngineClipRecipe RECIPES[ENGINE_KIND_COUNT] = {
    {"engine4", "engine4_off", 100.0f, 4, 900.0f, 7200.0f},
    {"engine6", "engine6_off", 150.0f, 6, 850.0f, 7600.0f},
    {"engine8", "engine8_off", 200.0f, 8, 800.0f, 7800.0f},
};

EngineVoice VoiceOf(EngineKind kind)
{
    switch (kind) {
    case EngineKind::FOUR: // buzzy and raspy
        return {{1.0f, 0.93f, 1.05f, 0.96f},
                0.35f,
                0.6f,
                {{{250.0f, 120.0f, 0.8f}, {900.0f, 300.0f, 0.6f}, {2200.0f, 800.0f, 0.35f}}},
                0.4f,
                3000.0f,
                1.6f,
                2600.0f};
    case EngineKind::SIX: // smooth and even
        return {{1.0f, 0.97f, 1.02f, 0.95f, 1.03f, 0.98f},
                0.4f,
                0.7f,
                {{{300.0f, 150.0f, 0.8f}, {750.0f, 250.0f, 0.5f}, {1800.0f, 700.0f, 0.25f}}},
                0.3f,
                2800.0f,
                1.3f,
                2200.0f};
    case EngineKind::EIGHT: // deep, with the lope of uneven firing between the banks
        return {{1.0f, 0.72f, 1.1f, 0.8f, 0.95f, 0.7f, 1.05f, 0.85f},
                0.45f,
                1.0f,
                {{{380.0f, 200.0f, 0.7f}, {1000.0f, 350.0f, 0.35f}, {2400.0f, 900.0f, 0.15f}}},
                0.25f,
                2500.0f,
                1.4f,
                1700.0f};
    }
    return VoiceOf(EngineKind::FOUR);
}

} // namespace

const EngineClipRecipe& EngineRecipe(EngineKind kind)
{
    return RECIPES[static_cast<int>(kind)];
}

// An engine: a pressure pulse at every firing, each cylinder a little different and every firing a
// little uneven, through the exhaust's resonances, with a breath of hiss riding on each pulse.
std::shared_ptr<engine::AudioClip> MakeEngineClip(EngineKind kind, bool isOverrun)
{
    const EngineClipRecipe& recipe = EngineRecipe(kind);
    EngineVoice voice = VoiceOf(kind);
    if (isOverrun) {
        // Off the throttle: rounder pulses, the upper resonances and the hiss held back.
        voice.pulseShare = std::min(0.75f, voice.pulseShare + 0.2f);
        voice.bodyWeight *= 1.2f;
        voice.formants[1].weight *= 0.5f;
        voice.formants[2].weight *= 0.25f;
        voice.hissWeight *= 0.4f;
    }
    const float raspWeight = isOverrun ? 0.0f : voice.raspWeight;
    const float unevenWeight = isOverrun ? 0.35f : 0.14f; // a burbling overrun fires less evenly
    auto clip =
        MakeClip(isOverrun ? recipe.offName : recipe.name, static_cast<float>(LOOP_LENGTH) / SAMPLE_RATE);
    const int period = static_cast<int>(SAMPLE_RATE / recipe.firingHz);
    const int firings = LOOP_LENGTH / period;
    const int pulseLength = static_cast<int>(voice.pulseShare * static_cast<float>(period));
    const std::vector<float> noise = NoiseTable(LOOP_LENGTH, 0xE61Eu + static_cast<std::uint32_t>(kind));
    const std::vector<float> unevenness = NoiseTable(firings, 0xF1BEu + static_cast<std::uint32_t>(kind));

    std::array<Resonator, 3> formants{
        Resonator(voice.formants[0].frequencyHz, voice.formants[0].bandwidthHz),
        Resonator(voice.formants[1].frequencyHz, voice.formants[1].bandwidthHz),
        Resonator(voice.formants[2].frequencyHz, voice.formants[2].bandwidthHz)};
    Resonator hiss(voice.hissHz, voice.hissHz * 0.8f);
    Resonator rasp(voice.raspHz, voice.raspHz * 0.7f);
    OnePole body(recipe.firingHz * 3.0f);
    OnePole dcBlock(20.0f);
    const auto cylinders = static_cast<int>(voice.cylinderStrength.size());

    FillLoop(*clip, [&](int n) {
        const int firing = n / period;
        const int into = n % period;
        float pulse = 0.0f;
        if (into < pulseLength) {
            const float strength =
                voice.cylinderStrength[firing % cylinders] * (1.0f + unevenWeight * unevenness[firing]);
            pulse = strength * (0.5f - 0.5f * std::cos(2.0f * PI * static_cast<float>(into) / pulseLength));
        }
        float sample = voice.bodyWeight * body.Next(pulse);
        for (int f = 0; f < 3; ++f) {
            sample += voice.formants[f].weight * formants[f].Next(pulse);
        }
        sample += voice.hissWeight * hiss.Next(noise[n] * (0.3f + pulse));
        // The exhaust's rasp: a burst of noise on every pressure pulse.
        sample += raspWeight * rasp.Next(noise[(n * 7 + 11) % LOOP_LENGTH] * pulse * pulse);
        return sample - dcBlock.Next(sample);
    });
    Normalize(*clip, 0.9f);
    return clip;
}

// Squealing rubber: a wavering tone near 1 kHz with its overtones, chattering, over a band of hiss.
std::shared_ptr<engine::AudioClip> MakeSkidClip()
{
    auto clip = MakeClip("skid", 1.0f);
    const int length = static_cast<int>(clip->samples.size());
    const std::vector<float> noise = NoiseTable(length, 0x5C1Du);
    Resonator band(2500.0f, 1500.0f);
    double turns = 0.0;
    FillLoop(*clip, [&](int n) {
        // Every wobble turns a whole number of times per loop, so the loop closes.
        const double t = static_cast<double>(n) / SAMPLE_RATE;
        const float wobble =
            0.03f * Sine(3.0 * t) + 0.015f * Sine(11.0 * t + 0.16) + 0.01f * Sine(23.0 * t + 0.32);
        turns += 1000.0 * (1.0 + wobble) / SAMPLE_RATE;
        const float tone = Sine(turns) + 0.35f * Sine(2.0 * turns) + 0.15f * Sine(3.0 * turns);
        const float chatter = 0.7f + 0.3f * (0.5f + 0.5f * Sine(7.0 * t));
        return chatter * tone + 0.6f * band.Next(noise[n]);
    });
    Normalize(*clip, 0.8f);
    return clip;
}

} // namespace content
