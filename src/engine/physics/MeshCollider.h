#pragma once

#include "engine/core/MeshData.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionMesh.h"

#include <memory>

namespace engine {

// A static triangle mesh (road, barriers, ground). The Bullet shape with its internal-edge info is made
// from mesh on first use, or handed in ready made (built off the main thread) as collisionMesh.
class MeshCollider : public ComponentOf<MeshCollider, Collider>
{
public:
    std::shared_ptr<const MeshData> mesh;
    std::shared_ptr<CollisionMesh> collisionMesh;

    std::unique_ptr<btCollisionShape> MakeShape() const override;
    // The shared Bullet mesh, built now if it was not handed in.
    CollisionMesh* Collision();
};

} // namespace engine
