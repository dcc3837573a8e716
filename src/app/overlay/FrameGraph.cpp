/*
 * Keeps the latest frame times in a ring: next is the slot to write, and once the ring is full
 * also the oldest value.
 */
#include "app/overlay/FrameGraph.h"

#include <algorithm>

namespace app {

void FrameGraph::Tick()
{
    const Clock::time_point now = Clock::now();
    if (hasLast) {
        Add(std::chrono::duration<float, std::milli>(now - last).count());
    }
    last = now;
    hasLast = true;
}

void FrameGraph::Add(float ms)
{
    values[next] = ms;
    next = (next + 1) % LENGTH;
    count = std::min(count + 1, LENGTH);
}

float FrameGraph::Fps() const
{
    float total = 0.0f;
    int frames = 0;
    // Newest first until a second is covered.
    for (int i = 1; i <= count && total < 1000.0f; ++i) {
        // Adding LENGTH keeps the index from going negative: with next at 0, the newest value is
        // at 239.
        total += values[(next + LENGTH - i) % LENGTH];
        ++frames;
    }
    return total > 0.0f ? 1000.0f * float(frames) / total : 0.0f;
}

float FrameGraph::MaxMs() const
{
    float most = 0.0f;
    for (int i = 0; i < count; ++i) {
        most = std::max(most, values[i]);
    }
    return most;
}

} // namespace app
