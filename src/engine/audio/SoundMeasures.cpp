/*
 * Measures a finished stereo recording held in memory. Loudness runs each channel through two
 * biquads, sums the power over overlapping blocks and averages the blocks that pass two gates. The
 * treble share and the centroid both draw on ForEachSpectrum, which windows the mid, transforms it
 * and hands over one power spectrum at a time. The other figures come straight from the samples.
 * No state outlives a call, and input too short or silent gets a fixed fallback value instead of a
 * division by zero.
 */
#include "engine/audio/SoundMeasures.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace engine {

namespace {

constexpr double PI = std::numbers::pi;
// Must stay a power of two, because Fft splits its input in halves down to single values.
constexpr int SPECTRUM_SIZE = 4096;

// Second-order filter with its coefficients divided by a0 beforehand. z1 and z2 carry the signal's
// past, so each channel needs its own instance, fed in sample order.
struct Biquad
{
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double z1 = 0, z2 = 0;
    double Next(double x)
    {
        const double y = b0 * x + z1;
        // z1 takes the old z2, so it has to be updated before z2 is overwritten.
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

// The two stages of the K-weighting, for any sample rate.
Biquad HighShelf(int sampleRate)
{
    const double f0 = 1681.974450955533;
    const double gainDb = 3.999843853973347;
    const double q = 0.7071752369554196;
    // The tangent makes up for the frequency warping of the bilinear transform, so the corner
    // stays at f0 whatever the sample rate.
    const double k = std::tan(PI * f0 / sampleRate);
    // vh is the gain at the top of the band, about 1.58 for 4 dB; at zero frequency the
    // coefficients work out to a gain of 1.
    const double vh = std::pow(10.0, gainDb / 20.0);
    const double vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1.0 + k / q + k * k;
    Biquad f;
    f.b0 = (vh + vb * k / q + k * k) / a0;
    f.b1 = 2.0 * (k * k - vh) / a0;
    f.b2 = (vh - vb * k / q + k * k) / a0;
    f.a1 = 2.0 * (k * k - 1.0) / a0;
    f.a2 = (1.0 - k / q + k * k) / a0;
    return f;
}

Biquad HighPass(int sampleRate)
{
    const double f0 = 38.13547087602444;
    const double q = 0.5003270373238773;
    const double k = std::tan(PI * f0 / sampleRate);
    const double a0 = 1.0 + k / q + k * k;
    Biquad f;
    // The numerator sums to zero, so a constant offset in the recording adds nothing once the
    // filter has settled.
    f.b0 = 1.0;
    f.b1 = -2.0;
    f.b2 = 1.0;
    f.a1 = 2.0 * (k * k - 1.0) / a0;
    f.a2 = (1.0 - k / q + k * k) / a0;
    return f;
}

// Maps mean power to LUFS: a power of 1 gives -0.691. Zero power has no logarithm, so -200 stands
// for silence.
double ToLoudness(double power)
{
    return power > 0.0 ? -0.691 + 10.0 * std::log10(power) : -200.0;
}

// In-place radix-2 transform, unscaled; the size must be a power of two.
void Fft(std::vector<std::complex<double>>& a)
{
    const std::size_t n = a.size();
    // Puts the values in bit-reversed order, with j counting as i does but from the top bit down.
    // For n = 8, i = 1 pairs with j = 4 and i = 3 with j = 6; the test i < j keeps a pair from
    // being swapped back.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) {
            j ^= bit;
        }
        j ^= bit;
        if (i < j) {
            std::swap(a[i], a[j]);
        }
    }
    // Merges neighbouring transforms of half the length into one of full length, from pairs up to
    // the whole array.
    for (std::size_t length = 2; length <= n; length <<= 1) {
        const std::complex<double> step = std::polar(1.0, -2.0 * PI / static_cast<double>(length));
        for (std::size_t i = 0; i < n; i += length) {
            std::complex<double> w(1.0);
            for (std::size_t k = 0; k < length / 2; ++k) {
                const std::complex<double> u = a[i + k];
                const std::complex<double> v = a[i + k + length / 2] * w;
                a[i + k] = u + v;
                a[i + k + length / 2] = u - v;
                w *= step;
            }
        }
    }
}

// Calls visit(power spectrum) for every half-overlapping Hann window of the mid.
template <class Visit> void ForEachSpectrum(const std::vector<float>& stereo, Visit&& visit)
{
    const std::size_t frames = stereo.size() / 2;
    std::vector<double> window(SPECTRUM_SIZE);
    for (int i = 0; i < SPECTRUM_SIZE; ++i) {
        window[i] = 0.5 - 0.5 * std::cos(2.0 * PI * i / SPECTRUM_SIZE);
    }
    std::vector<std::complex<double>> bins(SPECTRUM_SIZE);
    // Real input has a mirrored spectrum, so the lower half is enough. The buffer is reused, so a
    // visitor must copy what it wants to keep.
    std::vector<double> power(SPECTRUM_SIZE / 2);
    // A tail that doesn't fill a window is left out, and a recording under 4096 frames gives no
    // visit at all.
    for (std::size_t start = 0; start + SPECTRUM_SIZE <= frames; start += SPECTRUM_SIZE / 2) {
        for (int i = 0; i < SPECTRUM_SIZE; ++i) {
            const std::size_t f = start + static_cast<std::size_t>(i);
            // Halving the sum keeps the mid within the range of one channel; parts that are
            // opposite in left and right cancel and are not measured.
            bins[i] = window[i] * 0.5 * (static_cast<double>(stereo[2 * f]) + stereo[2 * f + 1]);
        }
        Fft(bins);
        for (int k = 0; k < SPECTRUM_SIZE / 2; ++k) {
            power[k] = std::norm(bins[k]);
        }
        visit(power);
    }
}

} // namespace

