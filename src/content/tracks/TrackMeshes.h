#pragma once

#include "content/tracks/CentreLine.h"
#include "content/tracks/TrackData.h"
#include "engine/physics/MeshData.h"

#include <memory>

namespace content {

// The generated geometry of one track, in world space.
struct TrackMeshes
{
    std::shared_ptr<engine::MeshData> road; // drivable: road and verges
    std::shared_ptr<engine::MeshData>
        barriers; // both sides, solid walls: the left's triangles, then the right's
    std::shared_ptr<engine::MeshData> ground;   // a flat field under everything
    std::shared_ptr<engine::MeshData> markings; // start/finish line, drawn only
    std::shared_ptr<engine::MeshData> scenery;  // boxes beside the track, drawn only
};

TrackMeshes MakeTrackMeshes(const TrackData& data, const CentreLine& line);

} // namespace content
