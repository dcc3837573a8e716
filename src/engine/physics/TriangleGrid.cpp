/*
 * Finds where a segment meets a triangle mesh, and whether triangles lie near a box, without
 * trying the whole mesh. The constructor copies the triangles with padded bounds, then adopts
 * ready-made cells or sizes a flat x, z grid and fills it. A query turns its footprint into a
 * range of cells, discards candidates by their bounds and runs the exact test on the rest. The
 * padding used for filling must cover the tolerance of that exact test, or rays near an edge would
 * miss triangles that they should hit.
 */
#include "engine/physics/TriangleGrid.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float MIN_CELL = 1.0f;  // m
constexpr float MAX_CELL = 64.0f; // m
constexpr long long MAX_CELLS = 1 << 20;
constexpr float QUERY_SLACK = 1e-4f; // m added around a query's footprint against rounding

// How far outside its edges a ray may pass and still hit a triangle: Bullet accepts points up to about
// 1e-4 of the longest edge outside, and the grid keeps a wide margin over that.
float EdgeSlack(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c)
{
    // A longest edge of 10 m gives 0.012 m.
    const float longest = std::max({glm::length(b - a), glm::length(c - b), glm::length(a - c)});
    return 0.01f + 2e-4f * longest;
}

// Whether the triangle's footprint a, b, c (x, z) can touch the rectangle low..high: the rectangle's
// axes are settled by the caller, this tries the triangle's edge normals.
bool FootprintTouches(const glm::vec2 (&t)[3], const glm::vec2& low, const glm::vec2& high)
{
    const glm::vec2 centre = (low + high) * 0.5f;
    const glm::vec2 half = (high - low) * 0.5f;
    for (int i = 0; i < 3; ++i) {
        const glm::vec2 edge = t[(i + 1) % 3] - t[i];
        const glm::vec2 axis(-edge.y, edge.x);
        if (axis.x == 0.0f && axis.y == 0.0f) {
            continue;
        }
        // Corners i and i + 1 project to the same value on the normal of their shared edge, so two
        // projections give the triangle's whole extent.
        const float a = glm::dot(axis, t[i]);
        const float c = glm::dot(axis, t[(i + 2) % 3]);
        const float middle = glm::dot(axis, centre);
        const float reach = half.x * std::abs(axis.x) + half.y * std::abs(axis.y);
        if (std::max(a, c) < middle - reach || std::min(a, c) > middle + reach) {
            return false;
        }
    }
    return true;
}

// Bullet's vector operations in its order, so that the grid's hits round as Bullet's do.
glm::vec3 Cross(const glm::vec3& a, const glm::vec3& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
float Dot(const glm::vec3& a, const glm::vec3& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

} // namespace

// Indices come in threes and must point into vertices, which holds x, y, z per vertex; an
// incomplete last triple is ignored. Without triangles cellStart is left unfilled, which Raycast
// checks for.
TriangleGrid::TriangleGrid(std::span<const float> vertices, std::span<const int> indices, const Cells* made)
{
    const auto corner = [&](std::size_t i) {
        const std::size_t v = static_cast<std::size_t>(indices[i]) * 3;
        return glm::vec3(vertices[v], vertices[v + 1], vertices[v + 2]);
    };
    triangles.reserve(indices.size() / 3);
    glm::vec3 low(0.0f), high(0.0f);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        Triangle t{{corner(i), corner(i + 1), corner(i + 2)}, glm::vec3(0.0f), glm::vec3(0.0f)};
        const float slack = EdgeSlack(t.corners[0], t.corners[1], t.corners[2]);
        t.low = glm::min(t.corners[0], glm::min(t.corners[1], t.corners[2])) - slack;
        t.high = glm::max(t.corners[0], glm::max(t.corners[1], t.corners[2])) + slack;
        // The first triangle sets the bounds outright; otherwise the zero start would stretch the
        // grid to the world origin.
        low = triangles.empty() ? t.low : glm::min(low, t.low);
        high = triangles.empty() ? t.high : glm::max(high, t.high);
        triangles.push_back(t);
    }
    if (triangles.empty() || (made && Take(*made))) {
        return;
    }
    ChooseCells(low, high);
    Fill();
}