double SoundMeasures::IntegratedLoudness(const std::vector<float>& stereo, int sampleRate)
{
    const std::size_t frames = stereo.size() / 2;
    // At 48000 Hz a block is 19200 frames and a hop 4800, so one second gives 7 blocks.
    const auto block = static_cast<std::size_t>(0.4 * sampleRate);
    const auto hop = static_cast<std::size_t>(0.1 * sampleRate);
    if (frames < block || hop == 0) {
        return -200.0;
    }
    // The K-weighted power of each frame, both channels summed.
    std::vector<double> weighted(frames);
    Biquad shelf[2] = {HighShelf(sampleRate), HighShelf(sampleRate)};
    Biquad pass[2] = {HighPass(sampleRate), HighPass(sampleRate)};
    for (std::size_t f = 0; f < frames; ++f) {
        double sum = 0.0;
        for (int c = 0; c < 2; ++c) {
            const double y = pass[c].Next(shelf[c].Next(stereo[2 * f + c]));
            sum += y * y;
        }
        weighted[f] = sum;
    }
    // Running totals make each block's sum a single subtraction, though the blocks overlap by
    // three quarters.
    std::vector<double> prefix(frames + 1, 0.0);
    for (std::size_t f = 0; f < frames; ++f) {
        prefix[f + 1] = prefix[f] + weighted[f];
    }
    std::vector<double> blocks;
    for (std::size_t start = 0; start + block <= frames; start += hop) {
        blocks.push_back((prefix[start + block] - prefix[start]) / static_cast<double>(block));
    }
    // The threshold is compared in LUFS, but the mean is taken over power, as decibels don't
    // average. It is 0 when no block passes.
    const auto gatedMean = [&](double threshold) {
        double sum = 0.0;
        std::size_t count = 0;
        for (double power : blocks) {
            if (ToLoudness(power) > threshold) {
                sum += power;
                ++count;
            }
        }
        return count > 0 ? sum / static_cast<double>(count) : 0.0;
    };
    const double absolute = gatedMean(-70.0);
    if (absolute <= 0.0) {
        return -200.0;
    }
    return ToLoudness(gatedMean(ToLoudness(absolute) - 10.0));
}

double SoundMeasures::TruePeakDb(const std::vector<float>& stereo)
{
    constexpr int FACTOR = 4;
    constexpr int HALF_TAPS = 12; // input samples each side of the point made
    // h(t) = sinc(t) under a Kaiser-like (Blackman) window, at the four phases between samples.
    double taps[FACTOR][2 * HALF_TAPS];
    for (int phase = 0; phase < FACTOR; ++phase) {
        for (int k = 0; k < 2 * HALF_TAPS; ++k) {
            // Distance from the wanted point to input sample k. At phase 2 the point lies midway,
            // so k = 11 and k = 12 get -0.5 and 0.5. At phase 0 only k = 11 has real weight, which
            // gives back the sample itself.
            const double t = static_cast<double>(k - HALF_TAPS + 1) - static_cast<double>(phase) / FACTOR;
            const double sinc = std::fabs(t) < 1e-9 ? 1.0 : std::sin(PI * t) / (PI * t);
            const double x = (t + HALF_TAPS) / (2.0 * HALF_TAPS);
            const double blackman = 0.42 - 0.5 * std::cos(2.0 * PI * x) + 0.08 * std::cos(4.0 * PI * x);
            taps[phase][k] = sinc * std::max(0.0, blackman);
        }
    }
    const auto frames = static_cast<std::ptrdiff_t>(stereo.size() / 2);
    double peak = 0.0;
    for (int c = 0; c < 2; ++c) {
        for (std::ptrdiff_t n = 0; n < frames; ++n) {
            for (int phase = 0; phase < FACTOR; ++phase) {
                double sum = 0.0;
                for (int k = 0; k < 2 * HALF_TAPS; ++k) {
                    const std::ptrdiff_t at = n - HALF_TAPS + 1 + k;
                    // Samples beyond either end count as silence.
                    if (at >= 0 && at < frames) {
                        sum += taps[phase][k] * stereo[2 * static_cast<std::size_t>(at) + c];
                    }
                }
                peak = std::max(peak, std::fabs(sum));
            }
        }
    }
    return peak > 0.0 ? 20.0 * std::log10(peak) : -200.0;
}

