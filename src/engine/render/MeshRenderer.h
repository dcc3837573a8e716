#pragma once

#include "engine/core/MeshData.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

#include <memory>

namespace engine {

// Draws its object's mesh with a material. Copies share the mesh and the material; the tint and the
// emission are the renderer's own, so one car's tail lights can glow brighter than another's.
class MeshRenderer : public ComponentOf<MeshRenderer>
{
public:
    std::shared_ptr<const MeshData> mesh;
    std::shared_ptr<const Material> material;   // none: the default, lit vertex colours
    std::shared_ptr<const MeshData> shadowMesh; // cast into the sun's shadow map instead, when set
    bool isVisible = true;
    bool castsShadows = true;
    glm::vec4 tint{1.0f};     // multiplies the material's colour
    glm::vec3 emission{0.0f}; // added to the material's emission
    float glowScale = 1.0f;   // scales the mesh's per-vertex glow (lights built into a body mesh)
};

} // namespace engine
