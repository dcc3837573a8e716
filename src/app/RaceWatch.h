#pragma once

#include "engine/scene/Component.h"

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>

class RaceManager;
class RaceUI;

namespace app {

// What the report tells about the last race of the run.
struct RaceSummary
{
    bool hasRace = false;
    nlohmann::json fields = nlohmann::json::object();
    std::string error; // why a race could not start; empty when none failed
};

struct RaceWatchSettings
{
    std::shared_ptr<RaceSummary> summary; // where the sum goes; shared with the program

    bool operator==(const RaceWatchSettings&) const = default;
};

// Watches one race scene for the program: whether the race has ended, and what it came to. It sums
// the race up when asked and, at the latest, as its scene unloads; it is created after the scene's own
// objects, so it goes first and still sees them.
class RaceWatch : public engine::ComponentWith<RaceWatch, RaceWatchSettings>
{
public:
    RaceWatch() = default;
    RaceWatch(const RaceWatch& other) : ComponentWith(other) {}

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // The player's car has finished: the end panel is open.
    bool IsFinished() const;
    // The scene's race did not set itself up when it started: it will never be driven or end.
    bool HasFailedToStart() const { return hasFailedToStart; }
    void Summarize() const;

private:
    RaceManager* Manager() const;

    void DriveOdometer();
    void WatchGears();

    mutable engine::Weak<RaceManager> manager; // found on first use
    float odometer = 0.0f;                     // m the player's car has driven
    float turnRad = 0.0f;                      // its heading's changes summed, right positive
    std::optional<glm::vec3> lastPosition;     // of the player's car, the frame before
    glm::vec3 lastForward{0.0f};
    int lastGear = 0;              // the player's forward gear the frame before, 0 for none
    double lastDownShiftAt = -1e9; // game time of its last shift down
    int gearHunts = 0;             // shifts up again within GEAR_HUNT_SECONDS of a shift down
    int coinsBefore = 0;
    bool isStartChecked = false;
    bool hasFailedToStart = false;
};

// The race fields of the report for a summary; "result" is "none" when no race ended, and "error"
// tells why a race could not start.
nlohmann::json RaceFields(const RaceSummary& summary);

} // namespace app
