#pragma once

#include "content/tracks/CentreLine.h"
#include "content/tracks/TrackData.h"
#include "content/tracks/TrackRoadside.h"
#include "engine/core/MeshData.h"
#include "engine/render/MeshInstances.h"

#include <array>
#include <memory>
#include <vector>

namespace content {

class MeshBuilder;
class TrackShape;

// The drawn-only dress of a track, in world space: nothing here is driven on or collided with. It is
// made only for runs that draw, off the main thread when the race loads in the background.
struct TrackDressing
{
    struct Section
    {
        std::shared_ptr<engine::MeshData> road;  // asphalt, markings, kerbs, verges, slopes: casts no shadow
        std::shared_ptr<engine::MeshData> props; // barriers and the scenery nearest this stretch
        // Where each roadside kind stands along this stretch (null: none).
        std::array<std::shared_ptr<const engine::InstanceList>, ROADSIDE_KINDS> roadside;
    };
    std::array<RoadsideMesh, ROADSIDE_KINDS> roadsideMeshes; // one per kind, shared by the sections
    std::vector<Section> sections;                           // along the lap, about a hundred metres each
    std::vector<std::shared_ptr<engine::MeshData>> ground;   // the field, in square patches
    std::shared_ptr<engine::MeshData> water;                 // a sea beside the field, or null
    std::shared_ptr<engine::MeshData> horizon;               // hills, peaks or a skyline far around
    std::shared_ptr<engine::MeshData> startMarks;            // the chequered line and the grid boxes
    std::shared_ptr<engine::MeshData> gantry;                // the frame over the start line
    std::array<std::shared_ptr<engine::MeshData>, 3> gantryLamps; // one per start light, in order
};

std::shared_ptr<TrackDressing> MakeTrackDressing(const TrackData& data, const CentreLine& line);

// The parts, each in its own file.
// Road and barriers of the segments between stations first and end (indexes into the shape's
// stations; end may pass the last one and wraps to the lap's start).
void AddRoadSegments(const TrackShape& shape, int first, int end, MeshBuilder& road, MeshBuilder& props);
std::shared_ptr<engine::MeshData> MakeStartMarks(const TrackShape& shape);
// The scenery beside the road, each thing put into the props of the section nearest to it.
void AddScenery(const TrackShape& shape, int trackSeed, const std::vector<int>& sectionOfSample,
                std::vector<MeshBuilder>& sectionProps, std::vector<RoadsidePlacements>& sectionRoadside);
std::vector<std::shared_ptr<engine::MeshData>> MakeGround(const TrackShape& shape, int trackSeed);
std::shared_ptr<engine::MeshData> MakeWater(const TrackShape& shape);
std::shared_ptr<engine::MeshData> MakeHorizon(const TrackShape& shape, int trackSeed);
void MakeGantry(const TrackShape& shape, TrackDressing& out);

} // namespace content
