#include "content/sound/SoundClips.h"
#include "content/sound/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace content {

using namespace synth;

namespace {

float Seconds(int n)
{
    return static_cast<float>(n) / SAMPLE_RATE;
}

// A beep with a little buzz in it, held for holdSeconds, then let go over releaseSeconds.
std::shared_ptr<engine::AudioClip> MakeBeep(const char* name, float frequencyHz, float holdSeconds,
                                            float releaseSeconds, float peak)
{
    auto clip = MakeClip(name, holdSeconds + releaseSeconds);
    for (std::size_t n = 0; n < clip->samples.size(); ++n) {
        const float t = Seconds(static_cast<int>(n));
        const double turns = static_cast<double>(n) * frequencyHz / SAMPLE_RATE;
        const float attack = std::min(1.0f, t / 0.004f);
        const float release = t < holdSeconds ? 1.0f : std::exp(-(t - holdSeconds) / (releaseSeconds * 0.3f));
        const float tone = Sine(turns) + 0.25f * Sine(2.0 * turns) + 0.12f * Sine(3.0 * turns);
        clip->samples[n] = attack * release * tone;
    }
    Normalize(*clip, peak);
    FadeEnds(*clip, 0.0f, 0.01f);
    clip->ducksMusic = true; // the start beeps are heard over the music
    return clip;
}

// Adds a note struck at startSeconds that rings down with decaySeconds. Its envelope and its
// brightness fall by a fixed factor every sample, and the voice (timbre) gives its shape.
template <class Timbre>
void AddNote(engine::AudioClip& clip, float startSeconds, float frequencyHz, float attackSeconds,
             float decaySeconds, Timbre&& timbre)
{
    const auto count = static_cast<int>(clip.samples.size());
    const int first = static_cast<int>(startSeconds * SAMPLE_RATE);
    const int attack = std::max(1, static_cast<int>(attackSeconds * SAMPLE_RATE));
    const float fall = std::exp(-1.0f / (decaySeconds * SAMPLE_RATE));
    float level = 1.0f;
    for (int n = first; n < count && level > 1e-4f; ++n) {
        const int age = n - first;
        const float rise = std::min(1.0f, static_cast<float>(age) / static_cast<float>(attack));
        clip.samples[n] += rise * level * timbre(static_cast<double>(age) * frequencyHz / SAMPLE_RATE, age);
        if (age >= attack) {
            level *= fall;
        }
    }
}

// A soft bell: the second harmonic modulates the note, strongly at the strike, then less as it rings.
void AddBell(engine::AudioClip& clip, float startSeconds, float frequencyHz, float decaySeconds, float gain)
{
    const float brightnessFall = std::exp(-1.0f / (0.12f * SAMPLE_RATE));
    float index = 1.4f / (2.0f * PI);
    AddNote(clip, startSeconds, frequencyHz, 0.004f, decaySeconds, [&](double turns, int) {
        const float value = gain * Sine(turns + index * Sine(2.0 * turns));
        index *= brightnessFall;
        return value;
    });
}

// A hollow, woody note (odd harmonics), sagging by sagCents over its first 0.8 s.
void AddReed(engine::AudioClip& clip, float startSeconds, float frequencyHz, float decaySeconds,
             float sagCents)
{
    double turns = 0.0;
    AddNote(clip, startSeconds, frequencyHz, 0.02f, decaySeconds, [&](double, int age) {
        const float t = static_cast<float>(age) / SAMPLE_RATE;
        const float sag = sagCents > 0.0f ? std::exp2(-sagCents / 1200.0f * std::min(1.0f, t / 0.8f)) : 1.0f;
        turns += frequencyHz * sag / SAMPLE_RATE;
        return Sine(turns) + 0.3f * Sine(3.0 * turns) + 0.1f * Sine(5.0 * turns);
    });
}

} // namespace

// Nitro: the hiss of gas let go, then a whoosh whose band climbs over a rising roar.
std::shared_ptr<engine::AudioClip> MakeNosClip()
{
    constexpr float LENGTH = 1.6f;
    auto clip = MakeClip("nos", LENGTH);
    Noise noise(0x51ED27u);
    OnePole hissLow(3000.0f);
    OnePole roar(180.0f);
    Resonator whoosh(350.0f, 200.0f);
    double roarPhase = 0.0;
    for (std::size_t n = 0; n < clip->samples.size(); ++n) {
        const float t = Seconds(static_cast<int>(n));
        const float rise = std::min(1.0f, t / 1.1f);
        if (n % 64 == 0) {
            const float centre = 350.0f * std::pow(9.0f, rise);
            whoosh.Tune(centre, 0.6f * centre);
            roar.Tune(180.0f + 260.0f * rise);
        }
        const float white = noise.Next();
        const float hiss = (white - hissLow.Next(white)) * Strike(t, 0.003f, 0.08f);
        const float swell =
            (0.3f + 0.7f * std::sqrt(rise)) * (t < 1.1f ? 1.0f : std::exp(-(t - 1.1f) / 0.15f));
        roarPhase += 2.0 * PI * (60.0 + 80.0 * rise) / SAMPLE_RATE;
        const float body = 2.2f * whoosh.Next(white) + 1.6f * roar.Next(white) + 0.12f * std::sin(roarPhase);
        clip->samples[n] = 0.6f * hiss + swell * std::min(1.0f, t / 0.02f) * body;
    }
    Normalize(*clip, 0.33f);
    FadeEnds(*clip, 0.001f, 0.05f);
    return clip;
}

