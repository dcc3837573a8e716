#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/BodyState.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Gravity.h"
#include "engine/physics/PhysicsBodies.h"
#include "engine/physics/PhysicsWorldState.h"
#include "engine/physics/Rigidbody.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>

namespace engine {

namespace {

// Contacts on a triangle mesh take the mesh's own normal at inner edges, so a body sliding over a seam
// is not thrown up by the neighbouring triangle's edge.
bool AdjustInternalEdges(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int partId0,
                         int index0, const btCollisionObjectWrapper* wrap1, int partId1, int index1)
{
    // Either object may be the mesh, so both orders are tried; the call does nothing when its
    // first wrapper is not a triangle.
    btAdjustInternalEdgeContacts(point, wrap1, wrap0, partId1, index1);
    btAdjustInternalEdgeContacts(point, wrap0, wrap1, partId0, index0);
    return true;
}

} // namespace

PhysicsWorld::PhysicsWorld() : state(std::make_unique<PhysicsWorldState>())
{
    state->world.setGravity(btVector3(0, -GRAVITY, 0));
    gContactAddedCallback = AdjustInternalEdges;
}

PhysicsWorld::~PhysicsWorld()
{
    for (Rigidbody* body : state->bodies) {
        if (body->state && body->state->isInWorld) {
            state->world.removeRigidBody(body->state->body.get());
        }
        body->state.reset();
    }
    // Members are destroyed in reverse order, so the statics go before Bullet's world does; the
    // objects are taken out here while they still exist.
    for (StaticEntry& entry : state->statics) {
        state->world.removeCollisionObject(entry.object.get());
    }
}

void PhysicsWorld::SetSubsteps(int count)
{
    state->substeps = std::max(1, count);
}

glm::vec3 PhysicsWorld::Gravity() const
{
    return ToGlm(state->world.getGravity());
}

void PhysicsWorld::SetGravity(const glm::vec3& gravity)
{
    state->world.setGravity(ToBt(gravity));
}

btDiscreteDynamicsWorld& PhysicsWorld::World()
{
    return state->world;
}

int PhysicsWorld::BodyCount() const
{
    return static_cast<int>(state->bodies.size());
}

int PhysicsWorld::TriggerCount() const
{
    return static_cast<int>(state->triggers.size());
}

long long PhysicsWorld::TriggerEventCount() const
{
    return state->eventCount;
}

void PhysicsWorld::AddAction(btActionInterface& action)
{
    state->world.addAction(&action);
}

void PhysicsWorld::RemoveAction(btActionInterface& action)
{
    state->world.removeAction(&action);
}

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           RaycastHit& outHit) const
{
    const glm::vec3 dir = glm::normalize(direction);
    const btVector3 from = ToBt(origin);
    const btVector3 to = ToBt(origin + dir * maxDistance);
    btCollisionWorld::ClosestRayResultCallback callback(from, to);
    // A hit needs both sides to accept: the ray poses as a body and asks for statics, so rigid
    // bodies are passed through.
    callback.m_collisionFilterGroup = GROUP_BODY;
    callback.m_collisionFilterMask = GROUP_STATIC;
    state->world.rayTest(from, to, callback);
    if (!callback.hasHit()) {
        return false;
    }
    outHit.point = ToGlm(callback.m_hitPointWorld);
    outHit.normal = ToGlm(callback.m_hitNormalWorld);
    // The hit fraction runs from 0 to 1 along the ray: 0.25 with maxDistance 20 is 5 m.
    outHit.distance = static_cast<float>(callback.m_closestHitFraction) * maxDistance;
    return true;
}

void PhysicsWorld::FixedStep(double dt)
{
    Sync();
    ReadMovedTransforms();
    std::vector<btVector3>& before = state->centresBefore;
    before.clear();
    for (Rigidbody* rigidbody : state->bodies) {
        before.push_back(rigidbody->state->body->getCenterOfMassPosition());
    }
    const int substeps = state->substeps;
    for (int i = 0; i < substeps; ++i) {
        state->world.stepSimulation(static_cast<btScalar>(dt / substeps), 0);
    }
    StopTunnelling(before);
    WriteTransforms();
    DeliverTriggerEvents(state->ScanTriggers());
}

