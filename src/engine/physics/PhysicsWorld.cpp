#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Engine.h"
#include "engine/physics/BodyState.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorldState.h"
#include "engine/physics/Rigidbody.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>

#include <algorithm>

namespace engine {

namespace {

// Contacts on a triangle mesh take the mesh's own normal at inner edges, so a body sliding over a seam
// is not thrown up by the neighbouring triangle's edge.
bool AdjustInternalEdges(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int partId0,
                         int index0, const btCollisionObjectWrapper* wrap1, int partId1, int index1)
{
    btAdjustInternalEdgeContacts(point, wrap1, wrap0, partId1, index1);
    btAdjustInternalEdgeContacts(point, wrap0, wrap1, partId0, index0);
    return true;
}

btTransform PoseOf(const Transform& t)
{
    return ToBt(t.Position(), t.Rotation());
}

btTransform Offset(const glm::vec3& offset)
{
    return btTransform(btQuaternion::getIdentity(), ToBt(offset));
}

glm::vec3 ColliderCenter(const Collider& collider)
{
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        return box->center * collider.transform().localScale;
    }
    return glm::vec3(0.0f);
}

} // namespace

PhysicsWorld::PhysicsWorld() : state(std::make_unique<PhysicsWorldState>())
{
    state->world.setGravity(btVector3(0, -9.81f, 0));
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

void PhysicsWorld::Add(Rigidbody& body)
{
    if (std::find(state->bodies.begin(), state->bodies.end(), &body) == state->bodies.end()) {
        state->bodies.push_back(&body);
    }
    if (!body.state) {
        body.state = std::make_unique<BodyState>();
    }
    body.state->isShapeDirty = true;
}

void PhysicsWorld::Remove(Rigidbody& body)
{
    auto found = std::find(state->bodies.begin(), state->bodies.end(), &body);
    if (found == state->bodies.end()) {
        return;
    }
    state->bodies.erase(found);
    if (body.state) {
        for (const BodyPart& part : body.state->parts) {
            state->ForgetOverlaps(part.collider);
        }
        if (body.state->isInWorld) {
            state->world.removeRigidBody(body.state->body.get());
        }
        body.state.reset();
    }
}

void PhysicsWorld::Add(Collider& collider)
{
    // What the collider becomes (trigger, part of a body, static) is decided at the next sync, so that
    // settings made right after AddComponent count.
    auto& pending = state->pendingColliders;
    if (std::find(pending.begin(), pending.end(), &collider) == pending.end()) {
        pending.push_back(&collider);
    }
}

void PhysicsWorld::Place(Collider& collider)
{
    if (collider.isTrigger) {
        if (!dynamic_cast<BoxCollider*>(&collider)) {
            Debug::LogError("Trigger on " + collider.gameObject().name + " must be a box collider");
            return;
        }
        if (std::find_if(state->triggers.begin(), state->triggers.end(), [&](const TriggerEntry& t) {
                return t.collider == &collider;
            }) == state->triggers.end()) {
            state->triggers.push_back(TriggerEntry{&collider, {}});
        }
        return;
    }
    if (Rigidbody* body = collider.AttachedRigidbody()) {
        body->InvalidateShape();
        return;
    }
    BuildStatic(collider);
}

void PhysicsWorld::Remove(Collider& collider)
{
    state->ForgetOverlaps(&collider);
    auto& triggers = state->triggers;
    triggers.erase(std::remove_if(triggers.begin(), triggers.end(),
                                  [&](const TriggerEntry& t) { return t.collider == &collider; }),
                   triggers.end());
    auto& pending = state->pendingColliders;
    pending.erase(std::remove(pending.begin(), pending.end(), &collider), pending.end());
    auto& statics = state->statics;
    for (auto it = statics.begin(); it != statics.end(); ++it) {
        if (it->collider == &collider) {
            state->world.removeCollisionObject(it->object.get());
            statics.erase(it);
            break;
        }
    }
    for (Rigidbody* body : state->bodies) {
        for (BodyPart& part : body->state->parts) {
            if (part.collider == &collider) {
                part.collider = nullptr;
                body->state->isShapeDirty = true;
            }
        }
    }
}

void PhysicsWorld::Sync()
{
    std::vector<Collider*> pending = std::move(state->pendingColliders);
    state->pendingColliders.clear();
    for (Collider* collider : pending) {
        Place(*collider);
    }
    for (Rigidbody* body : state->bodies) {
        if (body->state->isShapeDirty || !body->state->isInWorld) {
            BuildBody(*body);
        }
    }
}

void PhysicsWorld::BuildStatic(Collider& collider)
{
    StaticEntry entry;
    entry.collider = &collider;
    entry.shape = collider.MakeShape();
    if (!entry.shape) {
        Debug::LogError("Collider on " + collider.gameObject().name + " has no shape");
        return;
    }
    entry.object = std::make_unique<btCollisionObject>();
    entry.object->setCollisionShape(entry.shape.get());
    entry.object->setWorldTransform(PoseOf(collider.transform()) * Offset(ColliderCenter(collider)));
    int flags = entry.object->getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT;
    if (dynamic_cast<MeshCollider*>(&collider)) {
        flags |= btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    }
    entry.object->setCollisionFlags(flags);
    entry.object->setFriction(0.8f);
    state->world.addCollisionObject(entry.object.get(), GROUP_STATIC, GROUP_BODY);
    state->statics.push_back(std::move(entry));
}

namespace {

// The body's shape: its colliders as children of one compound, in the centre-of-mass frame.
struct BodyShape
{
    std::unique_ptr<btCompoundShape> compound = std::make_unique<btCompoundShape>();
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<BodyPart> parts;
};

BodyShape ShapeOf(Rigidbody& rigidbody)
{
    BodyShape result;
    const btTransform toBody =
        Offset(rigidbody.centerOfMass).inverse() * PoseOf(rigidbody.transform()).inverse();
    for (Collider* collider : rigidbody.gameObject().GetComponentsInChildren<Collider>()) {
        if (collider->isTrigger || !collider->Enabled() || collider->AttachedRigidbody() != &rigidbody) {
            continue;
        }
        std::unique_ptr<btCollisionShape> shape = collider->MakeShape();
        if (!shape) {
            continue;
        }
        BodyPart part;
        part.collider = collider;
        part.local = toBody * PoseOf(collider->transform()) * Offset(ColliderCenter(*collider));
        btVector3 low, high;
        shape->getAabb(btTransform::getIdentity(), low, high);
        part.boxCenter = ToGlm((low + high) * 0.5f);
        part.boxHalf = ToGlm((high - low) * 0.5f);
        result.compound->addChildShape(part.local, shape.get());
        result.shapes.push_back(std::move(shape));
        result.parts.push_back(part);
    }
    return result;
}

} // namespace

void PhysicsWorld::BuildBody(Rigidbody& rigidbody)
{
    BodyState& body = *rigidbody.state;
    BodyShape shape = ShapeOf(rigidbody);
    const float mass = rigidbody.isKinematic ? 0.0f : rigidbody.mass;
    btVector3 inertia(1, 1, 1);
    if (mass > 0.0f && shape.compound->getNumChildShapes() > 0) {
        shape.compound->calculateLocalInertia(mass, inertia);
    }
    // The Bullet body lives as long as the component, so vehicles keep pointing at it.
    if (!body.body) {
        const btTransform pose = PoseOf(rigidbody.transform()) * Offset(rigidbody.centerOfMass);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape.compound.get(), inertia);
        body.body = std::make_unique<btRigidBody>(info);
        body.body->setWorldTransform(pose);
        body.body->setInterpolationWorldTransform(pose);
    } else if (body.isInWorld) {
        state->world.removeRigidBody(body.body.get());
    }
    btRigidBody& rb = *body.body;
    rb.setCollisionShape(shape.compound.get());
    rb.setMassProps(mass, inertia);
    rb.updateInertiaTensor();
    rb.setDamping(rigidbody.linearDamping, rigidbody.angularDamping);
    rb.setActivationState(DISABLE_DEACTIVATION);
    rb.setFriction(0.5f);
    if (rigidbody.isKinematic) {
        rb.setCollisionFlags(rb.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    }
    state->world.addRigidBody(&rb, GROUP_BODY, GROUP_STATIC | GROUP_BODY);

    body.compound = std::move(shape.compound);
    body.shapes = std::move(shape.shapes);
    body.parts = std::move(shape.parts);
    body.isInWorld = true;
    body.isShapeDirty = false;
    body.writtenPosition = rigidbody.transform().Position();
    body.writtenRotation = rigidbody.transform().Rotation();
}

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           RaycastHit& outHit) const
{
    const glm::vec3 dir = glm::normalize(direction);
    const btVector3 from = ToBt(origin);
    const btVector3 to = ToBt(origin + dir * maxDistance);
    btCollisionWorld::ClosestRayResultCallback callback(from, to);
    callback.m_collisionFilterGroup = GROUP_BODY;
    callback.m_collisionFilterMask = GROUP_STATIC;
    state->world.rayTest(from, to, callback);
    if (!callback.hasHit()) {
        return false;
    }
    outHit.point = ToGlm(callback.m_hitPointWorld);
    outHit.normal = ToGlm(callback.m_hitNormalWorld);
    outHit.distance = static_cast<float>(callback.m_closestHitFraction) * maxDistance;
    return true;
}

