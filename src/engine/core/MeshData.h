#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace engine {

// Triangle geometry made once per track or car: physics builds colliders from it and a MeshRenderer
// carries it for drawing, so the drawn and the driven shapes are the same. Positions are in the owning
// object's local space; normals and colours are per vertex (colours RGBA, 0..1); three indices per
// triangle, counter-clockwise seen from the front. Texture coordinates and glow are optional: empty,
// or one per vertex. Glow (0..1) makes a vertex shine in its own colour, for lights built into a body.
struct MeshData
{
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec4> colours;
    std::vector<glm::vec2> texCoords;
    std::vector<float> glow;
    std::vector<std::uint32_t> indices;

    std::size_t TriangleCount() const { return indices.size() / 3; }
    // Appends another mesh, its vertices moved by offset.
    void Append(const MeshData& other, const glm::vec3& offset = glm::vec3(0.0f));
    // Gives back the spare room the vectors grew into while the mesh was built.
    void ShrinkToFit();
};

} // namespace engine
