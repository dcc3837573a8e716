/*
 * Keeps the physics world's set of colliders in step with their being enabled, disabled and
 * destroyed, finds the rigid body a collider moves with, and makes the Bullet shapes of boxes and
 * meshes.
 */
#include "engine/physics/Collider.h"

#include "engine/core/EngineCore.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <btBulletCollisionCommon.h>

namespace engine {

Collider::~Collider()
{
    // Destruction can come when no engine or no physics world exists, so both are looked up before
    // use.
    if (EngineCore::HasCurrent()) {
        if (PhysicsWorld* world = EngineCore::Current().FindSystem<PhysicsWorld>()) {
            world->Remove(*this);
        }
    }
}

void Collider::OnEnable()
{
    EngineCore::Current().System<PhysicsWorld>().Add(*this);
}

void Collider::OnDisable()
{
    if (PhysicsWorld* world = EngineCore::Current().FindSystem<PhysicsWorld>()) {
        world->Remove(*this);
    }
}

Rigidbody* Collider::AttachedRigidbody() const
{
    if (isTrigger) {
        return nullptr;
    }
    // The search starts at the collider's own object, so a body there wins over one on a parent.
    for (Transform* t = &transform(); t != nullptr; t = t->Parent()) {
        if (Rigidbody* body = t->gameObject().GetComponent<Rigidbody>()) {
            return body;
        }
    }
    return nullptr;
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape() const
{
    // Bullet wants half extents, which must not be negative: size 2 with a mirrored scale of -3
    // gives |-6| * 0.5 = 3.
    const glm::vec3 half = glm::abs(size * transform().localScale) * 0.5f;
    return std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
}

std::unique_ptr<btCollisionShape> MeshCollider::MakeShape() const
{
    auto* self = const_cast<MeshCollider*>(this);
    CollisionMesh* collision = self->Collision();
    if (!collision) {
        return nullptr;
    }
    // The shape is shared: a scaled wrapper with unit scale refers to it without owning it.
    return std::make_unique<btScaledBvhTriangleMeshShape>(&collision->Shape(), btVector3(1, 1, 1));
}

CollisionMesh* MeshCollider::Collision()
{
    // Built on first use and kept, so later changes to the mesh don't reach it. Without a mesh or
    // indices it stays null and the next call tries again.
    if (!collisionMesh && mesh && !mesh->indices.empty()) {
        collisionMesh = std::make_shared<CollisionMesh>(*mesh);
    }
    return collisionMesh.get();
}

} // namespace engine
