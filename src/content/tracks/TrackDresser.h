#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace content {

struct PreparedTrack;

// On the "Track" root: dresses the track for the eye when the run draws (headless runs skip it all):
// the drawn road with markings and kerbs, barriers, scenery, the field and the horizon under child
// "Dressing", the start gantry whose lamps follow the start lights, and the scene's Environment
// (sun, sky, fog). The driven road, barriers and field keep their colliders and stop being drawn.
class TrackDresser : public engine::ComponentOf<TrackDresser>
{
public:
    std::shared_ptr<const PreparedTrack> track;

    void Start() override;
    // Dresses the track now (once), whether or not the run draws.
    void Dress();
    bool IsDressed() const { return isDressed; }

private:
    bool isDressed = false;
};

} // namespace content
