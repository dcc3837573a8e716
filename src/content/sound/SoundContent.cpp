#include "content/Scenes.h"

#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>

namespace content {

namespace {

constexpr int SAMPLE_RATE = 48000;

// A small, fixed noise source, so the clips are the same on every run.
class Noise
{
public:
    float Next()
    {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }

private:
    std::uint32_t state = 0x2545F491u;
};

// Scales a clip so its loudest sample sits at peak (0 to 1), clear of the sample range's edge.
void Normalize(engine::AudioClip& clip, float peak)
{
    float loudest = 0.0f;
    for (float sample : clip.samples) {
        loudest = std::max(loudest, std::fabs(sample));
    }
    if (loudest > 0.0f) {
        for (float& sample : clip.samples) {
            sample *= peak / loudest;
        }
    }
}

// Nitro: a rush of noise through a low-pass filter that opens over 0.9 s, over a rising roar.
std::shared_ptr<engine::AudioClip> MakeNos()
{
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = "nos";
    clip->sampleRate = SAMPLE_RATE;
    const int count = SAMPLE_RATE * 9 / 10;
    clip->samples.resize(count);
    Noise noise;
    float filtered = 0.0f;
    double phase = 0.0;
    for (int n = 0; n < count; ++n) {
        const double t = double(n) / SAMPLE_RATE;
        const double progress = t / 0.9;
        const float cutoff = static_cast<float>(0.02 + 0.25 * progress);
        filtered += cutoff * (noise.Next() - filtered);
        phase += 2.0 * std::numbers::pi * (70.0 + 110.0 * progress) / SAMPLE_RATE;
        const double attack = std::min(1.0, t / 0.05);
        const double release = std::min(1.0, (0.9 - t) / 0.25);
        const double envelope = attack * release;
        clip->samples[n] = static_cast<float>(envelope * (1.8 * filtered + 0.25 * std::sin(phase)));
    }
    Normalize(*clip, 0.8f);
    return clip;
}

// Click: a 25 ms tick, a fast-decaying 1.8 kHz tone with a touch of noise at its start.
std::shared_ptr<engine::AudioClip> MakeClick()
{
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = "click";
    clip->sampleRate = SAMPLE_RATE;
    const int count = SAMPLE_RATE / 40;
    clip->samples.resize(count);
    Noise noise;
    for (int n = 0; n < count; ++n) {
        const double t = double(n) / SAMPLE_RATE;
        const double decay = std::exp(-t / 0.004);
        const double tone = std::sin(2.0 * std::numbers::pi * 1800.0 * t);
        const double burst = t < 0.002 ? 0.4 * noise.Next() : 0.0;
        clip->samples[n] = static_cast<float>(0.7 * decay * tone + burst);
    }
    Normalize(*clip, 0.7f);
    return clip;
}

} // namespace

void RegisterSoundContent(engine::Engine& engine)
{
    engine.audio.RegisterClip(MakeNos());
    engine.audio.RegisterClip(MakeClick());
}

} // namespace content
