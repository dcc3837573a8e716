#pragma once

#include "engine/scene/Component.h"

#include <nlohmann/json.hpp>

#include <memory>

class RaceManager;
class RaceUI;

namespace app {

// What the report tells about the last race of the run.
struct RaceSummary
{
    bool hasRace = false;
    nlohmann::json fields = nlohmann::json::object();
};

// Watches one race scene for the program: whether the race has ended, and what it came to. It sums
// the race up when asked and, at the latest, as its scene unloads; it is created after the scene's own
// objects, so it goes first and still sees them.
class RaceWatch : public engine::ComponentOf<RaceWatch>
{
public:
    RaceWatch() = default;
    RaceWatch(const RaceWatch& other) : ComponentOf(other), summary(other.summary) {}

    std::shared_ptr<RaceSummary> summary; // where the sum goes; shared with the program

    void Awake() override;
    void OnDestroy() override;

    // The player's car has finished: the end panel is open.
    bool IsFinished() const;
    void Summarize() const;

private:
    RaceManager* Manager() const;

    mutable engine::Weak<RaceManager> manager; // found on first use
    int coinsBefore = 0;
};

// The race fields of the report for a summary; "result" is "none" when no race ended.
nlohmann::json RaceFields(const RaceSummary& summary);

} // namespace app
