/*
 * Joins meshes into one: Append copies the vertex channels across and shifts the incoming indices
 * so that each triangle still refers to its own vertices.
 */
#include "engine/core/MeshData.h"

namespace engine {

void MeshData::Append(const MeshData& other, const glm::vec3& offset)
{
    // Taken before any vertex is added, this is where the other mesh's vertices start. With 4
    // vertices here, the other's index 2 becomes 6.
    const auto base = static_cast<std::uint32_t>(positions.size());
    for (const glm::vec3& p : other.positions) {
        positions.push_back(p + offset);
    }
    normals.insert(normals.end(), other.normals.begin(), other.normals.end());
    colours.insert(colours.end(), other.colours.begin(), other.colours.end());
    // The optional channels stay one per vertex when only one side has them.
    if (!texCoords.empty() || !other.texCoords.empty()) {
        // Gives the vertices that were here before a zero each if this side had no channel; a
        // channel already one per vertex is unchanged.
        texCoords.resize(base, glm::vec2(0.0f));
        if (other.texCoords.empty()) {
            texCoords.resize(positions.size(), glm::vec2(0.0f));
        } else {
            texCoords.insert(texCoords.end(), other.texCoords.begin(), other.texCoords.end());
        }
    }
    if (!glow.empty() || !other.glow.empty()) {
        glow.resize(base, 0.0f);
        if (other.glow.empty()) {
            glow.resize(positions.size(), 0.0f);
        } else {
            glow.insert(glow.end(), other.glow.begin(), other.glow.end());
        }
    }
    for (std::uint32_t index : other.indices) {
        indices.push_back(base + index);
    }
}

void MeshData::ShrinkToFit()
{
    positions.shrink_to_fit();
    normals.shrink_to_fit();
    colours.shrink_to_fit();
    texCoords.shrink_to_fit();
    glow.shrink_to_fit();
    indices.shrink_to_fit();
}

} // namespace engine
