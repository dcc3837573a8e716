#pragma once

#include "engine/audio/AudioClip.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Small building blocks for the game's synthesized clips. Everything is made from fixed seeds, so the
// clips are the same on every run.
namespace content::synth {

constexpr int SAMPLE_RATE = 48000;
constexpr float PI = 3.14159265358979f;

// White noise from -1 to 1.
class Noise
{
public:
    explicit Noise(std::uint32_t seed = 0x2545F491u) : state(seed) {}
    float Next()
    {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }

private:
    std::uint32_t state;
};

// A two-pole resonance at a frequency with a bandwidth, its peak gain about 1.
class Resonator
{
public:
    Resonator(float frequencyHz, float bandwidthHz) { Tune(frequencyHz, bandwidthHz); }
    void Tune(float frequencyHz, float bandwidthHz);
    float Next(float input)
    {
        const float out = gain * input + a1 * y1 - a2 * y2;
        y2 = y1;
        y1 = out;
        return out;
    }

private:
    float a1 = 0.0f;
    float a2 = 0.0f;
    float gain = 1.0f;
    float y1 = 0.0f;
    float y2 = 0.0f;
};

// A one-pole low-pass; Next returns the low part, input minus it is the high part.
class OnePole
{
public:
    explicit OnePole(float cutoffHz) { Tune(cutoffHz); }
    void Tune(float cutoffHz);
    float Next(float input)
    {
        state += coefficient * (input - state);
        return state;
    }

private:
    float coefficient = 1.0f;
    float state = 0.0f;
};

std::shared_ptr<engine::AudioClip> MakeClip(const std::string& name, float seconds);
// Scales the clip so its loudest sample sits at peak.
void Normalize(engine::AudioClip& clip, float peak);
// Short fades at both ends, so a one-shot neither starts nor stops with a click.
void FadeEnds(engine::AudioClip& clip, float inSeconds, float outSeconds);
// Attack then exponential decay with the time constant decaySeconds.
float Strike(float t, float attackSeconds, float decaySeconds);
// Runs a loop's generator over two lengths and keeps the second: its filters have settled into the
// periodic input, so the end meets the start without a seam.
template <class Generate> void FillLoop(engine::AudioClip& clip, Generate&& generate)
{
    const int length = static_cast<int>(clip.samples.size());
    for (int n = 0; n < 2 * length; ++n) {
        const float sample = generate(n % length);
        if (n >= length) {
            clip.samples[n - length] = sample;
        }
    }
}
// Noise from a seed, to be read round and round by a loop.
std::vector<float> NoiseTable(int length, std::uint32_t seed);
constexpr int SINE_TABLE_SIZE = 4096;
const std::array<float, SINE_TABLE_SIZE + 1>& SineTable();

// sin(2π·turns) from a table: several times quicker than std::sin, and exact to about 1e-7.
inline float Sine(double turns)
{
    const std::array<float, SINE_TABLE_SIZE + 1>& table = SineTable();
    // The whole turns taken off by a cast, quicker than std::floor where it is a library call.
    double fraction = turns - static_cast<double>(static_cast<long long>(turns));
    fraction += fraction < 0.0 ? 1.0 : 0.0;
    const double position = fraction * SINE_TABLE_SIZE;
    const auto index = static_cast<int>(position);
    const auto between = static_cast<float>(position - index);
    return table[index] + (table[index + 1] - table[index]) * between;
}

} // namespace content::synth
