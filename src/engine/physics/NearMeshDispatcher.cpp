/*
 * Sorts out pairs of a static mesh and another object before Bullet's narrow phase. NearCallback
 * finds the grid of each side and asks it about the other's bounding box; a far pair has its old
 * contacts cleared, and the rest go on to Bullet's default callback.
 */
#include "engine/physics/NearMeshDispatcher.h"

#include "engine/physics/TriangleGrid.h"

#include <LinearMath/btAabbUtil2.h>

namespace engine {

namespace {

const TriangleGrid* GridOf(const btCollisionObject& object)
{
    // The cast holds only while static objects keep nothing but a TriangleGrid, or null, as user
    // pointer.
    return object.isStaticObject() ? static_cast<const TriangleGrid*>(object.getUserPointer()) : nullptr;
}

// Whether a triangle of the static mesh lies near the other object's bounding box, in the mesh's space.
bool IsNear(const TriangleGrid& grid, const btCollisionObject& mesh, const btCollisionObject& other)
{
    const btBroadphaseProxy& proxy = *other.getBroadphaseHandle();
    btVector3 low, high;
    // The turned box is enclosed in a new upright one, so a rotation can only make more triangles
    // count as near.
    btTransformAabb(proxy.m_aabbMin, proxy.m_aabbMax, NearMeshDispatcher::NEAR_MARGIN,
                    mesh.getWorldTransform().inverse(), low, high);
    return grid.AnyTriangleNear(glm::vec3(low.x(), low.y(), low.z()),
                                glm::vec3(high.x(), high.y(), high.z()));
}

} // namespace

NearMeshDispatcher::NearMeshDispatcher(btCollisionConfiguration* config) : btCollisionDispatcher(config)
{
    setNearCallback(NearCallback);
}

void NearMeshDispatcher::NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                      const btDispatcherInfo& info)
{
    const auto& a = *static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto& b = *static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    const TriangleGrid* gridA = GridOf(a);
    const TriangleGrid* gridB = GridOf(b);
    // Two grids, or none, leave isFar false, and the pair goes the usual way.
    const bool isFar =
        (gridA && !gridB && !IsNear(*gridA, a, b)) || (gridB && !gridA && !IsNear(*gridB, b, a));
    if (isFar) {
        static_cast<NearMeshDispatcher&>(dispatcher).ForgetContacts(pair);
        return;
    }
    defaultNearCallback(pair, dispatcher, info);
}

void NearMeshDispatcher::ForgetContacts(btBroadphasePair& pair)
{
    if (!pair.m_algorithm) {
        return;
    }
    // With the algorithm not run, nothing else would refresh these points, and the solver would go
    // on using them.
    manifolds.resize(0);
    pair.m_algorithm->getAllContactManifolds(manifolds);
    for (int i = 0; i < manifolds.size(); ++i) {
        if (manifolds[i]->getNumContacts() > 0) {
            manifolds[i]->clearManifold();
        }
    }
}

} // namespace engine