namespace {

// Whether a body moved further in a step than half its own length along the way it moved. A shorter
// move cannot carry its centre through a surface unseen: the surface cuts the body after the step, on
// the near side of its centre, and the contacts push it back.
bool MovedFurtherThanHalfItsLength(const btRigidBody& body, const btVector3& size, const btVector3& motion)
{
    const btVector3 local = motion * body.getWorldTransform().getBasis(); // in the body's axes
    const btScalar lengthTimesMotion = local.absolute().dot(size);
    return motion.length2() > 0.5f * lengthTimesMotion;
}

} // namespace

void PhysicsWorld::StopTunnelling(const std::vector<btVector3>& before)
{
    // Bullet's own swept collision skips compound shapes, so the centre of each body that moved far in
    // the step is traced from where it was to where it is; a surface crossed on the way holds it on the
    // near side.
    constexpr btScalar STANDOFF = 0.5f; // m kept between the centre and the surface it hit
    for (std::size_t i = 0; i < state->bodies.size() && i < before.size(); ++i) {
        Rigidbody* rigidbody = state->bodies[i];
        btRigidBody& body = *rigidbody->state->body;
        if (rigidbody->isKinematic) {
            continue;
        }
        const btVector3 from = before[i];
        const btVector3 to = body.getCenterOfMassPosition();
        if (!MovedFurtherThanHalfItsLength(body, rigidbody->state->size, to - from)) {
            continue;
        }
        btCollisionWorld::ClosestRayResultCallback hit(from, to);
        hit.m_collisionFilterGroup = GROUP_BODY;
        hit.m_collisionFilterMask = GROUP_STATIC;
        state->world.rayTest(from, to, hit);
        if (!hit.hasHit()) {
            continue;
        }
        const btVector3 normal = hit.m_hitNormalWorld.normalized();
        btTransform pose = body.getWorldTransform();
        pose.setOrigin(hit.m_hitPointWorld + normal * STANDOFF);
        body.setWorldTransform(pose);
        body.setInterpolationWorldTransform(pose);
        const btVector3 velocity = body.getLinearVelocity();
        const btScalar into = velocity.dot(normal);
        if (into < 0) {
            body.setLinearVelocity(velocity - normal * into);
        }
    }
}

void PhysicsWorld::ReadMovedTransforms()
{
    for (Rigidbody* rigidbody : state->bodies) {
        BodyState& body = *rigidbody->state;
        const Transform& t = rigidbody->transform();
        const glm::vec3 position = t.Position();
        const glm::quat rotation = t.Rotation();
        // A pose equal to the one last written was not moved by hand; a kinematic body is copied
        // every step regardless.
        if (position == body.writtenPosition && rotation == body.writtenRotation && !rigidbody->isKinematic) {
            continue;
        }
        // Moved by hand: the body follows and keeps its motion.
        const btTransform pose = ToBt(position, rotation) * Offset(rigidbody->centerOfMass);
        body.body->setWorldTransform(pose);
        body.body->setInterpolationWorldTransform(pose);
        body.writtenPosition = position;
        body.writtenRotation = rotation;
        if (!rigidbody->isKinematic) {
            // A jump is not a path travelled, so the places from the previous step are forgotten
            // and the trigger sweep does not start from them.
            for (BodyPart& part : body.parts) {
                part.hasPrevious = false;
            }
        }
    }
}

void PhysicsWorld::WriteTransforms()
{
    for (Rigidbody* rigidbody : state->bodies) {
        if (rigidbody->isKinematic) {
            continue;
        }
        BodyState& body = *rigidbody->state;
        // Steps back from the centre of mass to the object's origin, the reverse of the offset
        // applied in ReadMovedTransforms.
        const btTransform pose = body.body->getWorldTransform() * Offset(-rigidbody->centerOfMass);
        Transform& t = rigidbody->transform();
        t.SetPositionAndRotation(ToGlm(pose.getOrigin()), glm::normalize(ToGlm(pose.getRotation())));
        // Read back rather than taken from pose, since the exact comparison in ReadMovedTransforms
        // must see the same rounding.
        body.writtenPosition = t.Position();
        body.writtenRotation = t.Rotation();
    }
}

} // namespace engine
