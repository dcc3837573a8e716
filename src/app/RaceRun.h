#pragma once

#include "app/RaceWatch.h"
#include "game/data/ReplayFile.h"

#include <memory>

namespace engine {
class Engine;
}

namespace app {

enum class RaceStart
{
    STARTED,
    NO_SUCH_LEVEL,  // the ladder has no such level, or the game no such race scene
    NOT_HANDED_OVER // the store did not keep the hand-off, so the race would run another level
};

// Skips the menus: brings up the long-lived holders as the start-up scene does, stores the level's
// race hand-off as level selection does and loads its race scene. Each failure has an error line.
RaceStart StartRace(engine::Engine& engine, int levelIndex);
// Skips the menus into a replay of a race: cues it and loads its race scene, storing nothing. False
// with why when this game cannot run it (a level the ladder does not have, a car not in the catalogue).
bool StartReplay(engine::Engine& engine, Replay replay, std::string& outWhy);

// Joins every race scene of the run, however it was reached: a watch that sums the race up for the
// report and, when asked, the autopilot.
class RaceSceneHook
{
public:
    // Made before the first scene loads: error lines logged from then on can tell why a race failed.
    // The autopilot, when used, drives with autopilotSkill (Autopilot::skill).
    RaceSceneHook(const engine::Engine& engine, bool useAutopilot, float autopilotSkill = 1.0f);

    // Call after every frame.
    void AfterFrame(engine::Engine& engine);
    // The race of the current scene has ended: its end panel is open.
    bool IsRaceFinished() const;
    // The race of the current scene cannot start; RaceError() tells why.
    bool HasRaceFailed() const { return !summary->error.empty(); }
    const std::string& RaceError() const { return summary->error; }
    // Sums up the race still running, if any, and returns the report's race fields.
    nlohmann::json ReportFields();

private:
    // The first error line logged since the race scene began loading, or a plain reason.
    std::string FirstErrorSince(const engine::Engine& engine, std::size_t line) const;

    bool useAutopilot;
    float autopilotSkill;
    int seenLoadCount = -1;
    std::size_t logMark = 0;   // log lines up to the end of the previous frame
    std::size_t sceneMark = 0; // log lines before the current race scene began loading
    engine::Weak<RaceWatch> watch;
    std::shared_ptr<RaceSummary> summary = std::make_shared<RaceSummary>();
};

} // namespace app
