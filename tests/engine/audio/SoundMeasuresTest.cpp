/*
 * Checks the loudness, peak, spectrum and correlation measures on made-up signals whose right
 * answers follow from arithmetic. The measures take interleaved stereo and keep no state between
 * calls here, so the tests are independent of each other. Most signals are sines from Tone,
 * joined, added or altered in one channel to bring out a single property.
 */
#include "engine/audio/SoundMeasures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace {

using engine::SoundMeasures;
constexpr int RATE = 48000;

// Seconds of a sine in both channels (or only the left), at an amplitude and a phase.
std::vector<float> Tone(double hz, double amplitude, double seconds, bool isBoth = true, double phase = 0.0)
{
    // Two floats per frame. The cast drops a fraction of a frame, so durations should give whole
    // frames.
    std::vector<float> stereo(2 * static_cast<std::size_t>(seconds * RATE));
    for (std::size_t f = 0; f < stereo.size() / 2; ++f) {
        const auto value =
            static_cast<float>(amplitude * std::sin(2.0 * std::numbers::pi * hz * f / RATE + phase));
        stereo[2 * f] = value;
        stereo[2 * f + 1] = isBoth ? value : 0.0f;
    }
    return stereo;
}

TEST(SoundMeasures, LoudnessReadsAFullScaleToneInBothEarsAsZeroAndGatesSilenceOut)
{
    struct Case
    {
        std::vector<float> signal;
        double lufs;
        const char* why;
    };
    std::vector<float> withSilence = Tone(997.0, 0.1, 3.0);
    withSilence.resize(withSilence.size() * 3, 0.0f); // six seconds of silence after it
    std::vector<float> quietTail = Tone(997.0, 0.1, 3.0);
    const std::vector<float> whisper = Tone(997.0, 0.001, 3.0); // 40 dB under: the relative gate drops it
    quietTail.insert(quietTail.end(), whisper.begin(), whisper.end());
    // The -20.22 follows from 400 ms blocks taken every 100 ms: 27 hold only tone, and three at
    // its end hold 3/4, 1/2 and 1/4 of it. The mean power is 28.5 / 30 = 0.95, or 0.22 dB less.
    // One silent channel halves the power: 10 * log10(0.5) = -3.01.
    const Case cases[] = {
        {Tone(997.0, 1.0, 3.0), 0.0, "the reference: a 997 Hz sine at full scale in both channels"},
        {Tone(997.0, 0.1, 3.0), -20.0, "20 dB down"},
        {Tone(997.0, 1.0, 3.0, false), -3.01, "one channel only: half the power"},
        // The blocks that straddle the end still hold some of the tone and count: 0.2 dB of them.
        {withSilence, -20.22, "silence does not count"},
        {quietTail, -20.22, "nor does a whisper far under the rest"},
        {Tone(100.0, 0.1, 3.0), -21.87, "the high-pass takes 1.2 dB at 100 Hz, and the shelf adds nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_NEAR(SoundMeasures::IntegratedLoudness(c.signal, RATE), c.lufs, 0.15);
    }
    // Without weighting this tone would read about -20 like the 997 Hz one, so the bound asks for
    // at least 3 dB of lift.
    EXPECT_GT(SoundMeasures::IntegratedLoudness(Tone(4000.0, 0.1, 3.0), RATE), -17.0)
        << "treble is weighted up by the shelf";
    // Silence has no power to take a logarithm of. The bound accepts a floor of -70 or minus
    // infinity, but a NaN would fail it.
    EXPECT_LE(SoundMeasures::IntegratedLoudness(std::vector<float>(RATE * 2, 0.0f), RATE), -70.0);
}

TEST(SoundMeasures, TruePeakFindsTheWaveBetweenTheSamples)
{
    // A quarter of the sample rate, 45 degrees off: every sample sits at 0.707 of the crest.
    const std::vector<float> tone = Tone(RATE / 4.0, 0.5, 0.5, true, std::numbers::pi / 4.0);
    // The samples fall at 45, 135, 225 and 315 degrees, so none exceeds 0.5 * 0.707 = 0.354, about
    // -9 dB, while the wave itself reaches 0.5, about -6 dB.
    EXPECT_NEAR(SoundMeasures::SamplePeak(tone), 0.5f * std::sqrt(0.5f), 1e-3f);
    EXPECT_NEAR(SoundMeasures::TruePeakDb(tone), 20.0 * std::log10(0.5), 0.25);
    EXPECT_EQ(SoundMeasures::ClippedSamples(tone), 0u);
    std::vector<float> clipped = tone;
    // Both channels of frame 5, one at each end of the range: the count is of samples, not frames,
    // and takes in both signs.
    clipped[10] = 1.0f;
    clipped[11] = -1.0f;
    EXPECT_EQ(SoundMeasures::ClippedSamples(clipped), 2u);
}

TEST(SoundMeasures, TheTrebleShareAndTheCentroidFollowWhereTheEnergyIs)
{
    std::vector<float> mixed = Tone(200.0, 0.3, 2.0);
    const std::vector<float> high = Tone(4000.0, 0.3, 2.0);
    for (std::size_t i = 0; i < mixed.size(); ++i) {
        mixed[i] += high[i];
    }
    // Two tones of equal amplitude, one on each side of the 1000 Hz split, share the energy
    // evenly.
    EXPECT_NEAR(SoundMeasures::EnergyShareAbove(mixed, RATE, 1000.0), 0.5, 0.02);
    EXPECT_LT(SoundMeasures::EnergyShareAbove(Tone(200.0, 0.3, 2.0), RATE, 1000.0), 0.01);
    EXPECT_NEAR(SoundMeasures::MedianCentroidHz(Tone(500.0, 0.3, 2.0), RATE), 500.0, 15.0);
    // Equal tones weigh the same, so the centroid lies midway: (200 + 4000) / 2 = 2100.
    EXPECT_NEAR(SoundMeasures::MedianCentroidHz(mixed, RATE), 2100.0, 60.0);
}

TEST(SoundMeasures, CorrelationTellsMonoFromWideFromOpposed)
{
    const std::vector<float> mono = Tone(300.0, 0.3, 1.0);
    std::vector<float> opposed = mono;
    std::vector<float> apart = mono;
    std::uint32_t seed = 7;
    for (std::size_t f = 0; f < mono.size() / 2; ++f) {
        opposed[2 * f + 1] = -opposed[2 * f];
        seed = seed * 1664525u + 1013904223u;
        // The right channel becomes noise that has nothing to do with the tone on the left. Over
        // 48000 frames their products nearly cancel, but not fully, hence the wider tolerance
        // below.
        apart[2 * f + 1] = static_cast<float>(seed >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }
    EXPECT_NEAR(SoundMeasures::Correlation(mono, 0, RATE), 1.0, 1e-6);
    EXPECT_NEAR(SoundMeasures::Correlation(opposed, 0, RATE), -1.0, 1e-6);
    EXPECT_NEAR(SoundMeasures::Correlation(apart, 0, RATE), 0.0, 0.03);
}

} // namespace
