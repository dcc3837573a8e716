#pragma once

#include <btBulletCollisionCommon.h>

namespace engine {

// Bullet's collision dispatcher, except that a body's narrow phase against a static triangle mesh is
// skipped while no triangle of the mesh lies near the body's bounding box. A barrier runs the length of
// the track, so its bounds hold every car, but most of the time no wall is near a car. Static meshes
// carry their TriangleGrid as the collision object's user pointer; other pairs go the usual way.
class NearMeshDispatcher : public btCollisionDispatcher
{
public:
    explicit NearMeshDispatcher(btCollisionConfiguration* config);

    // m around a body's bounding box inside which a triangle counts as near; wider than Bullet's contact
    // distances, so a skipped pair is one that could not have made a contact.
    static constexpr btScalar NEAR_MARGIN = 0.25f;

private:
    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                             const btDispatcherInfo& info);
    // A skipped pair drops the contacts it kept, as Bullet drops contacts that have come apart.
    void ForgetContacts(btBroadphasePair& pair);

    btManifoldArray manifolds; // reused from pair to pair
};

} // namespace engine