void PhysicsWorld::FixedStep(double dt)
{
    Sync();
    ReadMovedTransforms();
    std::vector<btVector3> before;
    before.reserve(state->bodies.size());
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

void PhysicsWorld::StopTunnelling(const std::vector<btVector3>& before)
{
    // Bullet's own swept collision skips compound shapes, so each fast body's centre is traced from
    // where it was to where it is; a surface crossed on the way holds it on the near side.
    constexpr btScalar CHECK_FROM = 0.3f; // m moved in one step
    constexpr btScalar STANDOFF = 0.5f;   // m kept between the centre and the surface it hit
    for (std::size_t i = 0; i < state->bodies.size() && i < before.size(); ++i) {
        Rigidbody* rigidbody = state->bodies[i];
        btRigidBody& body = *rigidbody->state->body;
        if (rigidbody->isKinematic) {
            continue;
        }
        const btVector3 from = before[i];
        const btVector3 to = body.getCenterOfMassPosition();
        if ((to - from).length2() < CHECK_FROM * CHECK_FROM) {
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
        const btTransform pose = body.body->getWorldTransform() * Offset(-rigidbody->centerOfMass);
        Transform& t = rigidbody->transform();
        t.SetPositionAndRotation(ToGlm(pose.getOrigin()), glm::normalize(ToGlm(pose.getRotation())));
        body.writtenPosition = t.Position();
        body.writtenRotation = t.Rotation();
    }
}

void PhysicsWorld::DeliverTriggerEvents(const std::vector<TriggerEvent>& events)
{
    for (const TriggerEvent& event : events) {
        Collider* trigger = event.trigger.Get();
        Collider* other = event.other.Get();
        if (!trigger || !other) {
            continue;
        }
        state->eventCount += 1;
        Rigidbody* body = other->AttachedRigidbody();
        SendTriggerEnter(trigger->gameObject(), *other);
        SendTriggerEnter(other->gameObject(), *trigger);
        if (body && &body->gameObject() != &other->gameObject()) {
            SendTriggerEnter(body->gameObject(), *trigger);
        }
    }
}

void PhysicsWorld::SendTriggerEnter(GameObject& object, Collider& other)
{
    std::vector<Weak<Component>> receivers;
    for (const auto& component : object.Components()) {
        receivers.emplace_back(component.get());
    }
    const Weak<Collider> otherHandle(&other);
    for (const Weak<Component>& receiver : receivers) {
        Component* component = receiver.Get();
        if (component && otherHandle && component->IsActiveAndEnabled()) {
            component->OnTriggerEnter(other);
        }
    }
}

} // namespace engine
