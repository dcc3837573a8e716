/*
 * Captures the costly parts of a built collision mesh as plain data and gives them back to a later
 * build. Of copies out Bullet's tree, its edge records and the grid's cells; TreeInPlace and
 * FillEdgeInfo turn the first two back into Bullet's structures. The hash functions identify the
 * triangles a bake belongs to and also serve as a checksum over raw bytes.
 */
#include "engine/physics/CollisionBake.h"

#include <BulletCollision/CollisionShapes/btOptimizedBvh.h>
#include <BulletCollision/CollisionShapes/btTriangleInfoMap.h>

#include <cstring>
#include <new>

namespace engine {

namespace {

constexpr std::align_val_t TREE_ALIGNMENT{16};

} // namespace

// Size 0 still allocates one byte, so Data() is a real pointer while Size() stays 0.
AlignedBytes::AlignedBytes(std::size_t size)
    : data(static_cast<std::byte*>(::operator new(size == 0 ? 1 : size, TREE_ALIGNMENT))), size(size)
{
    std::memset(data, 0, size);
}

// Memory from the aligned operator new must go back through the aligned delete.
AlignedBytes::~AlignedBytes()
{
    ::operator delete(data, TREE_ALIGNMENT);
}

btOptimizedBvh* CollisionBake::TreeInPlace(std::unique_ptr<AlignedBytes>& outBytes) const
{
    if (!tree) {
        return nullptr;
    }
    // Deserialising in place makes the tree object out of the buffer itself and writes to it.
    // Working on a copy leaves the shared bake fit for further builds. The caller must keep
    // outBytes as long as it uses the returned tree.
    outBytes = std::make_unique<AlignedBytes>(tree->Size());
    std::memcpy(outBytes->Data(), tree->Data(), tree->Size());
    btOptimizedBvh* inPlace =
        btOptimizedBvh::deSerializeInPlace(outBytes->Data(), static_cast<unsigned>(outBytes->Size()), false);
    if (!inPlace) {
        outBytes.reset();
    }
    return inPlace;
}

void CollisionBake::FillEdgeInfo(btTriangleInfoMap& outMap) const
{
    // Inserted in the order Bullet made them, so that the map's own arrays come out the same.
    for (const BakedEdge& edge : edges) {
        btTriangleInfo info;
        info.m_flags = edge.flags;
        info.m_edgeV0V1Angle = edge.angles[0];
        info.m_edgeV1V2Angle = edge.angles[1];
        info.m_edgeV2V0Angle = edge.angles[2];
        outMap.insert(edge.triangle, info);
    }
}

CollisionBake CollisionBake::Of(std::uint64_t trianglesHash, const btOptimizedBvh& tree,
                                const btTriangleInfoMap& map, const TriangleGrid& grid)
{
    CollisionBake bake;
    bake.trianglesHash = trianglesHash;
    bake.cells = grid.CellsMade();
    bake.tree = std::make_shared<AlignedBytes>(tree.calculateSerializeBufferSize());
    // Called by its own name: Debian's Bullet tables lack the slot its header gives serializeInPlace.
    if (!tree.btQuantizedBvh::serialize(bake.tree->Data(), static_cast<unsigned>(bake.tree->Size()), false)) {
        // A bake whose tree could not be serialised keeps its edges and cells, and TreeInPlace
        // returns null for it.
        bake.tree.reset();
    }
    bake.edges.reserve(static_cast<std::size_t>(map.size()));
    for (int i = 0; i < map.size(); ++i) {
        const btTriangleInfo& info = *map.getAtIndex(i);
        bake.edges.push_back(BakedEdge{map.getKeyAtIndex(i).getUid1(),
                                       info.m_flags,
                                       {info.m_edgeV0V1Angle, info.m_edgeV1V2Angle, info.m_edgeV2V0Angle}});
    }
    return bake;
}

std::uint64_t HashBytes(std::span<const std::byte> bytes, std::uint64_t hash)
{
    constexpr std::uint64_t PRIME = 1099511628211ull;
    std::size_t at = 0;
    // 20 bytes are taken as two 8-byte words and then four single bytes. The words go through
    // memcpy since the span may start at an address not aligned for them.
    for (; at + sizeof(std::uint64_t) <= bytes.size(); at += sizeof(std::uint64_t)) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + at, sizeof word);
        hash = (hash ^ word) * PRIME;
    }
    for (; at < bytes.size(); ++at) {
        hash = (hash ^ static_cast<std::uint8_t>(bytes[at])) * PRIME;
    }
    return hash;
}

std::uint64_t HashTriangles(std::span<const float> vertices, std::span<const int> indices)
{
    // Hashing the counts first keeps apart meshes whose bytes run together the same but split
    // differently between vertices and indices. Each later call then starts from the hash before
    // it.
    const std::uint64_t counts[2] = {vertices.size(), indices.size()};
    std::uint64_t hash = HashBytes(std::as_bytes(std::span(counts)));
    hash = HashBytes(std::as_bytes(vertices), hash);
    return HashBytes(std::as_bytes(indices), hash);
}

} // namespace engine
