#include "content/cars/CarTemplate.h"

#include "content/cars/MeshShapes.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/vehicle/ChassisLean.h"
#include "engine/vehicle/VehicleController.h"

#include <memory>

namespace content {

namespace {

constexpr float GROUND_CLEARANCE = 0.25f; // m from the road to the body's underside
constexpr float RIDE_LENGTH = 0.27f;      // m of suspension at rest under the car's weight

std::shared_ptr<engine::MeshData> BodyMesh(const CarDescription& d)
{
    auto mesh = std::make_shared<engine::MeshData>();
    const float bodyY = GROUND_CLEARANCE + d.bodySize.y * 0.5f;
    AddBox(*mesh, {0.0f, bodyY, 0.0f}, d.bodySize, d.bodyColour);
    const float cabinY = GROUND_CLEARANCE + d.bodySize.y + d.cabinSize.y * 0.5f;
    AddBox(*mesh, {0.0f, cabinY, d.cabinOffsetZ}, d.cabinSize, d.cabinColour);
    const float front = d.bodySize.z * 0.5f;
    const float lightX = d.bodySize.x * 0.32f;
    for (float x : {-lightX, lightX}) {
        AddBox(*mesh, {x, bodyY + 0.12f, front}, {0.35f, 0.12f, 0.04f}, {1.0f, 1.0f, 0.85f, 1.0f});
        AddBox(*mesh, {x, bodyY + 0.12f, -front}, {0.35f, 0.12f, 0.04f}, {0.9f, 0.05f, 0.05f, 1.0f});
    }
    AddBox(*mesh, {0.0f, bodyY + d.bodySize.y * 0.5f + 0.01f, 0.0f}, {0.3f, 0.02f, d.bodySize.z * 0.98f},
           d.trimColour);
    if (d.hasSpoiler) {
        const float wingY = GROUND_CLEARANCE + d.bodySize.y + 0.25f;
        AddBox(*mesh, {0.0f, wingY, -front + 0.25f}, {d.bodySize.x * 0.95f, 0.05f, 0.35f}, d.trimColour);
        for (float x : {-0.5f, 0.5f}) {
            AddBox(*mesh, {x, wingY - 0.13f, -front + 0.25f}, {0.06f, 0.22f, 0.1f}, d.trimColour);
        }
    }
    return mesh;
}

void AddWheels(engine::GameObject& chassis, const CarDescription& d, const engine::WheelSettings& wheels)
{
    auto tyre = std::make_shared<engine::MeshData>();
    AddWheel(*tyre, glm::vec3(0.0f), d.wheelRadius, 0.24f, {0.08f, 0.08f, 0.08f, 1.0f});
    const char* names[4] = {"Wheel FL", "Wheel FR", "Wheel RL", "Wheel RR"};
    for (int i = 0; i < 4; ++i) {
        engine::GameObject& wheel = engine::GameObject::Create(names[i], &chassis.transform());
        const float x = (i % 2 == 0 ? -1.0f : 1.0f) * wheels.halfTrack;
        const float z = i < 2 ? wheels.frontAxleZ : wheels.rearAxleZ;
        wheel.transform().localPosition = {x, d.wheelRadius, z};
        wheel.AddComponent<engine::MeshRenderer>().mesh = tyre;
    }
}

void AddNitroFlame(engine::GameObject& root, const CarDescription& d)
{
    engine::GameObject& nos = engine::GameObject::Create("NOS", &root.transform());
    nos.transform().localPosition = {0.0f, GROUND_CLEARANCE + 0.2f, -d.bodySize.z * 0.5f};
    auto flame = std::make_shared<engine::MeshData>();
    for (float x : {-0.45f, 0.45f}) {
        AddCone(*flame, {x, 0.0f, 0.0f}, 0.12f, 0.9f, {0.3f, 0.6f, 1.0f, 0.8f});
    }
    nos.AddComponent<engine::MeshRenderer>().mesh = flame;
    nos.SetActive(false);
}

} // namespace

void BuildCarTemplate(engine::GameObject& root, const CarDescription& d)
{
    auto& body = root.AddComponent<engine::Rigidbody>();
    body.mass = 1200.0f;
    // Low and a little forward: the car stays on its wheels and turns in willingly.
    body.centerOfMass = {0.0f, GROUND_CLEARANCE + 0.2f, 0.1f};
    body.angularDamping = 0.1f;

    auto& hull = root.AddComponent<engine::BoxCollider>();
    hull.center = {0.0f, GROUND_CLEARANCE + d.bodySize.y * 0.5f, 0.0f};
    hull.size = d.bodySize;
    auto& cabin = root.AddComponent<engine::BoxCollider>();
    cabin.center = {0.0f, GROUND_CLEARANCE + d.bodySize.y + d.cabinSize.y * 0.5f, d.cabinOffsetZ};
    cabin.size = d.cabinSize;

    auto& controller = root.AddComponent<engine::VehicleController>();
    controller.wheels.radius = d.wheelRadius;
    controller.wheels.halfTrack = d.bodySize.x * 0.5f - 0.12f;
    controller.wheels.frontAxleZ = d.wheelbase * 0.52f;
    controller.wheels.rearAxleZ = -d.wheelbase * 0.48f;
    controller.wheels.connectionHeight = RIDE_LENGTH + d.wheelRadius;
    controller.wheelDrive = engine::DriveLayout::REAR;
    controller.useSpeedSensitiveSteering = true;

    engine::GameObject& chassis = engine::GameObject::Create("Chassis", &root.transform());
    chassis.AddComponent<engine::MeshRenderer>().mesh = BodyMesh(d);
    chassis.AddComponent<engine::ChassisLean>();
    AddWheels(chassis, d, controller.wheels);
    controller.chassis = &chassis;
    controller.RebuildTorqueCurve();

    AddNitroFlame(root, d);
    // Contact with the road where the sun's shadow map does not reach.
    root.AddComponent<engine::BlobShadow>().size = {d.bodySize.x * 1.2f, d.bodySize.z * 1.1f};
}

void BuildMarkerTemplate(engine::GameObject& root, const glm::vec4& colour)
{
    auto mesh = std::make_shared<engine::MeshData>();
    AddBox(*mesh, {0.0f, 2.3f, 0.0f}, {0.5f, 0.12f, 0.5f}, colour);
    AddCone(*mesh, {0.0f, 2.2f, 0.0f}, 0.25f, 0.0f, colour);
    root.AddComponent<engine::MeshRenderer>().mesh = mesh;
}

} // namespace content