// Accepts cells only if walking them stays inside the arrays; otherwise nothing is changed and the
// constructor builds its own. Whether they suit these triangles is not checked, so they must come
// from the same mesh. The size of cellStart is tested before front() and back(), which need a
// non-empty vector. MAX_CELL is no limit here, since ChooseCells may double past it.
bool TriangleGrid::Take(const Cells& made)
{
    const long long cellCount = static_cast<long long>(made.columns) * made.rows;
    const bool fits = made.columns > 0 && made.rows > 0 && cellCount <= MAX_CELLS &&
                      made.cellSize >= MIN_CELL && std::isfinite(made.cellSize) &&
                      std::isfinite(made.origin.x) && std::isfinite(made.origin.y) &&
                      made.cellStart.size() == static_cast<std::size_t>(cellCount) + 1 &&
                      made.cellStart.front() == 0 && made.cellStart.back() == made.cellTriangles.size() &&
                      std::is_sorted(made.cellStart.begin(), made.cellStart.end()) &&
                      std::all_of(made.cellTriangles.begin(), made.cellTriangles.end(),
                                  [this](std::uint32_t t) { return t < triangles.size(); });
    if (!fits) {
        return false;
    }
    origin = made.origin;
    cellSize = made.cellSize;
    inverseCell = 1.0f / cellSize;
    columns = made.columns;
    rows = made.rows;
    cellStart = made.cellStart;
    cellTriangles = made.cellTriangles;
    return true;
}

TriangleGrid::Cells TriangleGrid::CellsMade() const
{
    return Cells{origin, cellSize, columns, rows, cellStart, cellTriangles};
}

void TriangleGrid::ChooseCells(const glm::vec3& low, const glm::vec3& high)
{
    // About one triangle's footprint a cell: a ray then meets a handful of candidates.
    std::vector<float> sizes;
    sizes.reserve(triangles.size());
    for (const Triangle& t : triangles) {
        sizes.push_back(std::max(t.high.x - t.low.x, t.high.z - t.low.z));
    }
    // The median keeps a few huge triangles from making the cells coarse for all the others.
    std::nth_element(sizes.begin(), sizes.begin() + static_cast<long>(sizes.size() / 2), sizes.end());
    cellSize = std::clamp(sizes[sizes.size() / 2], MIN_CELL, MAX_CELL);
    const glm::vec2 span(high.x - low.x, high.z - low.z);
    // Doubles the cells until the grid fits: a 4096 m square at 1 m needs 4097 x 4097 cells, and
    // at 4 m still 1025 x 1025, just over the limit, so it ends at 8 m. The added one gives the
    // far edge a cell of its own.
    for (;;) {
        columns = static_cast<int>(span.x / cellSize) + 1;
        rows = static_cast<int>(span.y / cellSize) + 1;
        if (static_cast<long long>(columns) * rows <= MAX_CELLS) {
            break;
        }
        cellSize *= 2.0f;
    }
    inverseCell = 1.0f / cellSize;
    origin = glm::vec2(low.x, low.z);
}

int TriangleGrid::CellIndex(float offset, int count) const
{
    // Clamped before the conversion, so far-off or non-finite coordinates stay in range; below the grid
    // is -1, beyond it count.
    const float cell = offset * inverseCell;
    // Written as a negation so that NaN is caught here too.
    if (!(cell >= 0.0f)) {
        return -1;
    }
    return cell < static_cast<float>(count) ? static_cast<int>(cell) : count;
}

// The range includes both ends. A footprint wholly off the grid gives a first cell beyond the
// last, so the callers' loops do not run.
TriangleGrid::CellSpan TriangleGrid::CellsOver(float lowX, float lowZ, float highX, float highZ) const
{
    CellSpan cells;
    cells.x0 = std::max(0, CellIndex(lowX - origin.x, columns));
    cells.z0 = std::max(0, CellIndex(lowZ - origin.y, rows));
    cells.x1 = std::min(columns - 1, CellIndex(highX - origin.x, columns));
    cells.z1 = std::min(rows - 1, CellIndex(highZ - origin.y, rows));
    if (!(lowX <= highX && lowZ <= highZ)) {
        cells.x1 = cells.x0 - 1; // an empty or non-finite footprint
    }
    return cells;
}

