#pragma once

#include "engine/physics/ForceMode.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>

class btRigidBody;

namespace engine {

class PhysicsWorld;
struct BodyState;

struct RigidbodySettings
{
    float mass = 1200.0f;         // kg, above 0
    glm::vec3 centerOfMass{0.0f}; // local offset of the centre of mass, metres
    bool isKinematic = false;     // moved only by its transform, pushes others
    float linearDamping = 0.0f;   // 0..1 per second
    float angularDamping = 0.05f; // 0..1 per second
    bool touchesBodies = true;    // off: meets only the static world, and other bodies pass through it

    bool operator==(const RigidbodySettings&) const = default;
};

// A moving physics body. Its shape is the non-trigger colliders on its object and on descendants that
// carry no rigid body of their own. The body is made at the next physics step after the object becomes
// active (or on first use); moving the object's transform by hand moves the body, keeping its motion.
class Rigidbody : public ComponentWith<Rigidbody, RigidbodySettings>
{
public:
    Rigidbody();
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    void OnEnable() override;
    void OnDisable() override;

    glm::vec3 Velocity() const;
    void SetVelocity(const glm::vec3& velocity);
    glm::vec3 AngularVelocity() const; // rad/s, world axes
    void SetAngularVelocity(const glm::vec3& velocity);
    // Pushes the body through its centre of mass; forces act over the next step.
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::FORCE);
    void AddForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint);
    // Moves the body and its object to a world pose and stops all motion.
    void Teleport(const glm::vec3& position, const glm::quat& rotation);

    // The Bullet body, made on demand; null while the object is inactive.
    btRigidBody* Body();
    // Marks the shape for rebuilding at the next step (after colliders change).
    void InvalidateShape();
    // Changes touchesBodies on a body that may be in the world already, from the next step.
    void SetTouchesBodies(bool touches);

private:
    friend class PhysicsWorld;
    friend struct PhysicsWorldState;
    std::unique_ptr<BodyState> state;
};

} // namespace engine
