#pragma once

#include "engine/scene/Component.h"

#include <glm/glm.hpp>

#include <memory>

class btCollisionShape;

namespace engine {

class Rigidbody;

struct ColliderSettings
{
    bool isTrigger = false;

    bool operator==(const ColliderSettings&) const = default;
};

// Base of the collision shapes. A trigger is felt, not touched: it reports every collider that starts
// overlapping it (OnTriggerEnter) to the components of both objects and of the collider's rigid body
// object. A non-trigger collider belongs to the nearest rigid body up its parents, or is static. A
// static collider, and a trigger that no rigid body carries, is placed once when the physics takes it
// in; one moved by hand afterwards moves in the physics when it is disabled and enabled again.
class Collider : public Component, public ColliderSettings
{
public:
    Collider() = default;
    // The shapes' own settings copy with their implicit copy constructors; these are the base's.
    Collider(const Collider& other) : Component(other), ColliderSettings(other) {}
    ~Collider() override;

    using Settings = ColliderSettings;
    const Settings& GetSettings() const { return *this; }

    void OnEnable() override;
    void OnDisable() override;

    // The rigid body this collider moves with, or null for a static collider or a trigger.
    Rigidbody* AttachedRigidbody() const;
    // A new Bullet shape in the collider's own object space (scale applied); null when it has none.
    virtual std::unique_ptr<btCollisionShape> MakeShape() const = 0;
};

} // namespace engine
