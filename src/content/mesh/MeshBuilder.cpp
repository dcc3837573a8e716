/*
 * Turns simple solids into vertices and triangle indices appended to one mesh. The larger shapes
 * reduce to smaller ones: a cylinder or cone becomes a frustum, a frustum or box becomes quads and
 * polygons, and those end in Vertex, which applies the ground shade as it appends. Shade and glow
 * are builder state read at that moment, so set them before the shape they are meant for; vertices
 * already in the mesh keep their colours. Corner order decides which way a face looks, so each
 * shape lists its corners with care.
 */
#include "content/mesh/MeshBuilder.h"

#include "content/mesh/Scatter.h"

#include <array>
#include <cmath>

namespace content {

namespace {

constexpr float TAU = 6.2831853f;

// The cross product's length is twice the triangle's area, so a sliver has no usable direction and
// gets straight up instead of a division by almost zero. Swapping b and c flips the result.
glm::vec3 FaceNormal(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c)
{
    const glm::vec3 n = glm::cross(b - a, c - a);
    const float length = glm::length(n);
    return length > 1e-12f ? n / length : glm::vec3(0.0f, 1.0f, 0.0f);
}

} // namespace

void RingAxes(const glm::vec3& axis, glm::vec3& outU, glm::vec3& outV)
{
    // A helper nearly parallel to the axis would give a cross product close to zero, so steep axes
    // switch from y to x. For axis (0, 1, 0) the helper is x, outU is (0, 0, 1) and outV is (1, 0,
    // 0).
    const glm::vec3 helper = std::abs(axis.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    outU = glm::normalize(glm::cross(helper, axis));
    // Already unit length, as axis and outU are unit and perpendicular. This order makes
    // cross(outU, outV) equal axis, which Frustum's winding relies on.
    outV = glm::cross(axis, outU);
}

void MeshBuilder::SetGroundShade(float groundY, float height, float strength)
{
    shadeGround = groundY;
    // Vertex divides by this height, so it is kept above zero.
    shadeHeight = std::max(height, 1e-3f);
    shadeStrength = strength;
}

void MeshBuilder::Vertex(const glm::vec3& p, const glm::vec3& normal, const glm::vec4& colour)
{
    glm::vec4 c = colour;
    if (shadeStrength > 0.0f) {
        // With ground 0, height 2 and strength 0.4, a vertex at y = 1 has t = 0.5 and keeps 0.8 of
        // its colour; at or below the ground it keeps 0.6. Alpha is left alone.
        const float t = glm::clamp((p.y - shadeGround) / shadeHeight, 0.0f, 1.0f);
        c = glm::vec4(glm::vec3(c) * (1.0f - shadeStrength * (1.0f - t)), c.a);
    }
    if (glow > 0.0f && mesh.glow.size() < mesh.positions.size()) {
        mesh.glow.resize(mesh.positions.size(), 0.0f);
    }
    mesh.positions.push_back(p);
    mesh.normals.push_back(normal);
    mesh.colours.push_back(c);
    if (!mesh.glow.empty()) {
        mesh.glow.push_back(glow);
    }
}

void MeshBuilder::Triangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                           const glm::vec4& colour)
{
    // This limit lies above the one in FaceNormal, so a triangle that passes here gets its true
    // normal and not the fallback.
    if (glm::length(glm::cross(b - a, c - a)) < 1e-10f) {
        return; // a collapsed face draws nothing
    }
    const glm::vec3 n = FaceNormal(a, b, c);
    // Taken before the Vertex calls, which grow positions; the indices count from here.
    const auto base = static_cast<std::uint32_t>(mesh.positions.size());
    Vertex(a, n, colour);
    Vertex(b, n, colour);
    Vertex(c, n, colour);
    mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2});
}

void MeshBuilder::Quad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                       const glm::vec4& colour)
{
    Polygon({a, b, c, d}, colour);
}

