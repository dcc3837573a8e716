#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldState.h"

#include <LinearMath/btAabbUtil2.h>

namespace engine {

namespace {

// A ray against one static mesh, in the mesh's own space when it was placed away from the origin.
bool CastAtMesh(const StaticEntry& entry, const glm::vec3& from, const glm::vec3& to, TriangleHit& inOutHit)
{
    const TriangleGrid& grid = entry.mesh->Grid();
    if (entry.isAtOrigin) {
        return grid.Raycast(from, to, inOutHit);
    }
    const btTransform& pose = entry.object->getWorldTransform();
    const btTransform toLocal = pose.inverse();
    if (!grid.Raycast(ToGlm(toLocal * ToBt(from)), ToGlm(toLocal * ToBt(to)), inOutHit)) {
        return false;
    }
    inOutHit.normal = ToGlm(pose.getBasis() * ToBt(inOutHit.normal));
    return true;
}

// A ray against any other static shape, through Bullet; first against its bounds as Bullet's broad phase
// does, since Bullet's ray test of a box may report a hit beside it.
bool CastAtShape(const StaticEntry& entry, const btVector3& from, const btVector3& to, TriangleHit& inOutHit)
{
    const btBroadphaseProxy& proxy = *entry.object->getBroadphaseHandle();
    btScalar along = 1.0f;
    btVector3 side;
    if (!btRayAabb(from, to, proxy.m_aabbMin, proxy.m_aabbMax, along, side)) {
        return false;
    }
    btCollisionWorld::ClosestRayResultCallback callback(from, to);
    callback.m_closestHitFraction = inOutHit.fraction;
    btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                    btTransform(btQuaternion::getIdentity(), to), entry.object.get(),
                                    entry.shape.get(), entry.object->getWorldTransform(), callback);
    if (!callback.hasHit()) {
        return false;
    }
    inOutHit.fraction = static_cast<float>(callback.m_closestHitFraction);
    inOutHit.normal = ToGlm(callback.m_hitNormalWorld);
    inOutHit.triangle = -1;
    return true;
}

} // namespace

bool PhysicsWorld::CastStaticRay(const glm::vec3& from, const glm::vec3& to, StaticHit& outHit) const
{
    const btVector3 btFrom = ToBt(from);
    const btVector3 btTo = ToBt(to);
    TriangleHit nearest;
    const btCollisionObject* hitObject = nullptr;
    const Collider* hitCollider = nullptr;
    for (const StaticEntry& entry : state->statics) {
        const bool isHit =
            entry.mesh ? CastAtMesh(entry, from, to, nearest) : CastAtShape(entry, btFrom, btTo, nearest);
        if (isHit) {
            hitObject = entry.object.get();
            hitCollider = entry.collider;
        }
    }
    if (!hitObject) {
        return false;
    }
    outHit.fraction = nearest.fraction;
    outHit.normal = nearest.normal;
    outHit.object = hitObject;
    outHit.collider = hitCollider;
    return true;
}

} // namespace engine
