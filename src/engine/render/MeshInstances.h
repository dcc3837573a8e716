#pragma once

#include "engine/core/MeshData.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace engine {

// Placements of one mesh, each a matrix of turn, uniform scale and place in the object's space.
struct InstanceList
{
    std::vector<glm::mat4> matrices;
};

// Draws many copies of one mesh in one call (the posts of a fence, the tyres of a wall): near the
// camera the detailed mesh, further out the plain one, beyond that nothing. The distances are scaled
// by the graphics quality's detail reach, measured from the camera to the nearest copy's bound.
class MeshInstances : public ComponentOf<MeshInstances>
{
public:
    std::shared_ptr<const MeshData> mesh;    // near the camera
    std::shared_ptr<const MeshData> farMesh; // between detailDistance and drawDistance; none: nothing there
    std::shared_ptr<const InstanceList> instances;
    std::shared_ptr<const Material> material; // none: the default, lit vertex colours
    float detailDistance = 60.0f;             // m
    float drawDistance = 250.0f;              // m
    bool castsShadows = true;
};

} // namespace engine
