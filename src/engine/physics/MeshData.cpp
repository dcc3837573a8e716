/*
 * Merges triangle geometry by appending one mesh's vertices and renumbered triangles to another.
 */
#include "engine/physics/MeshData.h"

namespace engine {

void MeshData::Append(const MeshData& other, const glm::vec3& offset)
{
    // Taken before the vertices are added: with 4 already here, an incoming index 2 becomes 6.
    const auto base = static_cast<std::uint32_t>(positions.size());
    for (const glm::vec3& p : other.positions) {
        positions.push_back(p + offset);
    }
    normals.insert(normals.end(), other.normals.begin(), other.normals.end());
    colours.insert(colours.end(), other.colours.begin(), other.colours.end());
    for (std::uint32_t index : other.indices) {
        indices.push_back(base + index);
    }
}

} // namespace engine
