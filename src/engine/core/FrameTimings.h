#pragma once

#include <array>
#include <chrono>

namespace engine {

// The parts of a frame, as the developer overlay shows them.
enum class FramePhase
{
    INPUT,    // input, and the pointer and focus events it brings
    PHYSICS,  // the fixed steps: FixedUpdate, the physics world, trigger events
    UPDATE,   // Start, Update, LateUpdate and the systems' late work
    ROUTINES, // routines whose wait is over, and end-of-frame routines
    DRAW      // the systems' drawing
};
inline constexpr int FRAME_PHASE_COUNT = 5;

// Wall-clock milliseconds that the last frame spent in each phase, and in all.
struct FrameTimings
{
    std::array<double, FRAME_PHASE_COUNT> phaseMs{};
    double frameMs = 0.0;

    double& operator[](FramePhase phase) { return phaseMs[static_cast<std::size_t>(phase)]; }
    double operator[](FramePhase phase) const { return phaseMs[static_cast<std::size_t>(phase)]; }
};

// Adds the time since the last mark to a phase of the frame being measured.
class PhaseClock
{
public:
    explicit PhaseClock(FrameTimings& timings) : timings(timings), start(Clock::now()), last(start)
    {
        timings = FrameTimings();
    }
    void Mark(FramePhase phase)
    {
        const Clock::time_point now = Clock::now();
        timings[phase] += std::chrono::duration<double, std::milli>(now - last).count();
        last = now;
    }
    // The whole frame, from the clock's start.
    void End() { timings.frameMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

private:
    using Clock = std::chrono::steady_clock;
    FrameTimings& timings;
    Clock::time_point start;
    Clock::time_point last;
};

} // namespace engine
