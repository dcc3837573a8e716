#pragma once

#include "content/tracks/CentreLine.h"
#include "content/tracks/TrackData.h"
#include "engine/core/MeshData.h"

#include <memory>

namespace content {

// The driven geometry of one track, in world space (its drawn dress is TrackDressing).
struct TrackMeshes
{
    std::shared_ptr<engine::MeshData> road; // drivable: road and verges
    std::shared_ptr<engine::MeshData>
        barriers; // both sides, solid walls: the left's triangles, then the right's
    std::shared_ptr<engine::MeshData> ground; // a flat field under everything
};

TrackMeshes MakeTrackMeshes(const TrackData& data, const CentreLine& line);

} // namespace content
