#pragma once

#include "engine/physics/CollisionMesh.h"
#include "engine/physics/NearMeshDispatcher.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/TriggerSweep.h"

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <utility>
#include <vector>

namespace engine {

struct StaticEntry
{
    Collider* collider = nullptr;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;
    std::shared_ptr<const CollisionMesh> mesh; // a mesh collider's triangles, for rays and nearness
    bool isAtOrigin = true;                    // placed unmoved and unturned: rays need no change of frame
};

struct TriggerEntry
{
    Collider* collider = nullptr;
    OrientedBox box;       // in world space
    float outerRadius = 0; // of box, m
    bool isMoving = false; // carried by a rigid body: its box is found again every step
};

using OverlapKey = std::pair<const Collider*, const Collider*>; // (moving collider, trigger)

// Finds the trigger's box in the world from its collider and transform.
void PlaceTrigger(TriggerEntry& trigger);

// Bullet's pools of contact manifolds and collision algorithms, sized for a full field of cars; Bullet
// allocates beyond them when a scene needs more. Its defaults (4096 each) cost megabytes at start-up.
inline btDefaultCollisionConstructionInfo PoolSizes()
{
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 1024;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
    return info;
}

// Bullet's world and what the physics keeps per step. Members are declared in construction order.
struct PhysicsWorldState
{
    btDefaultCollisionConfiguration config{PoolSizes()};
    NearMeshDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};

    std::vector<Rigidbody*> bodies;
    std::vector<Collider*> pendingColliders;
    std::vector<StaticEntry> statics;
    std::vector<TriggerEntry> triggers;
    std::vector<OverlapKey> overlaps; // pairs that overlapped after the last step, sorted
    int substeps = 1;
    long long eventCount = 0;
    // Kept from step to step so that a step allocates nothing.
    std::vector<OverlapKey> overlapsNow;
    std::vector<TriggerEvent> events;
    std::vector<btVector3> centresBefore;
    std::vector<Weak<Component>> receivers; // of one trigger event
    bool isSending = false;

    // Sweeps every moving collider from its place after the previous step to its place now against
    // every trigger; a pair that touches and did not overlap before is an enter event.
    const std::vector<TriggerEvent>& ScanTriggers();
    void ForgetOverlaps(const Collider* collider);
};

} // namespace engine
