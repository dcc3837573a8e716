#pragma once

#include "engine/physics/MeshData.h"

namespace content {

// Small solids for the game's generated models, appended to a mesh in its object's space.
void AddBox(engine::MeshData& mesh, const glm::vec3& center, const glm::vec3& size, const glm::vec4& colour);
// A cylinder along the X axis (a wheel), with sides segments.
void AddWheel(engine::MeshData& mesh, const glm::vec3& center, float radius, float width,
              const glm::vec4& colour, int sides = 12);
// A cone pointing along -Z from its base at center (a flame).
void AddCone(engine::MeshData& mesh, const glm::vec3& center, float radius, float length,
             const glm::vec4& colour, int sides = 10);

} // namespace content
