#include "content/sound/SoundClips.h"
#include "content/sound/SoundSynth.h"

#include <algorithm>
#include <cmath>

namespace content {

using namespace synth;

namespace {

float Seconds(int n)
{
    return static_cast<float>(n) / SAMPLE_RATE;
}

} // namespace

// Air drawn into the engine: a broad band of noise around 2 kHz that the revs raise.
std::shared_ptr<engine::AudioClip> MakeIntakeClip()
{
    auto clip = MakeClip("intake", 1.0f);
    const std::vector<float> noise = NoiseTable(static_cast<int>(clip->samples.size()), 0x1A7Au);
    Resonator band(1900.0f, 2400.0f);
    OnePole low(500.0f);
    FillLoop(*clip, [&](int n) {
        const float value = band.Next(noise[n]);
        return value - 0.6f * low.Next(value);
    });
    Normalize(*clip, 0.7f);
    return clip;
}

// A supercharger's whine: a thin 1000 Hz tone with its octave and a little of its twelfth.
std::shared_ptr<engine::AudioClip> MakeWhineClip()
{
    auto clip = MakeClip("whine", 1.0f);
    for (std::size_t n = 0; n < clip->samples.size(); ++n) {
        const double turns = 1000.0 * static_cast<double>(n) / SAMPLE_RATE;
        clip->samples[n] = Sine(turns) + 0.35f * Sine(2.0 * turns) + 0.1f * Sine(3.0 * turns);
    }
    Normalize(*clip, 0.5f);
    return clip;
}

// One crack of unburnt fuel in the exhaust: a sharp burst and a short, low thump.
std::shared_ptr<engine::AudioClip> MakePopClip()
{
    auto clip = MakeClip("pop", 0.14f);
    Noise noise(0x909u);
    OnePole low(3500.0f);
    Resonator body(140.0f, 90.0f);
    for (std::size_t n = 0; n < clip->samples.size(); ++n) {
        const float t = Seconds(static_cast<int>(n));
        const float burst = low.Next(noise.Next()) * Strike(t, 0.0003f, 0.012f);
        clip->samples[n] = burst + 4.0f * body.Next(burst);
    }
    Normalize(*clip, 0.75f);
    FadeEnds(*clip, 0.0f, 0.02f);
    return clip;
}

// Tyres rolling on tarmac: a roar with a broad band of hiss over it, the grain of the surface.
std::shared_ptr<engine::AudioClip> MakeRoadClip(bool isLeft)
{
    auto clip = MakeClip(isLeft ? "road" : "road_r", 1.0f);
    const std::vector<float> noise =
        NoiseTable(static_cast<int>(clip->samples.size()), isLeft ? 0x70ADu : 0x70AEu);
    OnePole roar(400.0f);
    OnePole roar2(400.0f);
    Resonator hiss(1800.0f, 2400.0f);
    Resonator grain(5000.0f, 4000.0f);
    FillLoop(*clip, [&](int n) {
        const float white = noise[n];
        return 0.9f * roar2.Next(roar.Next(white)) + 0.9f * hiss.Next(white) + 0.45f * grain.Next(white);
    });
    Normalize(*clip, 0.7f);
    return clip;
}

// Tyres drumming over the kerb's ridges, 25 a second: each ridge a low knock with a slap of rubber.
std::shared_ptr<engine::AudioClip> MakeKerbClip()
{
    auto clip = MakeClip("kerb", 0.4f);
    const int period = SAMPLE_RATE / 25;
    const std::vector<float> noise = NoiseTable(static_cast<int>(clip->samples.size()), 0xCE2Bu);
    Resonator slap(1200.0f, 900.0f);
    FillLoop(*clip, [&](int n) {
        const float into = Seconds(n % period);
        const float knock = std::sin(2.0f * PI * 70.0f * into) * Strike(into, 0.001f, 0.012f);
        return knock + 0.8f * slap.Next(noise[n] * Strike(into, 0.0005f, 0.004f));
    });
    Normalize(*clip, 0.7f);
    return clip;
}

// Grass and gravel: a rumble of the uneven ground, stones crunching and cracking under the tread,
// and the swish of grass.
std::shared_ptr<engine::AudioClip> MakeOffRoadClip()
{
    auto clip = MakeClip("offroad", 1.0f);
    const int length = static_cast<int>(clip->samples.size());
    const std::vector<float> noise = NoiseTable(length, 0x6EA7u);
    const std::vector<float> stones = NoiseTable(length, 0x5707u);
    OnePole rumble(150.0f);
    Resonator crunch(3000.0f, 2500.0f);
    Resonator swish(5000.0f, 4000.0f);
    float crack = 0.0f;
    FillLoop(*clip, [&](int n) {
        // About 400 stones a second, each a tiny struck click of its own strength.
        if (stones[n] > 0.983f) {
            crack = 0.4f + 0.6f * std::fabs(noise[(n * 13) % length]);
        }
        crack *= 0.995f;
        const float white = noise[n];
        const float gust = 0.75f + 0.25f * Sine(3.0 * n / SAMPLE_RATE);
        return 2.5f * rumble.Next(white) + 1.2f * crunch.Next(white * crack) +
               0.25f * gust * swish.Next(white);
    });
    Normalize(*clip, 0.7f);
    return clip;
}

// Metal along a barrier: narrow ringing bands of noise that grind and chatter.
std::shared_ptr<engine::AudioClip> MakeScrapeClip()
{
    auto clip = MakeClip("scrape", 1.0f);
    const std::vector<float> noise = NoiseTable(static_cast<int>(clip->samples.size()), 0x5C4Au);
    Resonator ringA(1250.0f, 60.0f);
    Resonator ringB(2150.0f, 80.0f);
    Resonator ringC(3400.0f, 120.0f);
    Resonator grit(4500.0f, 3000.0f);
    FillLoop(*clip, [&](int n) {
        const double t = static_cast<double>(n) / SAMPLE_RATE;
        const float chatter = 0.6f + 0.4f * std::fabs(Sine(17.0 * t) * Sine(5.0 * t + 0.2));
        const float white = noise[n] * chatter;
        return 3.0f * ringA.Next(white) + 2.5f * ringB.Next(white) + 2.0f * ringC.Next(white) +
               0.5f * grit.Next(white);
    });
    Normalize(*clip, 0.7f);
    return clip;
}

// Rushing air, one half of a pair: the two ears hear different gusts.
std::shared_ptr<engine::AudioClip> MakeWindClip(bool isLeft)
{
    auto clip = MakeClip(isLeft ? "wind_l" : "wind_r", 2.0f);
    const std::vector<float> noise =
        NoiseTable(static_cast<int>(clip->samples.size()), isLeft ? 0x11D1u : 0x22D2u);
    OnePole low(500.0f);
    Resonator rush(1600.0f, 2000.0f);
    Resonator whistle(4200.0f, 3000.0f);
    const double phase = isLeft ? 0.0 : 0.37;
    FillLoop(*clip, [&](int n) {
        const double t = static_cast<double>(n) / SAMPLE_RATE;
        const float gust = 0.7f + 0.2f * Sine(0.5 * t + phase) + 0.1f * Sine(1.5 * t + 2.0 * phase);
        const float white = noise[n];
        return gust * (0.6f * low.Next(white) + 1.0f * rush.Next(white) + 0.6f * whistle.Next(white));
    });
    Normalize(*clip, 0.7f);
    return clip;
}

// A car rushing by: a band of noise that climbs as the car comes and falls as it goes.
std::shared_ptr<engine::AudioClip> MakeWhooshClip()
{
    auto clip = MakeClip("whoosh", 0.9f);
    Noise noise(0x3005u);
    Resonator band(600.0f, 500.0f);
    OnePole low(300.0f);
    for (std::size_t n = 0; n < clip->samples.size(); ++n) {
        const float t = Seconds(static_cast<int>(n));
        if (n % 64 == 0) {
            const float centre = 500.0f + 2200.0f * std::exp(-std::pow((t - 0.18f) / 0.12f, 2.0f));
            band.Tune(centre, 0.8f * centre);
        }
        const float envelope = t < 0.18f ? std::pow(t / 0.18f, 2.0f) : std::exp(-(t - 0.18f) / 0.16f);
        const float white = noise.Next();
        clip->samples[n] = envelope * (1.5f * band.Next(white) + 1.0f * low.Next(white));
    }
    Normalize(*clip, 0.6f);
    FadeEnds(*clip, 0.0f, 0.05f);
    return clip;
}

namespace {

// A short blip: a tone that glides from one pitch to another.
std::shared_ptr<engine::AudioClip> MakeBlip(const char* name, float fromHz, float toHz, float seconds,
                                            float peak)
{
    auto clip = MakeClip(name, seconds);
    double turns = 0.0;
    const auto count = static_cast<float>(clip->samples.size());
    for (std::size_t n = 0; n < clip->samples.size(); ++n) {
        const float share = static_cast<float>(n) / count;
        const float t = Seconds(static_cast<int>(n));
        turns += (fromHz + (toHz - fromHz) * std::min(1.0f, share * 1.6f)) / SAMPLE_RATE;
        const float envelope = std::min(1.0f, t / 0.002f) * std::exp(-t / (0.35f * seconds));
        clip->samples[n] = envelope * (Sine(turns) + 0.2f * Sine(2.0 * turns) + 0.08f * Sine(3.0 * turns));
    }
    Normalize(*clip, peak);
    FadeEnds(*clip, 0.0f, 0.008f);
    return clip;
}

} // namespace

std::shared_ptr<engine::AudioClip> MakeFocusClip()
{
    return MakeBlip("focus", 1500.0f, 1700.0f, 0.04f, 0.18f);
}

std::shared_ptr<engine::AudioClip> MakeBackClip()
{
    return MakeBlip("back", 1100.0f, 650.0f, 0.11f, 0.26f);
}

// Purchase: two bright bell notes rising, a fifth apart, over a soft shimmer.
std::shared_ptr<engine::AudioClip> MakePurchaseClip()
{
    auto clip = MakeClip("purchase", 0.7f);
    const float notes[] = {987.77f, 1479.98f};
    for (int k = 0; k < 2; ++k) {
        const auto first = static_cast<std::size_t>(0.08f * static_cast<float>(k) * SAMPLE_RATE);
        for (std::size_t n = first; n < clip->samples.size(); ++n) {
            const float t = Seconds(static_cast<int>(n - first));
            const double turns = static_cast<double>(t) * notes[k];
            const float ring = Sine(turns + 0.3 * std::exp(-t / 0.05f) * Sine(3.0 * turns));
            clip->samples[n] += ring * Strike(t, 0.002f, k == 1 ? 0.2f : 0.1f);
        }
    }
    Normalize(*clip, 0.28f);
    FadeEnds(*clip, 0.0f, 0.1f);
    return clip;
}

// Locked: a low, dull double buzz, a refusal.
std::shared_ptr<engine::AudioClip> MakeLockedClip()
{
    auto clip = MakeClip("locked", 0.26f);
    OnePole soft(1500.0f);
    for (std::size_t n = 0; n < clip->samples.size(); ++n) {
        const float t = Seconds(static_cast<int>(n));
        const float into = t < 0.12f ? t : t - 0.13f;
        const float gate = t < 0.1f || (t > 0.13f && t < 0.23f) ? 1.0f : 0.0f;
        const double turns = static_cast<double>(t) * 165.0;
        const float buzz = Sine(turns) + 0.5f * Sine(3.0 * turns) + 0.3f * Sine(5.0 * turns);
        clip->samples[n] = soft.Next(gate * buzz * std::min(1.0f, into / 0.004f));
    }
    Normalize(*clip, 0.24f);
    FadeEnds(*clip, 0.0f, 0.01f);
    return clip;
}

} // namespace content
