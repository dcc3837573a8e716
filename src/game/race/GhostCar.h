#pragma once

#include "engine/scene/Component.h"
#include "game/data/ReplayFile.h"

#include <cstddef>
#include <string>

class RaceManager;

// The level's record race driven beside the player's: a see-through copy of that race's car that
// follows its kept poses step by step. It is looks only (no body, no collider, no driver), so it
// touches nothing, is in no standings and the race runs as it would without it. At each waypoint the
// player takes, the HUD shows the gap to the record race there: "+1.2 s" behind it, "−0.4 s" ahead.
class GhostCar : public engine::ComponentOf<GhostCar>
{
public:
    static constexpr float ALPHA = 0.4f; // how much of the car shows

    GhostCar() = default;
    GhostCar(const GhostCar& other) : ComponentOf(other) {}

    // Makes the ghost of the record race beside the race; none when the race has no track in common.
    static GhostCar* Add(RaceManager& race, Replay record);

    void FixedUpdate() override;
    void LateUpdate() override;

    // "+1.2 s" or "−0.4 s": the player's time at a waypoint less the record race's there.
    static std::string GapText(double seconds);

private:
    void BuildLooks(const engine::GameObject& carTemplate);
    void WatchCrossings(RaceManager& race);

    engine::Weak<RaceManager> race;
    Replay record;
    std::size_t crossingsSeen = 0;
};
