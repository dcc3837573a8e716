#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldState.h"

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

} // namespace

bool PhysicsWorld::CastStaticRay(const glm::vec3& from, const glm::vec3& to, StaticHit& outHit) const
{
    const btVector3 btFrom = ToBt(from);
    const btVector3 btTo = ToBt(to);
    TriangleHit nearest;
    const btCollisionObject* hitObject = nullptr;
    for (const StaticEntry& entry : state->statics) {
        if (entry.mesh) {
            if (CastAtMesh(entry, from, to, nearest)) {
                hitObject = entry.object.get();
            }
            continue;
        }
        btCollisionWorld::ClosestRayResultCallback callback(btFrom, btTo);
        callback.m_closestHitFraction = nearest.fraction;
        btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), btFrom),
                                        btTransform(btQuaternion::getIdentity(), btTo), entry.object.get(),
                                        entry.shape.get(), entry.object->getWorldTransform(), callback);
        if (callback.hasHit()) {
            nearest.fraction = static_cast<float>(callback.m_closestHitFraction);
            nearest.normal = ToGlm(callback.m_hitNormalWorld);
            hitObject = entry.object.get();
        }
    }
    if (!hitObject) {
        return false;
    }
    outHit.fraction = nearest.fraction;
    outHit.normal = nearest.normal;
    outHit.object = hitObject;
    return true;
}

} // namespace engine
