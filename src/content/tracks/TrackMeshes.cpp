/*
 * Makes the plain geometry of a track from its centre line: a road strip with verges, a wall along
 * each side, and a flat ground of tiles. The three builders walk the same stations and emit
 * flat-shaded quads through one helper, which relies on the corner order it is given to decide the
 * side a face looks to. Road and walls measure their offsets from the same road width and
 * shoulder, so the walls stand exactly on the road's outer edge. A line without stations gives
 * empty meshes, not null ones.
 */
#include "content/tracks/TrackMeshes.h"

#include <algorithm>
#include <cmath>

namespace content {

namespace {

// Each quad has four vertices of its own, so normals and colours aren't shared across edges and
// faces stay flat. The edges from a to b and from a to d must have length and not be parallel, or
// the normal can't be normalised.
void AddQuad(engine::MeshData& mesh, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
             const glm::vec3& d, const glm::vec4& colour)
{
    // a-b along one edge, d-c along the next; front face is counter-clockwise a, d, b.
    const glm::vec3 normal = glm::normalize(glm::cross(d - a, b - a));
    const auto base = static_cast<std::uint32_t>(mesh.positions.size());
    for (const glm::vec3& p : {a, b, c, d}) {
        mesh.positions.push_back(p);
        mesh.normals.push_back(normal);
        mesh.colours.push_back(colour);
    }
    for (std::uint32_t index : {0u, 3u, 1u, 1u, 3u, 2u}) {
        mesh.indices.push_back(base + index);
    }
}

glm::vec4 Rgba(const glm::vec3& c)
{
    return glm::vec4(c, 1.0f);
}

std::shared_ptr<engine::MeshData> RoadMesh(const TrackData& data, const CentreLine& line)
{
    auto mesh = std::make_shared<engine::MeshData>();
    const float kerb = data.roadWidth * 0.5f;
    const float edge = kerb + data.shoulder;
    const glm::vec4 road = Rgba(data.roadColour);
    const glm::vec4 verge = Rgba(glm::mix(data.roadColour, data.lineColour, 0.35f));
    // Wrap takes the last station's neighbour back to the first, which closes the lap.
    for (int i = 0; i < line.Count(); ++i) {
        const int j = line.Wrap(i + 1);
        const glm::vec3 &p = line.positions[i], &q = line.positions[j];
        const glm::vec3 &r = line.rights[i], &s = line.rights[j];
        // With a road 12 m wide and a 2 m shoulder this is -8, -6, 6, 8: verge, asphalt, verge.
        // The middle strip, k == 1, is the asphalt.
        const float across[4] = {-edge, -kerb, kerb, edge};
        for (int k = 0; k < 3; ++k) {
            AddQuad(*mesh, p + r * across[k], p + r * across[k + 1], q + s * across[k + 1], q + s * across[k],
                    k == 1 ? road : verge);
        }
    }
    return mesh;
}

std::shared_ptr<engine::MeshData> BarrierMesh(const TrackData& data, const CentreLine& line)
{
    constexpr float THICKNESS = 0.8f;
    constexpr float FOOTING = 1.5f; // m below the road, so nothing slips under
    auto mesh = std::make_shared<engine::MeshData>();
    const float inner = data.roadWidth * 0.5f + data.shoulder;
    const glm::vec4 colour = Rgba(data.barrierColour);
    const glm::vec4 top = Rgba(data.barrierColour * 0.8f);
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    // All of the left barrier, then all of the right: each side is one piece, with no edge shared with
    // the other, so the two can be made into collision shapes apart.
    for (float side : {-1.0f, 1.0f}) {
        for (int i = 0; i < line.Count(); ++i) {
            const int j = line.Wrap(i + 1);
            const glm::vec3 p = line.positions[i] + line.rights[i] * (side * inner);
            const glm::vec3 q = line.positions[j] + line.rights[j] * (side * inner);
            const glm::vec3 po = p + line.rights[i] * (side * THICKNESS);
            const glm::vec3 qo = q + line.rights[j] * (side * THICKNESS);
            const glm::vec3 h = up * data.barrierHeight;
            const glm::vec3 f = up * FOOTING;
            // Inner face toward the road, the top, the outer face.
            if (side > 0.0f) {
                AddQuad(*mesh, p - f, p + h, q + h, q - f, colour);
                AddQuad(*mesh, p + h, po + h, qo + h, q + h, top);
                AddQuad(*mesh, po + h, po - f, qo - f, qo + h, colour);
            } else {
                AddQuad(*mesh, p + h, p - f, q - f, q + h, colour);
                AddQuad(*mesh, po + h, p + h, q + h, qo + h, top);
                AddQuad(*mesh, po - f, po + h, qo + h, qo - f, colour);
            }
        }
    }
    return mesh;
}

std::shared_ptr<engine::MeshData> GroundMesh(const TrackData& data, const CentreLine& line)
{
    constexpr float MARGIN = 150.0f;
    constexpr float TILE = 50.0f;
    glm::vec3 low(1e9f), high(-1e9f);
    for (const glm::vec3& p : line.positions) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    // Below the lowest station, so the field doesn't cut through the road where the track dips.
    const float y = low.y - 0.3f;
    auto mesh = std::make_shared<engine::MeshData>();
    const glm::vec4 colour = Rgba(data.groundColour);
    // The last tile may run past the margin but never falls short. For x from 0 to 230, tiles
    // start at -150 and the last at 350, ending at 400, beyond the 380 needed.
    for (float x = low.x - MARGIN; x < high.x + MARGIN; x += TILE) {
        for (float z = low.z - MARGIN; z < high.z + MARGIN; z += TILE) {
            AddQuad(*mesh, {x, y, z}, {x + TILE, y, z}, {x + TILE, y, z + TILE}, {x, y, z + TILE}, colour);
        }
    }
    return mesh;
}

} // namespace

TrackMeshes MakeTrackMeshes(const TrackData& data, const CentreLine& line)
{
    TrackMeshes meshes;
    meshes.road = RoadMesh(data, line);
    meshes.barriers = BarrierMesh(data, line);
    meshes.ground = GroundMesh(data, line);
    return meshes;
}

} // namespace content
