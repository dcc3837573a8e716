#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// Where a ray met a triangle: the share of the way from its start (0) to its end (1), the triangle's unit
// normal turned toward the ray's start, and the triangle's index.
struct TriangleHit
{
    float fraction = 1.0f;
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    int triangle = -1;
};

// The triangles of a static mesh sorted into the columns of a uniform grid over the ground plane (x, z),
// made once when the mesh is built (on any thread). Short rays, such as wheel rays, and box queries
// visit a few cells instead of walking a tree. A ray hits what Bullet's ray test against the same mesh
// hits: the same plane crossing, the same tolerance at the edges, the normal toward the ray's start.
class TriangleGrid
{
public:
    // Where the cells lie and which triangles each holds: what sorting the triangles into cells makes.
    struct Cells
    {
        glm::vec2 origin{0.0f};               // x, z of the grid's low corner
        float cellSize = 1.0f;                // m
        int columns = 0;                      // along x
        int rows = 0;                         // along z
        std::vector<std::uint32_t> cellStart; // per cell (row-major), where its triangles begin; one extra
        std::vector<std::uint32_t> cellTriangles;
    };

    TriangleGrid() = default;
    // Three floats per vertex, three indices per triangle, in the mesh's own space. Cells made earlier
    // for the same triangles are taken as they are when they fit them; else the triangles are sorted.
    TriangleGrid(std::span<const float> vertices, std::span<const int> indices, const Cells* made = nullptr);

    // The nearest triangle that the segment from..to crosses before inOutHit.fraction; true if there is
    // one, and inOutHit then describes it. Cost grows with the cells under the segment: for short rays.
    bool Raycast(const glm::vec3& from, const glm::vec3& to, TriangleHit& inOutHit) const;
    // Whether the bounding box of any triangle overlaps the box low..high.
    bool AnyTriangleNear(const glm::vec3& low, const glm::vec3& high) const;
    // Calls visit(index) for each triangle whose bounding box overlaps low..high; a triangle that spans
    // several cells is visited once for each.
    template <class Visit> void VisitNear(const glm::vec3& low, const glm::vec3& high, Visit&& visit) const;
    const glm::vec3 (&Corners(int index) const)[3]
    {
        return triangles[static_cast<std::size_t>(index)].corners;
    }

    float CellSize() const { return cellSize; }
    Cells CellsMade() const;
    int TriangleCount() const { return static_cast<int>(triangles.size()); }

private:
    // A triangle's corners and its bounding box widened by the edge tolerance, kept together so that a
    // ray's candidates are read from one place.
    struct Triangle
    {
        glm::vec3 corners[3];
        glm::vec3 low;
        glm::vec3 high;
    };
    struct CellSpan
    {
        int x0 = 0, z0 = 0, x1 = -1, z1 = -1; // inclusive; empty when x1 < x0
    };

    int CellIndex(float offset, int count) const;
    CellSpan CellsOver(float lowX, float lowZ, float highX, float highZ) const;
    void ChooseCells(const glm::vec3& low, const glm::vec3& high);
    void Fill();
    bool Take(const Cells& made);
    bool HitTriangle(int index, const glm::vec3& from, const glm::vec3& to, TriangleHit& inOutHit) const;

    std::vector<Triangle> triangles; // in the mesh's space
    glm::vec2 origin{0.0f};          // x, z of the grid's low corner
    float cellSize = 1.0f;           // m
    float inverseCell = 1.0f;
    int columns = 0;                      // along x
    int rows = 0;                         // along z
    std::vector<std::uint32_t> cellStart; // per cell (row-major), where its triangles begin; one extra
    std::vector<std::uint32_t> cellTriangles;
};

template <class Visit>
void TriangleGrid::VisitNear(const glm::vec3& low, const glm::vec3& high, Visit&& visit) const
{
    if (cellStart.empty()) {
        return;
    }
    const CellSpan cells = CellsOver(low.x, low.z, high.x, high.z);
    for (int z = cells.z0; z <= cells.z1; ++z) {
        for (int x = cells.x0; x <= cells.x1; ++x) {
            const std::size_t cell = static_cast<std::size_t>(z) * static_cast<std::size_t>(columns) + x;
            for (std::uint32_t i = cellStart[cell]; i < cellStart[cell + 1]; ++i) {
                const Triangle& t = triangles[cellTriangles[i]];
                if (t.low.x <= high.x && t.high.x >= low.x && t.low.y <= high.y && t.high.y >= low.y &&
                    t.low.z <= high.z && t.high.z >= low.z) {
                    visit(static_cast<int>(cellTriangles[i]));
                }
            }
        }
    }
}

} // namespace engine
