#pragma once

#include "engine/physics/MeshData.h"
#include "engine/scene/Component.h"

#include <memory>

namespace engine {

// Carries an object's mesh for drawing; it draws nothing by itself. Copies share the mesh.
class MeshRenderer : public ComponentOf<MeshRenderer>
{
public:
    std::shared_ptr<const MeshData> mesh;
    bool isVisible = true;
};

} // namespace engine