// Click: a bright tick on a short, low knock, over in 30 ms.
std::shared_ptr<engine::AudioClip> MakeClickClip()
{
    auto clip = MakeClip("click", 0.03f);
    Noise noise(0xC11Cu);
    OnePole low(4000.0f);
    for (std::size_t n = 0; n < clip->samples.size(); ++n) {
        const float t = Seconds(static_cast<int>(n));
        const float white = noise.Next();
        const float snap = (white - low.Next(white)) * Strike(t, 0.0f, 0.0006f);
        const float tick = std::sin(2.0f * PI * 2400.0f * t) * Strike(t, 0.0003f, 0.0025f);
        const float knock = std::sin(2.0f * PI * 650.0f * t) * Strike(t, 0.0005f, 0.006f);
        clip->samples[n] = 0.5f * snap + 0.8f * tick + 0.5f * knock;
    }
    Normalize(*clip, 0.35f);
    FadeEnds(*clip, 0.0f, 0.005f);
    return clip;
}

std::shared_ptr<engine::AudioClip> MakeLightClip()
{
    return MakeBeep("light", 784.0f, 0.14f, 0.05f, 0.17f);
}

std::shared_ptr<engine::AudioClip> MakeGoClip()
{
    return MakeBeep("go", 1568.0f, 0.38f, 0.15f, 0.18f);
}

// Won: C, E, G and the high C struck one after another, the last left to ring.
std::shared_ptr<engine::AudioClip> MakeWonClip()
{
    auto clip = MakeClip("won", 1.5f);
    const float notes[] = {523.25f, 659.25f, 783.99f, 1046.5f};
    for (int k = 0; k < 4; ++k) {
        AddBell(*clip, 0.11f * static_cast<float>(k), notes[k], k == 3 ? 0.45f : 0.25f, 1.0f);
    }
    // The root an octave down holds the chord together.
    AddBell(*clip, 0.33f, 261.63f, 0.5f, 0.4f);
    Normalize(*clip, 0.3f);
    FadeEnds(*clip, 0.0f, 0.2f);
    clip->ducksMusic = true;
    return clip;
}

// Lost: G, E flat and C falling slowly, the last one sagging flat as it fades.
std::shared_ptr<engine::AudioClip> MakeLostClip()
{
    auto clip = MakeClip("lost", 1.6f);
    AddReed(*clip, 0.0f, 392.0f, 0.2f, 0.0f);
    AddReed(*clip, 0.22f, 311.13f, 0.2f, 0.0f);
    AddReed(*clip, 0.44f, 261.63f, 0.45f, 40.0f);
    Normalize(*clip, 0.2f);
    FadeEnds(*clip, 0.0f, 0.25f);
    clip->ducksMusic = true;
    return clip;
}

// Impact: a low thud that drops in pitch, a hollow clunk of panels, a short crunch.
std::shared_ptr<engine::AudioClip> MakeImpactClip()
{
    auto clip = MakeClip("impact", 0.5f);
    Noise noise(0xB0A7u);
    Resonator clunk(230.0f, 70.0f);
    Resonator panel(900.0f, 200.0f);
    OnePole crunchLow(2500.0f);
    double phase = 0.0;
    for (std::size_t n = 0; n < clip->samples.size(); ++n) {
        const float t = Seconds(static_cast<int>(n));
        phase += 2.0 * PI * (45.0 + 40.0 * std::exp(-t / 0.05f)) / SAMPLE_RATE;
        const float thud = static_cast<float>(std::sin(phase)) * Strike(t, 0.001f, 0.12f);
        const float white = noise.Next();
        const float burst = white * Strike(t, 0.0f, 0.012f);
        const float body = 3.0f * clunk.Next(burst) + 1.5f * panel.Next(burst);
        const float crunch = crunchLow.Next(white) * Strike(t, 0.0005f, 0.04f);
        clip->samples[n] = 1.0f * thud + body + 0.8f * crunch;
    }
    Normalize(*clip, 0.6f);
    FadeEnds(*clip, 0.0f, 0.05f);
    return clip;
}

} // namespace content
