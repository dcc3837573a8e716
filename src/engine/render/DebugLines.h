#pragma once

#include <glm/glm.hpp>

#include <vector>

namespace engine {

// Lines in world space that developer tools draw over a frame's world (trigger boxes, paths, rays).
// A tool fills the list before the frame's draw point; the renderer draws it after the world, at full
// strength where the lines are in view and faint where the world hides them, then empties it.
class DebugLines
{
public:
    struct Vertex
    {
        glm::vec3 position;
        glm::vec4 colour;
    };

    void Add(const glm::vec3& from, const glm::vec3& to, const glm::vec4& colour);
    // A closed line through the points in order, the last joined to the first.
    void AddLoop(const std::vector<glm::vec3>& points, const glm::vec4& colour);
    // The twelve edges of a box of full size `size` around `centre`, in the space `model` places.
    void AddBox(const glm::mat4& model, const glm::vec3& centre, const glm::vec3& size,
                const glm::vec4& colour);
    // Three lines of `size` m crossing at a point along the world's axes.
    void AddCross(const glm::vec3& point, float size, const glm::vec4& colour);

    // Two a line.
    const std::vector<Vertex>& Vertices() const { return vertices; }
    int LineCount() const { return static_cast<int>(vertices.size() / 2); }
    void Clear() { vertices.clear(); }

private:
    std::vector<Vertex> vertices;
};

} // namespace engine
