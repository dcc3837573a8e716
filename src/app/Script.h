#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace app {

// Scripted input for headless runs: timed steps that touch UI objects by path, hold or lift the
// pointer, press keys, or wait for an object or a scene, as a person at the screen would. One step a
// line: "WHEN ACTION [ARGUMENT...]"; WHEN is "@T" (T seconds after the program started) or "+T" (T
// seconds after the previous step). Time is the run's frame time, which pausing the game does not stop.
// Taps, holds and releases name a pointer from 1 to MAX_POINTERS (1 when left out), each a finger of
// its own; a tap or hold with a pointer that is down lifts that pointer first.
// The format is described in the README under "Scripted input".
class Script
{
public:
    enum class Action
    {
        TAP,
        HOLD,
        RELEASE,
        KEY,
        WAIT_FOR,
        WAIT_SCENE,
        QUIT
    };

    struct Step
    {
        int line = 0;
        bool isRelative = true;
        double seconds = 0.0;
        Action action = Action::TAP;
        std::string argument; // object path, key name or scene name
        double timeout = DEFAULT_TIMEOUT;
        int pointer = 1; // of a tap, hold or release
    };

    static constexpr double DEFAULT_TIMEOUT = 60.0; // seconds a wait step holds the script at most
    static constexpr std::size_t MAX_SCRIPT_BYTES = 1024 * 1024; // a longer file is refused unread
    static constexpr int MAX_POINTERS = 10;
    // The input pointer id of a script's pointer n; clear of the mouse's and the screen's fingers.
    static constexpr int POINTER_ID_BASE = 1000;
    static int PointerId(int number) { return POINTER_ID_BASE + number; }

    // The steps of a script text, or none with outError naming the line at fault.
    static std::optional<Script> Parse(const std::string& text, const std::string& sourceName,
                                       std::string& outError);
    // A folder, a missing file or one longer than MAX_SCRIPT_BYTES is refused with outError.
    static std::optional<Script> Load(const std::string& path, std::string& outError);

    // Before each frame: queues the input of every step that has come due. A step that cannot be
    // carried out (no such object, a wait that timed out) is one error line and ends the script.
    void BeforeFrame(engine::Engine& engine);

    const std::vector<Step>& Steps() const { return steps; }
    int StepsDone() const { return next; }
    bool IsFinished() const { return next >= static_cast<int>(steps.size()) || !error.empty(); }
    const std::string& Error() const { return error; }

private:
    // True when the step is over; false while it waits.
    bool Run(const Step& step, engine::Engine& engine, std::int64_t now);
    void Fail(const Step& step, const std::string& why);

    std::vector<Step> steps;
    int next = 0;
    // Frame time in engine ticks: when the previous step finished, and when the current wait began.
    std::int64_t previousTick = 0;
    std::optional<std::int64_t> waitingSince;
    std::vector<int> keysToLift;
    std::string error;
};

} // namespace app
