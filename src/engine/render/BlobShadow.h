#pragma once

#include "engine/scene/Component.h"

#include <glm/glm.hpp>

namespace engine {

// A soft dark patch on the ground under its object (a car): the contact shadow where the sun's
// shadow map does not reach, or everywhere when shadows are set low. It lies flat at the object's
// origin, turned with it.
class BlobShadow : public ComponentOf<BlobShadow>
{
public:
    glm::vec2 size{2.2f, 4.8f}; // m across (x) and along (z)
    float opacity = 0.55f;      // 0..1 at the centre
    float lift = 0.03f;         // m above the origin, so it does not fight the road
};

} // namespace engine
