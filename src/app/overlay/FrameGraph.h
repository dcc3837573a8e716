#pragma once

#include <array>
#include <chrono>

namespace app {

// Wall-clock time between the frames the overlay sees, for its fps figure and frame-time graph:
// what the player sees, the engine's work and the wait for the screen together.
class FrameGraph
{
public:
    static constexpr int LENGTH = 240; // frames in the graph: four seconds at 60 fps

    // A frame is shown now.
    void Tick();
    // Adds one frame's time (ms), for tests and for Tick.
    void Add(float ms);

    // Frames a second over the newest second of the graph; 0 before the first frame time.
    float Fps() const;
    float LastMs() const { return count > 0 ? values[(next + LENGTH - 1) % LENGTH] : 0.0f; }
    float MaxMs() const;
    // The graph's values oldest first start at values[Offset()], wrapping (as ImGui's plots read them).
    const float* Values() const { return values.data(); }
    int Count() const { return count; }
    int Offset() const { return count < LENGTH ? 0 : next; }

private:
    using Clock = std::chrono::steady_clock;
    std::array<float, LENGTH> values{};
    int next = 0;
    int count = 0;
    Clock::time_point last;
    bool hasLast = false;
};

} // namespace app
