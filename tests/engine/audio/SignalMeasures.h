#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace audiotest {

// Interleaved stereo frames, as the mixer and the device give them.
using Stereo = std::vector<float>;

inline float Peak(const Stereo& mix, std::size_t fromFrame = 0, std::size_t toFrame = ~std::size_t(0))
{
    float peak = 0.0f;
    for (std::size_t i = 2 * fromFrame; i < std::min(mix.size(), 2 * toFrame); ++i) {
        peak = std::max(peak, std::fabs(mix[i]));
    }
    return peak;
}

inline float Rms(const Stereo& mix, std::size_t fromFrame, std::size_t toFrame)
{
    double sum = 0.0;
    std::size_t count = 0;
    for (std::size_t i = 2 * fromFrame; i < std::min(mix.size(), 2 * toFrame); ++i, ++count) {
        sum += double(mix[i]) * mix[i];
    }
    return count ? static_cast<float>(std::sqrt(sum / count)) : 0.0f;
}

// The first frame at or after fromFrame where either channel exceeds level; the mix's length in frames
// when none does.
inline std::size_t FirstLoudFrame(const Stereo& mix, std::size_t fromFrame, float level)
{
    for (std::size_t frame = fromFrame; 2 * frame + 1 < mix.size(); ++frame) {
        if (std::fabs(mix[2 * frame]) > level || std::fabs(mix[2 * frame + 1]) > level) {
            return frame;
        }
    }
    return mix.size() / 2;
}

// How well the mono sum of count frames from fromFrame matches itself moved by each lag up to longest,
// as normalized correlations (index = lag).
inline std::vector<double> SelfMatch(const Stereo& mix, std::size_t fromFrame, std::size_t count, int longest)
{
    std::vector<double> mono(count);
    double mean = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        mono[i] = 0.5 * (mix[2 * (fromFrame + i)] + mix[2 * (fromFrame + i) + 1]);
        mean += mono[i] / static_cast<double>(count);
    }
    for (double& value : mono) {
        value -= mean;
    }
    std::vector<double> scores(static_cast<std::size_t>(longest + 2), 0.0);
    for (int lag = 1; lag <= longest + 1 && lag < static_cast<int>(count); ++lag) {
        double product = 0.0;
        double energyA = 0.0;
        double energyB = 0.0;
        for (std::size_t i = 0; i + lag < count; ++i) {
            product += mono[i] * mono[i + lag];
            energyA += mono[i] * mono[i];
            energyB += mono[i + lag] * mono[i + lag];
        }
        scores[lag] = product / std::sqrt(energyA * energyB + 1e-30);
    }
    return scores;
}

// The period, in frames, at which the sound best repeats between shortest and longest, placed between
// whole frames by a parabola through the peak; the correlation there goes to outCorrelation. Where
// several multiples of the period fit equally, the shortest one within 2 % of the best is taken.
inline double RepeatPeriod(const Stereo& mix, std::size_t fromFrame, std::size_t count, int shortest,
                           int longest, double* outCorrelation = nullptr)
{
    shortest = std::max(shortest, 2);
    const std::vector<double> scores = SelfMatch(mix, fromFrame, count, longest);
    double best = -2.0;
    for (int lag = shortest; lag <= longest; ++lag) {
        best = std::max(best, scores[lag]);
    }
    int bestLag = shortest;
    for (int lag = shortest; lag <= longest; ++lag) {
        const bool isPeak = scores[lag] >= scores[lag - 1] && scores[lag] >= scores[lag + 1];
        if (isPeak && scores[lag] >= best - 0.02) {
            bestLag = lag;
            break;
        }
    }
    if (outCorrelation) {
        *outCorrelation = scores[bestLag];
    }
    const double left = scores[bestLag - 1];
    const double right = scores[bestLag + 1];
    const double curve = left - 2.0 * scores[bestLag] + right;
    return curve < 0.0 ? bestLag + 0.5 * (left - right) / curve : bestLag;
}

} // namespace audiotest
