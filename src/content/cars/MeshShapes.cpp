/*
 * Appends flat-shaded solids to a mesh that the caller owns. Each solid is broken into quads and
 * triangles, and two local helpers write these to the position, normal and colour arrays in step,
 * then add indices counted from the vertices already present. Faces share no vertices, so each
 * keeps its own normal, and several solids can go into one mesh one after another.
 */
#include "content/cars/MeshShapes.h"

#include <cmath>

namespace content {

namespace {

void AddQuad(engine::MeshData& mesh, const glm::vec3 corners[4], const glm::vec3& normal,
             const glm::vec4& colour)
{
    // Must be read before the pushes, because indices count from the start of the whole mesh. With
    // 24 vertices present, the quad becomes vertices 24 to 27 and its indices 24, 25, 26, 24, 26,
    // 27.
    const auto base = static_cast<std::uint32_t>(mesh.positions.size());
    for (int i = 0; i < 4; ++i) {
        mesh.positions.push_back(corners[i]);
        mesh.normals.push_back(normal);
        mesh.colours.push_back(colour);
    }
    for (std::uint32_t index : {0u, 1u, 2u, 0u, 2u, 3u}) {
        mesh.indices.push_back(base + index);
    }
}

void AddTriangle(engine::MeshData& mesh, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                 const glm::vec4& colour)
{
    // The order of a, b and c decides which way the normal points. The corners must not lie on one
    // line, or the cross product is zero and cannot be normalised.
    const glm::vec3 normal = glm::normalize(glm::cross(b - a, c - a));
    const auto base = static_cast<std::uint32_t>(mesh.positions.size());
    for (const glm::vec3& p : {a, b, c}) {
        mesh.positions.push_back(p);
        mesh.normals.push_back(normal);
        mesh.colours.push_back(colour);
    }
    for (std::uint32_t i = 0; i < 3; ++i) {
        mesh.indices.push_back(base + i);
    }
}

} // namespace

void AddBox(engine::MeshData& mesh, const glm::vec3& center, const glm::vec3& size, const glm::vec4& colour)
{
    const glm::vec3 h = size * 0.5f;
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {-1.0f, 1.0f}) {
            glm::vec3 normal(0.0f);
            normal[axis] = sign;
            // Shifting the components gives a perpendicular axis, and u, v and normal form a
            // right-handed frame, so the corners run counter-clockwise seen from outside. For size
            // (2, 1, 4) the +X face gets u = +Z with hu = 2 and v = -Y with hv = 0.5.
            const glm::vec3 u = glm::vec3(normal.y, normal.z, normal.x);
            const glm::vec3 v = glm::cross(normal, u);
            const float hu = glm::dot(glm::abs(u), h);
            const float hv = glm::dot(glm::abs(v), h);
            const glm::vec3 c = center + normal * glm::dot(glm::abs(normal), h);
            const glm::vec3 corners[4] = {c - u * hu - v * hv, c + u * hu - v * hv, c + u * hu + v * hv,
                                          c - u * hu + v * hv};
            AddQuad(mesh, corners, normal, colour);
        }
    }
}

void AddWheel(engine::MeshData& mesh, const glm::vec3& center, float radius, float width,
              const glm::vec4& colour, int sides)
{
    const glm::vec3 half(width * 0.5f, 0.0f, 0.0f);
    for (int i = 0; i < sides; ++i) {
        const float a0 = 6.2831853f * static_cast<float>(i) / static_cast<float>(sides);
        const float a1 = 6.2831853f * static_cast<float>(i + 1) / static_cast<float>(sides);
        const glm::vec3 p0 = center + glm::vec3(0.0f, std::cos(a0), std::sin(a0)) * radius;
        const glm::vec3 p1 = center + glm::vec3(0.0f, std::cos(a1), std::sin(a1)) * radius;
        const glm::vec3 side[4] = {p0 - half, p0 + half, p1 + half, p1 - half};
        const glm::vec3 outward =
            glm::normalize(glm::vec3(0.0f, (p0.y + p1.y) * 0.5f - center.y, (p0.z + p1.z) * 0.5f - center.z));
        AddQuad(mesh, side, outward, colour);
        AddTriangle(mesh, center + half, p1 + half, p0 + half, colour * 0.7f);
        AddTriangle(mesh, center - half, p0 - half, p1 - half, colour * 0.7f);
    }
}

void AddCone(engine::MeshData& mesh, const glm::vec3& center, float radius, float length,
             const glm::vec4& colour, int sides)
{
    // Only the slanted faces are added; the base stays open. The default ten sides give 30
    // vertices.
    const glm::vec3 tip = center - glm::vec3(0.0f, 0.0f, length);
    for (int i = 0; i < sides; ++i) {
        const float a0 = 6.2831853f * static_cast<float>(i) / static_cast<float>(sides);
        const float a1 = 6.2831853f * static_cast<float>(i + 1) / static_cast<float>(sides);
        const glm::vec3 p0 = center + glm::vec3(std::cos(a0), std::sin(a0), 0.0f) * radius;
        const glm::vec3 p1 = center + glm::vec3(std::cos(a1), std::sin(a1), 0.0f) * radius;
        AddTriangle(mesh, p0, p1, tip, colour);
    }
}

} // namespace content
