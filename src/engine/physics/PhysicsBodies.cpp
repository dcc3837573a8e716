/*
 * Takes rigid bodies and colliders into and out of the physics world and makes their Bullet
 * objects. Adding only notes them; Sync, which FixedStep runs before it steps, passes pending
 * colliders through Place to become triggers, parts of a body or static objects, and then has
 * BuildBody make or renew the bodies that need it. Bullet holds plain pointers to shapes and
 * objects that the entries and body states own, so an object leaves the world before it is freed.
 */
#include "engine/physics/PhysicsBodies.h"
#include "engine/core/Log.h"
#include "engine/physics/BodyState.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldState.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>

namespace engine {

namespace {

// Whether a rigid body up the object's parents (or on the object) carries the collider.
bool IsCarried(const Collider& collider)
{
    for (const Transform* t = &collider.transform(); t != nullptr; t = t->Parent()) {
        if (t->gameObject().GetComponent<Rigidbody>()) {
            return true;
        }
    }
    return false;
}

} // namespace

// A box's centre is stretched by the object's own scale: a centre of (0, 1, 0) at scale 2 gives
// (0, 2, 0). Other colliders sit at their object's origin.
glm::vec3 ColliderCenter(const Collider& collider)
{
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        return box->center * collider.transform().localScale;
    }
    return glm::vec3(0.0f);
}

// Adding a body again does not list it twice but still marks its shape dirty, so the next Sync
// rebuilds it.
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
    // A body that is not listed returns above, so removing twice does nothing. The Bullet body
    // must leave the world before the state that owns it is reset.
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
        // A collider can come through here again after a second Add, so a trigger already listed
        // is left as it is.
        if (std::find_if(state->triggers.begin(), state->triggers.end(), [&](const TriggerEntry& t) {
                return t.collider == &collider;
            }) == state->triggers.end()) {
            TriggerEntry entry;
            entry.collider = &collider;
            entry.isMoving = IsCarried(collider);
            PlaceTrigger(entry);
            state->triggers.push_back(entry);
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
            // The world keeps a plain pointer to the object, which erasing the entry frees, so
            // this has to come first.
            state->world.removeCollisionObject(it->object.get());
            statics.erase(it);
            break;
        }
    }
    for (Rigidbody* body : state->bodies) {
        for (BodyPart& part : body->state->parts) {
            if (part.collider == &collider) {
                // The part stays in place without its collider until BuildBody replaces the whole
                // list; the dirty mark brings that about at the next Sync.
                part.collider = nullptr;
                body->state->isShapeDirty = true;
            }
        }
    }
}

void PhysicsWorld::Sync()
{
    // The list is taken out first, so a collider added during placing waits for the next sync
    // instead of disturbing this loop. Bodies come after colliders, so that a shape changed by a
    // placed collider can be built in the same sync.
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
    if (auto* mesh = dynamic_cast<MeshCollider*>(&collider)) {
        // Bullet calls the contact-added callback only for objects with this flag; without it the
        // world's internal-edge adjustment would not run on this mesh.
        flags |= btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
        entry.mesh = mesh->collisionMesh;
        // Read by NearMeshDispatcher; the grid lives as long as the entry holds the mesh.
        entry.object->setUserPointer(const_cast<TriangleGrid*>(&entry.mesh->Grid()));
    }
    const btTransform& pose = entry.object->getWorldTransform();
    // The comparison is exact: a pose that is off by a rounding error does not count as at the
    // origin.
    entry.isAtOrigin = pose.getOrigin().isZero() && pose.getBasis() == btMatrix3x3::getIdentity();
    entry.object->setCollisionFlags(flags);
    entry.object->setFriction(0.8f);
    // Statics meet only GROUP_BODY, so they make no pairs among themselves.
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
    // The inverse of the body's pose moved to its centre of mass. With the centre of mass at (0,
    // 0.5, 0), a collider at the body's origin lands at (0, -0.5, 0) in the compound.
    const btTransform toBody =
        Offset(rigidbody.centerOfMass).inverse() * PoseOf(rigidbody.transform()).inverse();
    for (Collider* collider : rigidbody.gameObject().GetComponentsInChildren<Collider>()) {
        // A collider further down that belongs to another rigid body is left to that one, so none
        // is counted twice.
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
        // Bounds in the shape's own frame, kept as centre and half size: -1 to 3 along an axis
        // gives centre 1 and half 2.
        shape->getAabb(btTransform::getIdentity(), low, high);
        part.boxCenter = ToGlm((low + high) * 0.5f);
        part.boxHalf = ToGlm((high - low) * 0.5f);
        // The compound stores only a pointer to the child, so the shape is kept in shapes for as
        // long as the compound is in use.
        result.compound->addChildShape(part.local, shape.get());
        result.shapes.push_back(std::move(shape));
        result.parts.push_back(part);
    }
    return result;
}

} // namespace

// Makes the Bullet body the first time and refits the same one afterwards, leaving its pose and
// velocity alone.
void PhysicsWorld::BuildBody(Rigidbody& rigidbody)
{
    BodyState& body = *rigidbody.state;
    BodyShape shape = ShapeOf(rigidbody);
    // Bullet takes zero mass to mean that forces do not move the body, which is what a kinematic
    // one needs.
    const float mass = rigidbody.isKinematic ? 0.0f : rigidbody.mass;
    // Unit inertia stands in when there is no shape to reckon it from; Bullet reads a zero
    // component as no turning about that axis.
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
        // Taken out and added again below, so that the world takes up the new bounds and collision
        // filter.
        state->world.removeRigidBody(body.body.get());
    }
    btRigidBody& rb = *body.body;
    rb.setCollisionShape(shape.compound.get());
    // Set before the body is added, because adding it gives it a gravity force worked out from its
    // mass.
    rb.setMassProps(mass, inertia);
    rb.updateInertiaTensor();
    rb.setDamping(rigidbody.linearDamping, rigidbody.angularDamping);
    rb.setActivationState(DISABLE_DEACTIVATION);
    rb.setFriction(0.5f);
    if (rigidbody.isKinematic) {
        rb.setCollisionFlags(rb.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    }
    state->world.addRigidBody(&rb, GROUP_BODY,
                              rigidbody.touchesBodies ? GROUP_STATIC | GROUP_BODY : GROUP_STATIC);

    btVector3 low, high;
    shape.compound->getAabb(btTransform::getIdentity(), low, high);
    body.size = shape.compound->getNumChildShapes() > 0 ? high - low : btVector3(0, 0, 0);
    // The old compound is freed here, once the body already points to the new one; any earlier and
    // the body would hold a dangling shape.
    body.compound = std::move(shape.compound);
    body.shapes = std::move(shape.shapes);
    body.parts = std::move(shape.parts);
    body.isInWorld = true;
    body.isShapeDirty = false;
    // ReadMovedTransforms compares against this pose, and a later difference counts as a move by
    // hand.
    body.writtenPosition = rigidbody.transform().Position();
    body.writtenRotation = rigidbody.transform().Rotation();
}

} // namespace engine