float SoundMeasures::SamplePeak(const std::vector<float>& stereo)
{
    float peak = 0.0f;
    for (float sample : stereo) {
        peak = std::max(peak, std::fabs(sample));
    }
    return peak;
}

// Counts samples, not frames: a frame clipped in both channels adds two.
std::size_t SoundMeasures::ClippedSamples(const std::vector<float>& stereo, float fullScale)
{
    return static_cast<std::size_t>(std::count_if(
        stereo.begin(), stereo.end(), [fullScale](float s) { return std::fabs(s) >= fullScale; }));
}

double SoundMeasures::EnergyShareAbove(const std::vector<float>& stereo, int sampleRate, double cutoffHz)
{
    // First bin at or above the cutoff: 1000 Hz at 48000 Hz is 85.3, so bin 86.
    const auto first = static_cast<int>(std::ceil(cutoffHz * SPECTRUM_SIZE / sampleRate));
    double above = 0.0;
    double total = 0.0;
    ForEachSpectrum(stereo, [&](const std::vector<double>& power) {
        // Bin 0, the constant part, stays out of both sums.
        for (int k = 1; k < SPECTRUM_SIZE / 2; ++k) {
            total += power[k];
            above += k >= first ? power[k] : 0.0;
        }
    });
    return total > 0.0 ? above / total : 0.0;
}

double SoundMeasures::MedianCentroidHz(const std::vector<float>& stereo, int sampleRate)
{
    std::vector<double> centroids;
    ForEachSpectrum(stereo, [&](const std::vector<double>& power) {
        double weighted = 0.0;
        double total = 0.0;
        for (int k = 1; k < SPECTRUM_SIZE / 2; ++k) {
            weighted += power[k] * k;
            total += power[k];
        }
        // Near-silent windows have no meaningful centroid and would distort the median.
        if (total > 1e-9) {
            // Turns a bin number into Hz: bin 100 at 48000 Hz is about 1172 Hz.
            centroids.push_back(weighted / total * sampleRate / SPECTRUM_SIZE);
        }
    });
    if (centroids.empty()) {
        return 0.0;
    }
    // Only the middle element needs its sorted place. With an even count this is the upper of the
    // two middle values.
    std::nth_element(centroids.begin(), centroids.begin() + centroids.size() / 2, centroids.end());
    return centroids[centroids.size() / 2];
}

double SoundMeasures::Correlation(const std::vector<float>& stereo, std::size_t first, std::size_t last)
{
    // Frames run from first up to but not including last, which is cut to the recording's end.
    last = std::min(last, stereo.size() / 2);
    double ll = 0.0, rr = 0.0, lr = 0.0, sl = 0.0, sr = 0.0;
    const double count = last > first ? static_cast<double>(last - first) : 0.0;
    for (std::size_t f = first; f < last; ++f) {
        const double l = stereo[2 * f];
        const double r = stereo[2 * f + 1];
        sl += l;
        sr += r;
        ll += l * l;
        rr += r * r;
        lr += l * r;
    }
    // An empty range counts as fully correlated, and leaves before the divisions by count.
    if (count <= 0.0) {
        return 1.0;
    }
    // These are sums, not means, since the common factor cancels in the ratio. Left 1, -1 against
    // right -1, 1 gives -2 / sqrt(2 * 2) = -1.
    const double covariance = lr - sl * sr / count;
    const double varL = ll - sl * sl / count;
    const double varR = rr - sr * sr / count;
    // A channel that never changes has no variance to divide by, so the result is 1.
    return varL > 0.0 && varR > 0.0 ? covariance / std::sqrt(varL * varR) : 1.0;
}

} // namespace engine
