#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box in its object's space: centre offset and full size in metres.
class BoxCollider : public ComponentOf<BoxCollider, Collider>
{
public:
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};

    std::unique_ptr<btCollisionShape> MakeShape() const override;
};

} // namespace engine
