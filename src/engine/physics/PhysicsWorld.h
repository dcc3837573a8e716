#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

class btDiscreteDynamicsWorld;
class btActionInterface;
class btCollisionObject;
class btVector3;

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
struct PhysicsWorldState;

// A collider that started overlapping a trigger in the last step.
struct TriggerEvent
{
    Weak<Collider> trigger;
    Weak<Collider> other;
};

// Collision groups: cars (rigid bodies) touch the static world and each other; wheel rays see only the
// static world. Triggers never enter Bullet's world: they are swept against moving colliders each step.
enum CollisionGroup : int
{
    GROUP_STATIC = 1 << 0,
    GROUP_BODY = 1 << 1,
};

struct RaycastHit
{
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;
};

// Where a ray met the static world.
struct StaticHit
{
    float fraction = 1.0f;              // share of the way from the ray's start (0) to its end (1)
    glm::vec3 normal{0.0f, 1.0f, 0.0f}; // unit, turned toward the ray's start
    const btCollisionObject* object = nullptr;
    const Collider* collider = nullptr; // whose surface it is
};

// The running engine's physics: Bullet's dynamics world stepped by 0.02 s per fixed step, then the
// trigger-enter events of that step. Reached with Engine::Current().System<PhysicsWorld>().
class PhysicsWorld : public EngineSystem
{
public:
    static constexpr SystemSlot SLOT = SystemSlot::PHYSICS;

    PhysicsWorld();
    ~PhysicsWorld() override;

    void FixedStep(double dt) override;

    // Bullet substeps per fixed step (1 = one 0.02 s step).
    void SetSubsteps(int count);
    glm::vec3 Gravity() const;
    void SetGravity(const glm::vec3& gravity);

    // The nearest static surface along a ray; false when none within maxDistance.
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                 RaycastHit& outHit) const;

    // The nearest static surface that the segment from..to crosses, as Bullet's ray test of the static
    // world finds it, but quicker for short rays (wheel rays): mesh colliders answer through their
    // triangle grids, other static shapes through Bullet.
    bool CastStaticRay(const glm::vec3& from, const glm::vec3& to, StaticHit& outHit) const;

    // Registration by the components; the work happens at the next step or on demand.
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Add(Collider& collider);
    void Remove(Collider& collider);
    // Builds every body and static collider that is waiting to be made.
    void Sync();
    void AddAction(btActionInterface& action);
    void RemoveAction(btActionInterface& action);

    btDiscreteDynamicsWorld& World();
    int BodyCount() const;
    int TriggerCount() const;
    // Trigger-enter events delivered since the world was made.
    long long TriggerEventCount() const;

private:
    void Place(Collider& collider);
    void BuildStatic(Collider& collider);
    void BuildBody(Rigidbody& rigidbody);
    void ReadMovedTransforms();
    void StopTunnelling(const std::vector<btVector3>& before);
    void WriteTransforms();
    void DeliverTriggerEvents(const std::vector<TriggerEvent>& events);
    void SendTriggerEnter(GameObject& object, Collider& other);

    std::unique_ptr<PhysicsWorldState> state;
};

} // namespace engine
