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

// The period, in frames, at which the mono sum of count frames from fromFrame best repeats itself,
// searched between shortest and longest; the normalized correlation there goes to outCorrelation.
inline double RepeatPeriod(const Stereo& mix, std::size_t fromFrame, std::size_t count, int shortest,
                           int longest, double* outCorrelation = nullptr)
{
    std::vector<double> mono(count);
    double mean = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        mono[i] = 0.5 * (mix[2 * (fromFrame + i)] + mix[2 * (fromFrame + i) + 1]);
        mean += mono[i] / count;
    }
    for (double& value : mono) {
        value -= mean;
    }
    double best = -2.0;
    int bestLag = shortest;
    std::vector<double> scores(static_cast<std::size_t>(longest + 2), 0.0);
    for (int lag = std::max(1, shortest - 1); lag <= longest + 1 && lag < static_cast<int>(count); ++lag) {
        double product = 0.0;
        double energyA = 0.0;
        double energyB = 0.0;
        for (std::size_t i = 0; i + lag < count; ++i) {
            product += mono[i] * mono[i + lag];
            energyA += mono[i] * mono[i];
            energyB += mono[i + lag] * mono[i + lag];
        }
        scores[lag] = product / std::sqrt(energyA * energyB + 1e-30);
        if (lag >= shortest && lag <= longest && scores[lag] > best) {
            best = scores[lag];
            bestLag = lag;
        }
    }
    if (outCorrelation) {
        *outCorrelation = best;
    }
    // A parabola through the peak and its neighbours places it between whole frames.
    const double left = scores[bestLag - 1];
    const double right = scores[bestLag + 1];
    const double curve = left - 2.0 * best + right;
    return curve < 0.0 ? bestLag + 0.5 * (left - right) / curve : bestLag;
}

} // namespace audiotest
