#include "engine/physics/CollisionMesh.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace engine {

CollisionMesh::CollisionMesh(const MeshData& mesh) : CollisionMesh(mesh, 0, mesh.TriangleCount()) {}

CollisionMesh::CollisionMesh(const MeshData& mesh, std::size_t first, std::size_t count)
{
    first = std::min(first, mesh.TriangleCount());
    count = std::min(count, mesh.TriangleCount() - first);
    // Only the vertices the piece uses, numbered afresh; a triangle with a corner out of range is left out.
    std::vector<int> renumbered(mesh.positions.size(), -1);
    indices.reserve(count * 3);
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
    shape = std::make_unique<btBvhTriangleMeshShape>(array.get(), true, true);
    edgeInfo = std::make_unique<btTriangleInfoMap>();
    btGenerateInternalEdgeInfo(shape.get(), edgeInfo.get());
    grid = TriangleGrid(vertices, indices);
}

CollisionMesh::~CollisionMesh() = default;

} // namespace engine
