#include "engine/physics/CollisionMesh.h"

#include "engine/core/Alongside.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace engine {

namespace {

// How many of a triangle's corners lie in the box low..high, widened well past the distance within which
// Bullet takes two corners for one.
int CornersWithin(const glm::vec3 (&corners)[3], const btVector3& low, const btVector3& high)
{
    constexpr float WIDEN = 1e-3f; // m
    int count = 0;
    for (const glm::vec3& c : corners) {
        count += c.x >= low.x() - WIDEN && c.x <= high.x() + WIDEN && c.y >= low.y() - WIDEN &&
                         c.y <= high.y() + WIDEN && c.z >= low.z() - WIDEN && c.z <= high.z() + WIDEN
                     ? 1
                     : 0;
    }
    return count;
}

// Bullet's internal-edge pass asks its mesh shape for the triangles around each triangle in turn, and
// learns from those that share an edge with it. This shape answers from the grid instead of walking a
// tree, each triangle once, and only those with two corners in the box asked about (no other can share
// an edge); it has no tree of its own and is only ever handed to that pass.
class GridNeighbourShape : public btBvhTriangleMeshShape
{
public:
    GridNeighbourShape(btStridingMeshInterface* mesh, const TriangleGrid& grid)
        : btBvhTriangleMeshShape(mesh, true, false), grid(grid),
          askedFor(static_cast<std::size_t>(grid.TriangleCount()), 0)
    {
    }

    void processAllTriangles(btTriangleCallback* callback, const btVector3& low,
                             const btVector3& high) const override
    {
        ++question;
        grid.VisitNear(glm::vec3(low.x(), low.y(), low.z()), glm::vec3(high.x(), high.y(), high.z()),
                       [&](int index) {
                           std::uint32_t& asked = askedFor[static_cast<std::size_t>(index)];
                           if (asked == question) {
                               return;
                           }
                           asked = question;
                           const glm::vec3(&c)[3] = grid.Corners(index);
                           if (CornersWithin(c, low, high) < 2) {
                               return; // shares no edge with the triangle asked about
                           }
                           btVector3 corners[3] = {
                               {c[0].x, c[0].y, c[0].z}, {c[1].x, c[1].y, c[1].z}, {c[2].x, c[2].y, c[2].z}};
                           callback->processTriangle(corners, 0, index);
                       });
    }

private:
    const TriangleGrid& grid;
    mutable std::vector<std::uint32_t> askedFor; // the question that last reported each triangle
    mutable std::uint32_t question = 0;
};

// The smallest and largest coordinate along each axis, as Bullet's shapes would find them.
void VertexBounds(const std::vector<float>& vertices, btVector3& outLow, btVector3& outHigh)
{
    outLow = outHigh = btVector3(vertices[0], vertices[1], vertices[2]);
    for (std::size_t v = 3; v + 2 < vertices.size(); v += 3) {
        const btVector3 p(vertices[v], vertices[v + 1], vertices[v + 2]);
        outLow.setMin(p);
        outHigh.setMax(p);
    }
}

} // namespace

CollisionMesh::CollisionMesh(const MeshData& mesh) : CollisionMesh(mesh, 0, mesh.TriangleCount()) {}

CollisionMesh::CollisionMesh(const MeshData& mesh, std::size_t first, std::size_t count,
                             const CollisionBake* bake)
{
    first = std::min(first, mesh.TriangleCount());
    count = std::min(count, mesh.TriangleCount() - first);
    // Only the vertices the piece uses, numbered afresh; a triangle with a corner out of range is left out.
    std::vector<int> renumbered(mesh.positions.size(), -1);
    indices.reserve(count * 3);
    vertices.reserve(count * 9);
    for (std::size_t t = first; t < first + count; ++t) {
        const std::uint32_t* corners = &mesh.indices[t * 3];
        if (std::any_of(corners, corners + 3, [&](std::uint32_t i) { return i >= mesh.positions.size(); })) {
            continue;
        }
        for (int k = 0; k < 3; ++k) {
            int& number = renumbered[corners[k]];
            if (number < 0) {
                number = static_cast<int>(vertices.size() / 3);
                const glm::vec3& p = mesh.positions[corners[k]];
                vertices.insert(vertices.end(), {p.x, p.y, p.z});
            }
            indices.push_back(number);
        }
    }
    trianglesHash = HashTriangles(vertices, indices);
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(indices.size() / 3);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices.data());
    part.m_triangleIndexStride = 3 * sizeof(int);
    part.m_numVertices = static_cast<int>(vertices.size() / 3);
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(vertices.data());
    part.m_vertexStride = 3 * sizeof(float);
    part.m_indexType = PHY_INTEGER;
    part.m_vertexType = PHY_FLOAT;
    array = std::make_unique<btTriangleIndexVertexArray>();
    array->addIndexedMesh(part, PHY_INTEGER);
    if (!vertices.empty()) {
        // What Bullet's shapes would find walking every triangle for their bounds, found once here.
        btVector3 low, high;
        VertexBounds(vertices, low, high);
        array->setPremadeAabb(low, high);
    }
    if (!bake || !TakeBake(*bake)) {
        BuildTreeAndEdges();
    }
}

bool CollisionMesh::TakeBake(const CollisionBake& bake)
{
    if (bake.trianglesHash != trianglesHash || indices.empty()) {
        return false;
    }
    btOptimizedBvh* tree = bake.TreeInPlace(treeBytes);
    if (!tree) {
        return false;
    }
    shape = std::make_unique<btBvhTriangleMeshShape>(array.get(), true, false);
    shape->setOptimizedBvh(tree);
    edgeInfo = std::make_unique<btTriangleInfoMap>();
    bake.FillEdgeInfo(*edgeInfo);
    shape->setTriangleInfoMap(edgeInfo.get());
    grid = TriangleGrid(vertices, indices, &bake.cells);
    return true;
}

void CollisionMesh::BuildTreeAndEdges()
{
    // The tree is built on a second thread while this one makes the grid and, from it, the internal edges.
    auto tree =
        RunAlongside([this] { return std::make_unique<btBvhTriangleMeshShape>(array.get(), true, true); });
    grid = TriangleGrid(vertices, indices);
    edgeInfo = std::make_unique<btTriangleInfoMap>();
    GridNeighbourShape neighbours(array.get(), grid);
    btGenerateInternalEdgeInfo(&neighbours, edgeInfo.get());
    shape = tree.get();
    shape->setTriangleInfoMap(edgeInfo.get());
}

CollisionBake CollisionMesh::Bake() const
{
    const btOptimizedBvh* tree = shape->getOptimizedBvh();
    if (!tree) {
        return CollisionBake{};
    }
    return CollisionBake::Of(trianglesHash, *tree, *edgeInfo, grid);
}

// Defined here, where the Bullet types held by unique_ptr are complete.
CollisionMesh::~CollisionMesh() = default;

} // namespace engine
