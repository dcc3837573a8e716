#pragma once

#include "engine/scene/Component.h"
#include "game/data/ReplayFile.h"

#include <optional>

// Hands a replay to the next race scene: the race that starts next runs it again instead of being
// driven, and takes it off the desk as it starts. It sits on an object of its own that outlives scene
// loads, made on first use.
class ReplayDesk : public engine::ComponentOf<ReplayDesk>
{
public:
    ReplayDesk() = default;
    ReplayDesk(const ReplayDesk& other) : ComponentOf(other) {}

    static ReplayDesk& Get();

    void Cue(Replay replay) { cue = std::move(replay); }
    // The cued replay, once; none when the next race is the player's own.
    std::optional<Replay> TakeCue();
    bool HasCue() const { return cue.has_value(); }

private:
    std::optional<Replay> cue;
};