// Unlike the one-colour version, this adds four vertices and two triangles whatever the shape, so
// a bent quad is not split but shaded with the average of its two normals.
void MeshBuilder::Quad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                       const glm::vec4 colours[4])
{
    // One normal for the face, so the colours blend across a flat surface (a road, a field).
    const glm::vec3 n = FaceNormal(a, b, c) + FaceNormal(a, c, d);
    // Opposite normals, from a quad folded back on itself, cancel out and cannot be normalised.
    const glm::vec3 normal = glm::length(n) > 1e-6f ? glm::normalize(n) : glm::vec3(0, 1, 0);
    const auto base = static_cast<std::uint32_t>(mesh.positions.size());
    Vertex(a, normal, colours[0]);
    Vertex(b, normal, colours[1]);
    Vertex(c, normal, colours[2]);
    Vertex(d, normal, colours[3]);
    mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void MeshBuilder::Polygon(const std::vector<glm::vec3>& points, const glm::vec4& colour)
{
    // A flat polygon shares its corners between its triangles; a bent one gets a face per triangle.
    glm::vec3 normal(0.0f);
    bool isFlat = true;
    // Walks the fan of triangles around points[0]. Writing i + 1 < size, not i < size - 1, keeps
    // an empty list from wrapping round to a huge count.
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        const glm::vec3 n = glm::cross(points[i] - points[0], points[i + 1] - points[0]);
        const float length = glm::length(n);
        if (length < 1e-10f) {
            continue; // a collapsed triangle bends nothing
        }
        // The limit is about 1.8 degrees, measured against the last triangle that had an area, not
        // against the first one.
        if (glm::length(normal) > 0.0f && glm::dot(normal, n / length) < 0.9995f) {
            isFlat = false;
            break;
        }
        normal = n / length;
    }
    // Still zero when there are fewer than three points or every triangle collapsed: nothing is
    // added.
    if (glm::length(normal) == 0.0f) {
        return;
    }
    if (!isFlat) {
        for (std::size_t i = 1; i + 1 < points.size(); ++i) {
            Triangle(points[0], points[i], points[i + 1], colour);
        }
        return;
    }
    const auto base = static_cast<std::uint32_t>(mesh.positions.size());
    for (const glm::vec3& p : points) {
        Vertex(p, normal, colour);
    }
    // Four points starting at base 8 give the triangles 8, 9, 10 and 8, 10, 11.
    for (std::uint32_t i = 1; i + 1 < points.size(); ++i) {
        mesh.indices.insert(mesh.indices.end(), {base, base + i, base + i + 1});
    }
}

void MeshBuilder::Card(const std::vector<glm::vec3>& points, const glm::vec4& colour)
{
    Polygon(points, colour);
    // Reversing the order turns the winding and so the normal; the back needs its own vertices
    // because a vertex carries a single normal.
    std::vector<glm::vec3> reversed(points.rbegin(), points.rend());
    Polygon(reversed, colour);
}

void MeshBuilder::Box(const glm::vec3& centre, const glm::vec3& size, const glm::vec4& colour)
{
    Box(glm::mat3(1.0f), centre, size, colour);
}

void MeshBuilder::Box(const glm::mat3& axes, const glm::vec3& centre, const glm::vec3& size,
                      const glm::vec4& colour)
{
    // Half-extents along the box's own directions, so corner takes -1 or 1 for each side.
    const glm::vec3 hx = axes[0] * (size.x * 0.5f);
    const glm::vec3 hy = axes[1] * (size.y * 0.5f);
    const glm::vec3 hz = axes[2] * (size.z * 0.5f);
    auto corner = [&](float x, float y, float z) { return centre + hx * x + hy * y + hz * z; };
    // Each face counter-clockwise seen from outside, for a right-handed set of axes.
    const bool isMirrored = glm::determinant(axes) < 0.0f;
    auto face = [&](const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d) {
        if (isMirrored) {
            // Mirrored axes turn every face inside out; going round the other way from the same
            // first corner turns it back.
            Quad(a, d, c, b, colour);
        } else {
            Quad(a, b, c, d, colour);
        }
    };
    // In order: +x, -x, +y, -y, +z, -z.
    face(corner(1, -1, -1), corner(1, 1, -1), corner(1, 1, 1), corner(1, -1, 1));
    face(corner(-1, -1, 1), corner(-1, 1, 1), corner(-1, 1, -1), corner(-1, -1, -1));
    face(corner(-1, 1, -1), corner(-1, 1, 1), corner(1, 1, 1), corner(1, 1, -1));
    face(corner(-1, -1, 1), corner(-1, -1, -1), corner(1, -1, -1), corner(1, -1, 1));
    face(corner(-1, -1, 1), corner(1, -1, 1), corner(1, 1, 1), corner(-1, 1, 1));
    face(corner(1, -1, -1), corner(-1, -1, -1), corner(-1, 1, -1), corner(1, 1, -1));
}

