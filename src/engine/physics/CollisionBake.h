#pragma once

#include "engine/physics/TriangleGrid.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class btOptimizedBvh;
struct btTriangleInfoMap;

namespace engine {

// Bytes aligned as Bullet's in-place tree wants them (16), owned.
class AlignedBytes
{
public:
    explicit AlignedBytes(std::size_t size);
    ~AlignedBytes();
    AlignedBytes(const AlignedBytes&) = delete;
    AlignedBytes& operator=(const AlignedBytes&) = delete;

    std::byte* Data() { return data; }
    const std::byte* Data() const { return data; }
    std::size_t Size() const { return size; }

private:
    std::byte* data;
    std::size_t size;
};

// One triangle's internal-edge record as Bullet keeps it: its key in the map, its flags and three angles.
struct BakedEdge
{
    std::int32_t triangle = 0;
    std::int32_t flags = 0;
    float angles[3] = {0.0f, 0.0f, 0.0f};
};

// What building a collision mesh computes from its triangles alone: Bullet's bounding-volume tree (in
// Bullet's own in-place form), its internal-edge records in the order Bullet made them, and the cells of
// the mesh's triangle grid. Made once
// (at build time, for the tracks) and handed to a later build of the same triangles, which then skips
// the work and ends with the same structures, bit for bit.
struct CollisionBake
{
    std::uint64_t trianglesHash = 0; // of the triangles the structures were made from
    std::shared_ptr<AlignedBytes> tree;
    std::vector<BakedEdge> edges;
    TriangleGrid::Cells cells;

    // Bullet's tree of the bake, pointing into bytes of its own (a copy of tree), which outlive it.
    btOptimizedBvh* TreeInPlace(std::unique_ptr<AlignedBytes>& outBytes) const;
    void FillEdgeInfo(btTriangleInfoMap& outMap) const;

    static CollisionBake Of(std::uint64_t trianglesHash, const btOptimizedBvh& tree,
                            const btTriangleInfoMap& map, const TriangleGrid& grid);
};

// FNV-1a, 64 bits wide, over the 64-bit words of bytes (a part word at the end byte by byte): quick, and
// wide enough that two different meshes never meet in practice.
constexpr std::uint64_t HASH_START = 14695981039346656037ull;
std::uint64_t HashBytes(std::span<const std::byte> bytes, std::uint64_t hash = HASH_START);
// A 64-bit hash of a mesh's triangles: three floats per vertex, three indices per triangle.
std::uint64_t HashTriangles(std::span<const float> vertices, std::span<const int> indices);

} // namespace engine
