#pragma once

#include "engine/scene/Component.h"
#include "engine/vehicle/SteeringRamp.h"

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>
#include <btBulletDynamicsCommon.h>

#include <memory>

namespace engine {

class PhysicsWorld;
class Rigidbody;
class VehicleController;

// Wheel rays that see only the static world (road, barriers, ground): never the car itself, other
// cars or triggers. They go through the physics world's static lookup rather than Bullet's ray test.
class StaticWorldRaycaster : public btVehicleRaycaster
{
public:
    explicit StaticWorldRaycaster(const PhysicsWorld& world) : world(world) {}
    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;

private:
    const PhysicsWorld& world;
};

// Bullet's raycast vehicle with the controller's drive, brakes and resistances applied in every
// physics substep, before the wheels are updated.
class VehicleAction : public btRaycastVehicle
{
public:
    VehicleAction(const btVehicleTuning& tuning, btRigidBody* chassis, btVehicleRaycaster* raycaster,
                  VehicleController& owner)
        : btRaycastVehicle(tuning, chassis, raycaster), owner(owner)
    {
    }
    void updateAction(btCollisionWorld* world, btScalar step) override;

private:
    VehicleController& owner;
};

struct VehicleState
{
    Weak<Rigidbody> rigidbody;
    btRigidBody* body = nullptr;
    std::unique_ptr<StaticWorldRaycaster> raycaster;
    std::unique_ptr<VehicleAction> vehicle;
    btRaycastVehicle::btVehicleTuning tuning;
    Weak<GameObject> wheelObjects[4]; // drawn wheels under the chassis, found by name
    int gear = 0;                     // 0-based forward gear the gearbox holds
    int lastShift = 0;                // +1 up, -1 down, 0 none yet
    float sinceShift = 1e9f;          // s since that shift
    float forwardSpeed = 0.0f;        // m/s
    float steerAngle = 0.0f;          // rad, the front wheels' angle this step, right positive
    float turnAngle = 0.0f;           // rad, the steering the stability help turns the car by
    SteeringRamp steering;            // the steering input as the wheels get it
    float relaunchKmh = 0.0f;         // after a reset: the speed the launch help brings it back to
    float relaunchLeft = 0.0f;        // s the launch help still lasts
};

} // namespace engine
