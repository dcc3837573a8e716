#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace app {

// The window's clock: real seconds between frames, cut at MAX_FRAME. A stall (a dragged window, a
// breakpoint) then drops the lost time instead of owing the game an avalanche of physics steps: at
// most MAX_FRAME / 0.02 s steps run in one frame.
class FrameClock
{
public:
    static constexpr double MAX_FRAME = 0.1;

    // Seconds since the previous tick (the first tick gives one 60th of a second).
    double Tick() { return Tick(std::chrono::steady_clock::now()); }
    double Tick(std::chrono::steady_clock::time_point now)
    {
        const double seconds = hasTicked ? std::chrono::duration<double>(now - last).count() : 1.0 / 60.0;
        last = now;
        hasTicked = true;
        return std::clamp(seconds, 0.0, MAX_FRAME);
    }

private:
    std::chrono::steady_clock::time_point last;
    bool hasTicked = false;
};

// Wall milliseconds per drawn frame, for the report's median and 99th percentile.
class FrameTimes
{
public:
    void Add(double milliseconds) { samples.push_back(milliseconds); }
    int Count() const { return static_cast<int>(samples.size()); }
    // The value below which the share q (0..1) of the frames lie; 0 without frames.
    double Percentile(double q) const
    {
        if (samples.empty()) {
            return 0.0;
        }
        std::vector<double> sorted = samples;
        std::sort(sorted.begin(), sorted.end());
        const auto index = static_cast<std::size_t>(q * double(sorted.size() - 1) + 0.5);
        return sorted[std::min(index, sorted.size() - 1)];
    }

private:
    std::vector<double> samples;
};

} // namespace app
