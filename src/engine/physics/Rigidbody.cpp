/*
 * Gives a scene object's physics body its motion. Enabling and disabling register the component
 * with the physics world or take it out. The velocity, force and teleport calls all go through
 * Body(), which has the world build a body that is missing or whose shape is out of date. They
 * therefore work before the first step; with no body, velocities read as zero and pushes are
 * dropped.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/EngineCore.h"
#include "engine/physics/BodyState.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Rigidbody::Rigidbody() = default;

Rigidbody::Rigidbody(const Rigidbody& other) : ComponentWith(other) {}

// The engine or its physics may already be gone when the object is destroyed, so both are looked
// up before the world is told to drop this body.
Rigidbody::~Rigidbody()
{
    if (state && EngineCore::HasCurrent()) {
        if (PhysicsWorld* world = EngineCore::Current().FindSystem<PhysicsWorld>()) {
            world->Remove(*this);
        }
    }
}

void Rigidbody::OnEnable()
{
    EngineCore::Current().System<PhysicsWorld>().Add(*this);
}

void Rigidbody::OnDisable()
{
    if (PhysicsWorld* world = EngineCore::Current().FindSystem<PhysicsWorld>()) {
        world->Remove(*this);
    }
}

btRigidBody* Rigidbody::Body()
{
    if (!gameObject().ActiveInHierarchy()) {
        return nullptr;
    }
    // Sync builds everything that is waiting, not just this body, so even a velocity query can set
    // off that work.
    if (!state || !state->isInWorld || state->isShapeDirty) {
        EngineCore::Current().System<PhysicsWorld>().Sync();
    }
    return state && state->body ? state->body.get() : nullptr;
}

void Rigidbody::InvalidateShape()
{
    if (state) {
        state->isShapeDirty = true;
    }
}

void Rigidbody::SetTouchesBodies(bool touches)
{
    touchesBodies = touches;
    InvalidateShape();
}

glm::vec3 Rigidbody::Velocity() const
{
    auto* self = const_cast<Rigidbody*>(this);
    btRigidBody* body = self->Body();
    return body ? ToGlm(body->getLinearVelocity()) : glm::vec3(0.0f);
}

void Rigidbody::SetVelocity(const glm::vec3& velocity)
{
    if (btRigidBody* body = Body()) {
        body->setLinearVelocity(ToBt(velocity));
        // Bullet does not move sleeping bodies, so the body is woken for the new velocity to
        // count.
        body->activate(true);
    }
}

glm::vec3 Rigidbody::AngularVelocity() const
{
    auto* self = const_cast<Rigidbody*>(this);
    btRigidBody* body = self->Body();
    return body ? ToGlm(body->getAngularVelocity()) : glm::vec3(0.0f);
}

void Rigidbody::SetAngularVelocity(const glm::vec3& velocity)
{
    if (btRigidBody* body = Body()) {
        body->setAngularVelocity(ToBt(velocity));
        body->activate(true);
    }
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode)
{
    btRigidBody* body = Body();
    if (!body || isKinematic) {
        return;
    }
    // Every mode becomes a change of velocity now: a force acts for one fixed step, so the push is the
    // same whatever number of substeps the world takes.
    const float step = static_cast<float>(TimeState::FIXED_STEP);
    glm::vec3 deltaV(0.0f);
    switch (mode) {
    case ForceMode::FORCE:
        // With a mass of 1200 kg, 6000 N over 0.02 s adds 0.1 m/s, as an IMPULSE of 120 would.
        deltaV = force * step / mass;
        break;
    case ForceMode::IMPULSE:
        deltaV = force / mass;
        break;
    case ForceMode::ACCELERATION:
        deltaV = force * step;
        break;
    case ForceMode::VELOCITY_CHANGE:
        deltaV = force;
        break;
    }
    body->setLinearVelocity(body->getLinearVelocity() + ToBt(deltaV));
    body->activate(true);
}

void Rigidbody::AddForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint)
{
    btRigidBody* body = Body();
    if (!body || isKinematic) {
        return;
    }
    const float step = static_cast<float>(TimeState::FIXED_STEP);
    const btVector3 relative = ToBt(worldPoint) - body->getCenterOfMassPosition();
    // Off the centre of mass the impulse changes the spin too, so the lever arm starts there and
    // not at the object's origin.
    body->applyImpulse(ToBt(force * step), relative);
    body->activate(true);
}

void Rigidbody::Teleport(const glm::vec3& position, const glm::quat& rotation)
{
    transform().SetPositionAndRotation(position, rotation);
    btRigidBody* body = Body();
    if (!body) {
        return;
    }
    // Bullet places a body by its centre of mass: with centerOfMass (0, -0.5, 0) and no rotation,
    // an object at height 2 puts the body at 1.5.
    const btTransform pose =
        ToBt(position, rotation) * btTransform(btQuaternion::getIdentity(), ToBt(centerOfMass));
    body->setWorldTransform(pose);
    body->setInterpolationWorldTransform(pose);
    body->setLinearVelocity(btVector3(0, 0, 0));
    body->setAngularVelocity(btVector3(0, 0, 0));
    body->setInterpolationLinearVelocity(btVector3(0, 0, 0));
    body->setInterpolationAngularVelocity(btVector3(0, 0, 0));
    body->clearForces();
    state->writtenPosition = transform().Position();
    state->writtenRotation = transform().Rotation();
    // Forgets where the parts were, so that the jump is not taken for a path travelled.
    for (BodyPart& part : state->parts) {
        part.hasPrevious = false;
    }
}

} // namespace engine