void TriangleGrid::Fill()
{
    // Each triangle goes into every cell its footprint touches: (cell, triangle) pairs, then sorted
    // into the cells by counting.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> placed;
    placed.reserve(triangles.size() * 4);
    for (std::size_t t = 0; t < triangles.size(); ++t) {
        const Triangle& triangle = triangles[t];
        const glm::vec3(&c)[3] = triangle.corners;
        const glm::vec2 footprint[3] = {{c[0].x, c[0].z}, {c[1].x, c[1].z}, {c[2].x, c[2].z}};
        const float slack = EdgeSlack(c[0], c[1], c[2]);
        const CellSpan cells = CellsOver(triangle.low.x, triangle.low.z, triangle.high.x, triangle.high.z);
        for (int z = cells.z0; z <= cells.z1; ++z) {
            for (int x = cells.x0; x <= cells.x1; ++x) {
                // The cell is widened by the slack on each side because the footprint tested
                // against it is the bare triangle, unlike the padded bounds that chose the range.
                const glm::vec2 low = origin + glm::vec2(x, z) * cellSize - slack;
                if ((cells.x0 == cells.x1 && cells.z0 == cells.z1) ||
                    FootprintTouches(footprint, low, low + (cellSize + 2.0f * slack))) {
                    placed.emplace_back(static_cast<std::uint32_t>(z * columns + x),
                                        static_cast<std::uint32_t>(t));
                }
            }
        }
    }
    const std::size_t cellCount = static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows);
    cellStart.assign(cellCount + 1, 0);
    // Counts are stored one place ahead so that the running sum turns them into starts: counts 2,
    // 0, 1 become 0, 2, 2, 3, and cell i owns the entries from cellStart[i] up to cellStart[i +
    // 1].
    for (const auto& [cell, t] : placed) {
        cellStart[cell + 1] += 1;
    }
    for (std::size_t i = 0; i < cellCount; ++i) {
        cellStart[i + 1] += cellStart[i];
    }
    cellTriangles.resize(placed.size());
    // A separate write position per cell leaves cellStart intact; triangles stay in ascending
    // order within a cell.
    std::vector<std::uint32_t> next(cellStart.begin(), cellStart.end() - 1);
    for (const auto& [cell, t] : placed) {
        cellTriangles[next[cell]++] = t;
    }
}

bool TriangleGrid::HitTriangle(int index, const glm::vec3& from, const glm::vec3& to,
                               TriangleHit& inOutHit) const
{
    const glm::vec3(&c)[3] = triangles[static_cast<std::size_t>(index)].corners;
    const glm::vec3 &v0 = c[0], &v1 = c[1], &v2 = c[2];
    glm::vec3 normal = Cross(v1 - v0, v2 - v0);
    const float plane = Dot(v0, normal);
    const float distA = Dot(normal, from) - plane;
    const float distB = Dot(normal, to) - plane;
    // Also rejects rays along the plane and triangles without area, whose distances are both zero,
    // so the division below has ends of opposite sign: 3 and -1 give 0.75.
    if (distA * distB >= 0.0f) {
        return false; // both ends on one side
    }
    const float fraction = distA / (distA - distB);
    // Only a strictly nearer hit replaces the one passed in, so one TriangleHit can be carried
    // through several meshes.
    if (!(fraction < inOutHit.fraction)) {
        return false;
    }
    // The normal is not yet unit length, so the tolerance grows with its square, as the edge
    // products below do.
    const float tolerance = Dot(normal, normal) * -0.0001f;
    const glm::vec3 point = from * (1.0f - fraction) + to * fraction;
    const glm::vec3 v0p = v0 - point, v1p = v1 - point, v2p = v2 - point;
    if (Dot(Cross(v0p, v1p), normal) < tolerance || Dot(Cross(v1p, v2p), normal) < tolerance ||
        Dot(Cross(v2p, v0p), normal) < tolerance) {
        return false;
    }
    normal /= std::sqrt(Dot(normal, normal));
    inOutHit.fraction = fraction;
    // Both faces can be hit; the normal is turned toward the ray's start.
    inOutHit.normal = distA <= 0.0f ? -normal : normal;
    inOutHit.triangle = index;
    return true;
}

bool TriangleGrid::Raycast(const glm::vec3& from, const glm::vec3& to, TriangleHit& inOutHit) const
{
    if (cellStart.empty()) {
        return false;
    }
    const glm::vec3 low = glm::min(from, to) - QUERY_SLACK;
    const glm::vec3 high = glm::max(from, to) + QUERY_SLACK;
    const CellSpan cells = CellsOver(low.x, low.z, high.x, high.z);
    bool isHit = false;
    for (int z = cells.z0; z <= cells.z1; ++z) {
        for (int x = cells.x0; x <= cells.x1; ++x) {
            const std::size_t cell = static_cast<std::size_t>(z) * columns + x;
            for (std::uint32_t i = cellStart[cell]; i < cellStart[cell + 1]; ++i) {
                const Triangle& t = triangles[cellTriangles[i]];
                // Cells ignore height, so this is where triangles far above or below the ray drop
                // out.
                if (t.high.x < low.x || t.low.x > high.x || t.high.y < low.y || t.low.y > high.y ||
                    t.high.z < low.z || t.low.z > high.z) {
                    continue;
                }
                // The test comes before isHit so that it still runs after a first hit and can find
                // a nearer one. A triangle met again in another cell fails the strict comparison
                // and changes nothing.
                isHit = HitTriangle(static_cast<int>(cellTriangles[i]), from, to, inOutHit) || isHit;
            }
        }
    }
    return isHit;
}

bool TriangleGrid::AnyTriangleNear(const glm::vec3& low, const glm::vec3& high) const
{
    bool isNear = false;
    VisitNear(low, high, [&isNear](int) { isNear = true; });
    return isNear;
}

} // namespace engine
