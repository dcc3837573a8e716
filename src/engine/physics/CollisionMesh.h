#pragma once

#include "engine/core/MeshData.h"
#include "engine/physics/CollisionBake.h"
#include "engine/physics/TriangleGrid.h"

#include <cstddef>
#include <memory>
#include <vector>

class btBvhTriangleMeshShape;
class btTriangleIndexVertexArray;
struct btTriangleInfoMap;

namespace engine {

// A triangle-mesh collision shape with its bounding-volume tree and internal-edge info, which stops a
// sliding body from being launched at triangle seams, and a grid of its triangles that answers wheel
// rays and nearness queries. Safe to build on a background thread.
class CollisionMesh
{
public:
    explicit CollisionMesh(const MeshData& mesh);
    // Of count triangles from first on only (clamped to the mesh): a piece that has no edge in common with
    // the rest, since internal edges are only known within one collision mesh. A bake of the same
    // triangles gives the tree and the internal edges without making them; any other bake is ignored.
    CollisionMesh(const MeshData& mesh, std::size_t first, std::size_t count,
                  const CollisionBake* bake = nullptr);
    ~CollisionMesh();
    CollisionMesh(const CollisionMesh&) = delete;
    CollisionMesh& operator=(const CollisionMesh&) = delete;

    btBvhTriangleMeshShape& Shape() { return *shape; }
    const TriangleGrid& Grid() const { return grid; }
    const btTriangleInfoMap& EdgeInfo() const { return *edgeInfo; }
    // Whether the tree and internal edges came from a bake.
    bool IsFromBake() const { return treeBytes != nullptr; }
    // The tree and internal edges, for a later build of the same triangles.
    CollisionBake Bake() const;

private:
    void BuildTreeAndEdges();
    bool TakeBake(const CollisionBake& bake);

    std::vector<float> vertices;
    std::vector<int> indices;
    std::uint64_t trianglesHash = 0;
    std::unique_ptr<btTriangleIndexVertexArray> array;
    std::unique_ptr<AlignedBytes> treeBytes; // a baked tree lives in these; they outlive the shape
    std::unique_ptr<btBvhTriangleMeshShape> shape;
    std::unique_ptr<btTriangleInfoMap> edgeInfo;
    TriangleGrid grid;
};

} // namespace engine
