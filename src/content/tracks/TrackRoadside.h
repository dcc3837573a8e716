#pragma once

#include "content/tracks/TrackLook.h"
#include "engine/core/MeshData.h"

#include <glm/glm.hpp>

#include <array>
#include <memory>
#include <vector>

namespace content {

// The small things right behind the barrier that make speed visible as they rush past: marker posts,
// fence panels, tyre walls in the corners, stones and trees. Each kind is one mesh in the track's
// palette drawn once per placement, with a plainer mesh further out.
enum class RoadsideKind
{
    POST,
    FENCE,
    TYRES,
    STONE,
    TREE,
    COUNT
};
constexpr int ROADSIDE_KINDS = static_cast<int>(RoadsideKind::COUNT);

struct RoadsideMesh
{
    std::shared_ptr<engine::MeshData> near;
    std::shared_ptr<engine::MeshData> far; // null: nothing beyond the near distance
    float detailDistance = 60.0f;          // m: the near mesh this close
    float drawDistance = 200.0f;           // m: the far one this close
};

// Where each kind stands, as placement matrices (turn, uniform scale, place) in world space.
using RoadsidePlacements = std::array<std::vector<glm::mat4>, ROADSIDE_KINDS>;

// The meshes of every kind, at the origin, the thing's length along +x: empty for a kind the
// track's look has none of.
std::array<RoadsideMesh, ROADSIDE_KINDS> MakeRoadsideMeshes(const TrackLook& look);

// Which fence a track's look gets: a tall catch fence where crowds or buildings stand, a rail fence in
// the country, none in the desert.
enum class FenceKind
{
    NONE,
    RAIL,
    CATCH
};
FenceKind FenceOf(const TrackLook& look);

constexpr float FENCE_PANEL = 4.0f; // m, the length of one fence panel

// A placement at base, its length along the horizontal direction along, scaled by scale.
glm::mat4 Placement(const glm::vec3& base, const glm::vec3& along, float scale);

} // namespace content
