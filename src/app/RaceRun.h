#pragma once

#include "app/RaceWatch.h"

#include <memory>

namespace engine {
class Engine;
}

namespace app {

// Skips the menus: brings up the long-lived holders as the start-up scene does, stores the level's
// race hand-off as level selection does and loads its race scene. False, with an error line, for a
// level the ladder does not have.
bool StartRace(engine::Engine& engine, int levelIndex);

// Joins every race scene of the run, however it was reached: a watch that sums the race up for the
// report and, when asked, the autopilot.
class RaceSceneHook
{
public:
    explicit RaceSceneHook(bool useAutopilot) : useAutopilot(useAutopilot) {}

    // Call after every frame.
    void AfterFrame(engine::Engine& engine);
    // The race of the current scene has ended: its end panel is open.
    bool IsRaceFinished() const;
    // Sums up the race still running, if any, and returns the report's race fields.
    nlohmann::json ReportFields();

private:
    bool useAutopilot;
    int seenLoadCount = -1;
    engine::Weak<RaceWatch> watch;
    std::shared_ptr<RaceSummary> summary = std::make_shared<RaceSummary>();
};

} // namespace app