void MeshBuilder::Cylinder(const glm::vec3& base, const glm::vec3& axis, float radius, float length,
                           int sides, const glm::vec4& colour)
{
    // Frustum normalises the direction itself, so an axis that isn't unit length changes only how
    // long the cylinder gets.
    Frustum(base, base + axis * length, radius, radius, sides, colour);
}

void MeshBuilder::Frustum(const glm::vec3& base, const glm::vec3& top, float r0, float r1, int sides,
                          const glm::vec4& colour, bool isOpen)
{
    // Base and top must differ, or there is no direction to normalise.
    const glm::vec3 axis = glm::normalize(top - base);
    glm::vec3 u, v;
    RingAxes(axis, u, v);
    std::vector<glm::vec3> low, high;
    for (int k = 0; k < sides; ++k) {
        // With six sides the corners stand 60 degrees apart; the last side wraps back to corner 0,
        // so none is stored twice.
        const float angle = TAU * static_cast<float>(k) / static_cast<float>(sides);
        const glm::vec3 d = u * std::cos(angle) + v * std::sin(angle);
        low.push_back(base + d * r0);
        high.push_back(top + d * r1);
    }
    // Going round from u toward v is counter-clockwise seen from the top end.
    for (int k = 0; k < sides; ++k) {
        const int n = (k + 1) % sides;
        Quad(low[k], low[n], high[n], high[k], colour);
    }
    if (isOpen) {
        return;
    }
    if (r1 > 1e-4f) {
        // The ring already runs counter-clockwise seen from the top; the bottom one is reversed
        // below to face the other way. A radius near zero needs no cap.
        Polygon(high, colour);
    }
    if (r0 > 1e-4f) {
        std::vector<glm::vec3> bottom(low.rbegin(), low.rend());
        Polygon(bottom, colour);
    }
}

void MeshBuilder::Cone(const glm::vec3& base, const glm::vec3& tip, float radius, int sides,
                       const glm::vec4& colour)
{
    // At radius zero the upper ring shrinks to the tip, so each side shows as one triangle and the
    // top cap is skipped.
    Frustum(base, tip, radius, 0.0f, sides, colour);
}

void MeshBuilder::Lump(const glm::vec3& centre, const glm::vec3& radii, float lumpiness, Scatter& scatter,
                       const glm::vec4& colour)
{
    constexpr float P = 1.6180340f;
    // The corners of an icosahedron, from the golden ratio. FACES refers to them by index, so
    // their order must not change.
    static constexpr std::array<std::array<float, 3>, 12> CORNERS = {{{-1, P, 0},
                                                                      {1, P, 0},
                                                                      {-1, -P, 0},
                                                                      {1, -P, 0},
                                                                      {0, -1, P},
                                                                      {0, 1, P},
                                                                      {0, -1, -P},
                                                                      {0, 1, -P},
                                                                      {P, 0, -1},
                                                                      {P, 0, 1},
                                                                      {-P, 0, -1},
                                                                      {-P, 0, 1}}};
    static constexpr std::array<std::array<int, 3>, 20> FACES = {
        {{0, 11, 5},  {0, 5, 1},  {0, 1, 7},  {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
         {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
         {3, 8, 9},   {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}}};
    std::array<glm::vec3, 12> points;
    for (std::size_t i = 0; i < CORNERS.size(); ++i) {
        const glm::vec3 unit = glm::normalize(glm::vec3(CORNERS[i][0], CORNERS[i][1], CORNERS[i][2]));
        // Unit() gives [0, 1), mapped to -1..1: at lumpiness 0.2 a draw of 0.75 pushes the corner
        // out to 1.1. Each corner takes one draw, even at lumpiness 0, so a lump uses twelve
        // numbers of the scatter and later shapes depend on that.
        const float push = 1.0f + lumpiness * (scatter.Unit() * 2.0f - 1.0f);
        // Pushed once per corner, not per face, so neighbouring faces still meet without gaps.
        points[i] = centre + unit * radii * push;
    }
    for (const auto& f : FACES) {
        const glm::vec3 &a = points[f[0]], &b = points[f[1]], &c = points[f[2]];
        // Keep every face facing away from the centre, whatever the pushes did to the winding.
        if (glm::dot(glm::cross(b - a, c - a), (a + b + c) / 3.0f - centre) < 0.0f) {
            Triangle(a, c, b, colour);
        } else {
            Triangle(a, b, c, colour);
        }
    }
}

} // namespace content
