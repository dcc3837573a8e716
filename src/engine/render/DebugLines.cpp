/*
 * Breaks each shape into separate segments of two vertices in one growing list, the layout that
 * GL_LINES reads. Every shape goes through Add, which keeps the vertex count even.
 */
#include "engine/render/DebugLines.h"

namespace engine {

void DebugLines::Add(const glm::vec3& from, const glm::vec3& to, const glm::vec4& colour)
{
    vertices.push_back({from, colour});
    vertices.push_back({to, colour});
}

void DebugLines::AddLoop(const std::vector<glm::vec3>& points, const glm::vec4& colour)
{
    if (points.size() < 2) {
        return;
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The remainder wraps the last point to the first: with 4 points, i = 3 joins 3 to 0.
        Add(points[i], points[(i + 1) % points.size()], colour);
    }
}

void DebugLines::AddBox(const glm::mat4& model, const glm::vec3& centre, const glm::vec3& size,
                        const glm::vec4& colour)
{
    glm::vec3 corners[8];
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of the index choose the side in x, y and z: corner 5 is (+, -, +).
        const glm::vec3 sign((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f);
        corners[i] = glm::vec3(model * glm::vec4(centre + sign * size, 1.0f));
    }
    // Corners that differ in one bit of their index share an edge.
    for (int i = 0; i < 8; ++i) {
        for (int bit = 1; bit < 8; bit <<= 1) {
            // Drawing only from the end whose bit is clear gives each edge once: 8 corners * 3
            // bits / 2 = 12.
            if (!(i & bit)) {
                Add(corners[i], corners[i | bit], colour);
            }
        }
    }
}

void DebugLines::AddCross(const glm::vec3& point, float size, const glm::vec4& colour)
{
    const float half = size * 0.5f;
    Add(point - glm::vec3(half, 0, 0), point + glm::vec3(half, 0, 0), colour);
    Add(point - glm::vec3(0, half, 0), point + glm::vec3(0, half, 0), colour);
    Add(point - glm::vec3(0, 0, half), point + glm::vec3(0, 0, half), colour);
}

} // namespace engine
