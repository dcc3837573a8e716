/*
 * Assembles a car as a tree of game objects from its description: the physics, the controller and
 * the control scripts go on the root, the drawn parts under the "Chassis" child, and the flame
 * beside it. The wheel settings are written to the controller first and then read back to place
 * the drawn wheels, so physics and picture share one set of numbers. Materials come in ready made
 * and are shared by pointer, while the meshes are made anew in each call. The marker above a car
 * is built separately, as one mesh directly on its root.
 */
#include "content/cars/CarTemplate.h"

#include "content/cars/CarBody.h"
#include "content/cars/CarDetail.h"
#include "content/cars/CarLights.h"
#include "content/mesh/MeshBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/vehicle/ChassisLean.h"
#include "engine/vehicle/VehicleController.h"
#include "engine/vehicle/VehicleTuning.h"

namespace content {

namespace {

constexpr float RIDE_LENGTH = 0.27f; // m of suspension at rest under the car's weight

engine::MeshRenderer& AddRenderer(engine::GameObject& object, std::shared_ptr<const engine::MeshData> mesh,
                                  std::shared_ptr<const engine::Material> material)
{
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.material = std::move(material);
    return renderer;
}

void AddWheels(engine::GameObject& chassis, const CarDescription& d, const engine::WheelSettings& wheels,
               const CarMeshes& meshes, const CarMaterials& materials)
{
    const char* names[4] = {"Wheel FL", "Wheel FR", "Wheel RL", "Wheel RR"};
    // Bit 0 of i picks the side and i < 2 the front axle, in the order of names: i = 2 is even and
    // not below 2, so it is left and rear, "Wheel RL". Reordering the names alone would put the
    // labels on the wrong corners.
    for (int i = 0; i < 4; ++i) {
        engine::GameObject& wheel = engine::GameObject::Create(names[i], &chassis.transform());
        // A little outside the physics wheel, so the tyre fills its arch; the controller moves only
        // its height and turn.
        const float x = (i % 2 == 0 ? -1.0f : 1.0f) * (wheels.halfTrack + WHEEL_OUTSET);
        const float z = i < 2 ? wheels.frontAxleZ : wheels.rearAxleZ;
        // The centre sits one radius up, so the tyre's lowest point is at the chassis's height 0.
        wheel.transform().localPosition = {x, d.wheelRadius, z};
        // The chassis's shadow mesh already contains the wheels, so a shadow from these would only
        // repeat it.
        AddRenderer(wheel, i % 2 == 0 ? meshes.leftWheel : meshes.rightWheel, materials.tyres).castsShadows =
            false;
    }
}

void AddNitroFlame(engine::GameObject& root, const CarDescription& d, const CarMeshes& meshes,
                   const CarMaterials& materials)
{
    const CarFrame frame = CarFrame::Of(d);
    engine::GameObject& nos = engine::GameObject::Create("NOS", &root.transform());
    // Forward is +Z, as with the front axle, so this is 7 cm behind the tail.
    nos.transform().localPosition = {0.0f, frame.sillY + 0.09f, -frame.halfLength - 0.07f};
    AddRenderer(nos, meshes.flame, materials.flame).castsShadows = false;
    nos.AddComponent<FlameFlicker>();
    // Starts inactive, so a car shows no flame until something activates this object.
    nos.SetActive(false);
}

} // namespace

CarMaterials CarMaterials::Make()
{
    // Each material is filled in through a writable pointer and then stored as a pointer to const,
    // so a car holding the set cannot change the look of the others through it.
    CarMaterials m;
    auto paint = std::make_shared<engine::Material>();
    paint->name = "car paint";
    paint->gloss = 0.55f;
    m.paint = paint;
    auto tyres = std::make_shared<engine::Material>();
    tyres->name = "car wheels";
    tyres->gloss = 0.2f;
    m.tyres = tyres;
    auto flame = std::make_shared<engine::Material>();
    flame->name = "nitro flame";
    // Unlit and unfogged, the flame keeps its own colour whatever the light or the distance.
    flame->isUnlit = true;
    flame->isTransparent = true;
    flame->isFogged = false;
    m.flame = flame;
    auto marker = std::make_shared<engine::Material>();
    marker->name = "car marker";
    marker->isUnlit = true;
    m.marker = marker;
    return m;
}

// Adds components and children without looking for existing ones, so root must be fresh: a second
// call would give it a second set.
void BuildCarTemplate(engine::GameObject& root, const CarDescription& d, const CarMaterials& materials)
{
    auto& body = root.AddComponent<engine::Rigidbody>();
    body.mass = engine::vehicle_tuning::CAR_MASS;
    // Low and a little forward: the car stays on its wheels and turns in willingly.
    body.centerOfMass = {0.0f, CAR_GROUND_CLEARANCE + 0.2f, 0.1f};
    body.angularDamping = 0.1f;

    auto& hull = root.AddComponent<engine::BoxCollider>();
    // Half the height is added because a box is placed by its centre: the hull's underside is then
    // exactly at the ground clearance.
    hull.center = {0.0f, CAR_GROUND_CLEARANCE + d.bodySize.y * 0.5f, 0.0f};
    hull.size = d.bodySize;
    auto& cabin = root.AddComponent<engine::BoxCollider>();
    // The cabin's underside rests on the hull's top. With a hull 0.6 m high and a cabin 0.5 m
    // high, its centre is 0.6 + 0.25 = 0.85 m above the clearance.
    cabin.center = {0.0f, CAR_GROUND_CLEARANCE + d.bodySize.y + d.cabinSize.y * 0.5f, d.cabinOffsetZ};
    cabin.size = d.cabinSize;

    auto& controller = root.AddComponent<engine::VehicleController>();
    controller.wheels.radius = d.wheelRadius;
    controller.wheels.halfTrack = WheelHalfTrack(d);
    // The two shares must add up to 1 to keep the wheelbase: 2.5 m gives axles at +1.30 and -1.20,
    // so their midpoint lies 5 cm ahead of the origin.
    controller.wheels.frontAxleZ = d.wheelbase * 0.52f;
    controller.wheels.rearAxleZ = -d.wheelbase * 0.48f;
    // At rest the wheel's centre is one radius above the road and the suspension adds its length
    // on top: a 0.33 m wheel is connected at 0.60 m.
    controller.wheels.connectionHeight = RIDE_LENGTH + d.wheelRadius;
    controller.wheelDrive = engine::DriveLayout::REAR;
    controller.useSpeedSensitiveSteering = true;

    const CarMeshes meshes = MakeCarMeshes(d);
    engine::GameObject& chassis = engine::GameObject::Create("Chassis", &root.transform());
    // The plain body, its wheels built in, casts the car's shadow in one cheap draw.
    AddRenderer(chassis, meshes.body, materials.paint).shadowMesh = meshes.farBody;
    chassis.AddComponent<engine::ChassisLean>();
    // Contact with the road where the sun's shadow map does not reach; on the chassis, so the garage's
    // display copy keeps it.
    auto& shadow = chassis.AddComponent<engine::BlobShadow>();
    // Wider than the body by 0.25 m on each side and 0.3 m at each end, so its edge shows around
    // the car.
    shadow.size = {d.bodySize.x + 0.5f, d.bodySize.z + 0.6f};
    shadow.opacity = 0.6f;
    engine::GameObject& tail = engine::GameObject::Create("TailLights", &chassis.transform());
    auto& tailLights = AddRenderer(tail, meshes.tailLights, materials.paint);
    tailLights.castsShadows = false;
    // Must come after the wheel settings above, which place the drawn wheels.
    AddWheels(chassis, d, controller.wheels, meshes, materials);
    controller.chassis = &chassis;
    controller.RebuildTorqueCurve();
    root.AddComponent<BrakeLights>().tailLights = &tailLights;
    auto& detail = root.AddComponent<CarDetail>();
    detail.nearBody = meshes.body;
    detail.farBody = meshes.farBody;

    AddNitroFlame(root, d, meshes, materials);
}

void BuildMarkerTemplate(engine::GameObject& root, const glm::vec4& colour, float size, float height,
                         const CarMaterials& materials)
{
    auto mesh = std::make_shared<engine::MeshData>();
    MeshBuilder builder(*mesh);
    const glm::vec3 waist(0.0f, height, 0.0f);
    // Two four-sided cones share the waist, a long one down and a short one up. Size 0.5 at height
    // 3 puts the lower tip at 3 - 0.8 = 2.2 and the upper at 3.275.
    builder.Cone(waist, waist - glm::vec3(0.0f, size * 1.6f, 0.0f), size, 4, colour);
    // The upper half is a quarter brighter, capped at 1 per channel: 0.9 becomes 1, not 1.125. Its
    // alpha is 1 whatever the colour's own.
    builder.Cone(waist, waist + glm::vec3(0.0f, size * 0.55f, 0.0f), size, 4,
                 glm::vec4(glm::min(glm::vec3(colour) * 1.25f, glm::vec3(1.0f)), 1.0f));
    auto& renderer = AddRenderer(root, mesh, materials.marker);
    renderer.castsShadows = false;
}

} // namespace content
