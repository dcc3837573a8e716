/*
 * Implements the filters, envelope and buffer helpers that the clip makers chain together. A maker
 * takes a silent buffer from MakeClip, fills it from noise, sines and filters, then calls
 * Normalize and, for many one-shots, FadeEnds.
 */
#include "content/sound/SoundSynth.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace content::synth {

// Places a pole pair at radius r and angle w; a 90 Hz bandwidth gives r of about 0.994, and a
// wider one rings for less time. The past outputs y1 and y2 are kept, so a filter can be retuned
// in mid-clip, as the whoosh does every 64 samples.
void Resonator::Tune(float frequencyHz, float bandwidthHz)
{
    const float r = std::exp(-PI * bandwidthHz / SAMPLE_RATE);
    const float w = 2.0f * PI * frequencyHz / SAMPLE_RATE;
    a1 = 2.0f * r * std::cos(w);
    a2 = r * r;
    // Unit gain near the peak: (1 - r) scaled by the distance from the mirror pole.
    gain = (1.0f - r) * std::sqrt(1.0f - 2.0f * r * std::cos(2.0f * w) + r * r);
}

void OnePole::Tune(float cutoffHz)
{
    coefficient = 1.0f - std::exp(-2.0f * PI * cutoffHz / SAMPLE_RATE);
}

std::shared_ptr<engine::AudioClip> MakeClip(const std::string& name, float seconds)
{
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = name;
    clip->sampleRate = SAMPLE_RATE;
    clip->samples.assign(static_cast<std::size_t>(seconds * SAMPLE_RATE), 0.0f);
    return clip;
}

void Normalize(engine::AudioClip& clip, float peak)
{
    float loudest = 0.0f;
    for (float sample : clip.samples) {
        loudest = std::max(loudest, std::fabs(sample));
    }
    // A silent clip stays as it is, since there is no peak to divide by.
    if (loudest > 0.0f) {
        for (float& sample : clip.samples) {
            sample *= peak / loudest;
        }
    }
}

void FadeEnds(engine::AudioClip& clip, float inSeconds, float outSeconds)
{
    const auto count = static_cast<int>(clip.samples.size());
    // Clamped so that a fade longer than the clip stays inside it; 0 seconds leaves that end
    // untouched.
    const int in = std::min(count, static_cast<int>(inSeconds * SAMPLE_RATE));
    const int out = std::min(count, static_cast<int>(outSeconds * SAMPLE_RATE));
    for (int n = 0; n < in; ++n) {
        clip.samples[n] *= static_cast<float>(n) / static_cast<float>(in);
    }
    for (int n = 0; n < out; ++n) {
        clip.samples[count - 1 - n] *= static_cast<float>(n) / static_cast<float>(out);
    }
}

std::vector<float> NoiseTable(int length, std::uint32_t seed)
{
    Noise noise(seed);
    std::vector<float> table(static_cast<std::size_t>(std::max(0, length)));
    for (float& value : table) {
        value = noise.Next();
    }
    return table;
}

// Reaches 1 at attackSeconds and about 0.37 one decaySeconds later; decaySeconds must be above
// zero.
float Strike(float t, float attackSeconds, float decaySeconds)
{
    if (t < 0.0f) {
        return 0.0f;
    }
    const float attack = attackSeconds > 0.0f ? std::min(1.0f, t / attackSeconds) : 1.0f;
    return attack * std::exp(-std::max(0.0f, t - attackSeconds) / decaySeconds);
}

const std::array<float, SINE_TABLE_SIZE + 1>& SineTable()
{
    // Built once, on the first call; the extra last entry lets Sine read index + 1 from the final
    // step.
    static const std::array<float, SINE_TABLE_SIZE + 1> table = [] {
        std::array<float, SINE_TABLE_SIZE + 1> values{};
        for (int i = 0; i <= SINE_TABLE_SIZE; ++i) {
            values[i] = static_cast<float>(std::sin(2.0 * 3.14159265358979323846 * i / SINE_TABLE_SIZE));
        }
        return values;
    }();
    return table;
}

} // namespace content::synth
