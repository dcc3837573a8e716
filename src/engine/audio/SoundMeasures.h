#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// Figures of a stereo recording (interleaved left, right floats from -1 to 1), for the sound bench and
// the tests: how loud it is as a listener hears it, how near its wave comes to full scale, how much
// of it is treble, and how wide it is.
struct SoundMeasures
{
    // Integrated loudness in LUFS: both channels K-weighted (a high shelf of about +4 dB above 2 kHz
    // and a high-pass under 40 Hz), the mean power of 400 ms blocks taken every 100 ms, with blocks
    // under -70 LUFS left out, then those more than 10 LU under the rest's loudness. -70 or lower when
    // nothing passes the gates.
    static double IntegratedLoudness(const std::vector<float>& stereo, int sampleRate);
    // The highest point of the wave between the samples too, in dB of full scale: the signal made four
    // times as dense by a windowed-sinc interpolator, and the loudest of those samples.
    static double TruePeakDb(const std::vector<float>& stereo);
    // Largest magnitude of any one sample, 0..
    static float SamplePeak(const std::vector<float>& stereo);
    // How many samples stand at or beyond full scale (clipped).
    static std::size_t ClippedSamples(const std::vector<float>& stereo, float fullScale = 0.9999f);
    // Share of the energy above cutoffHz, 0..1, from Hann-windowed spectra of 4096 frames (the mid:
    // left plus right).
    static double EnergyShareAbove(const std::vector<float>& stereo, int sampleRate, double cutoffHz);
    // Median over 4096-frame windows of the spectral centroid of the mid, Hz.
    static double MedianCentroidHz(const std::vector<float>& stereo, int sampleRate);
    // Correlation of left and right over frames first..last: 1 the same, 0 unrelated, -1 opposed.
    static double Correlation(const std::vector<float>& stereo, std::size_t first, std::size_t last);
};

} // namespace engine
