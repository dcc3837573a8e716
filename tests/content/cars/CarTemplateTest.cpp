/*
 * Checks the car and marker templates that RegisterCarContent makes loadable: their objects and
 * components, the fit of the bodies round their colliders, and the brake lights. Each test gets a
 * fresh engine with the content registered. The tests of structure read the loaded templates
 * directly, while the copy and tail-light tests call Instantiate first, the latter because it
 * needs a car that takes part in engine frames.
 */
#include "content/Scenes.h"
#include "content/cars/CarBody.h"
#include "content/cars/CarDescription.h"
#include "content/cars/CarLights.h"
#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/vehicle/ChassisLean.h"
#include "engine/vehicle/VehicleController.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace {

class CarTemplates : public ::testing::Test
{
protected:
    engine::Engine engine;
    void SetUp() override { content::RegisterCarContent(engine); }
};

TEST_F(CarTemplates, EveryCarHasTheObjectsTheRaceAndTheGarageUse)
{
    for (int id = 0; id < 10; ++id) {
        SCOPED_TRACE("Cars/" + std::to_string(id));
        engine::GameObject* car = engine::Resources::Load("Cars/" + std::to_string(id));
        ASSERT_NE(car, nullptr);
        auto* controller = car->GetComponent<engine::VehicleController>();
        ASSERT_NE(controller, nullptr);
        ASSERT_NE(car->GetComponent<engine::Rigidbody>(), nullptr);
        EXPECT_EQ(car->GetComponents<engine::BoxCollider>().size(), 2u);
        engine::GameObject* chassis = controller->chassis.Get();
        ASSERT_NE(chassis, nullptr);
        EXPECT_EQ(chassis->transform().Parent(), &car->transform());
        EXPECT_NE(chassis->GetComponent<engine::ChassisLean>(), nullptr);
        EXPECT_NE(chassis->GetComponent<engine::MeshRenderer>(), nullptr);
        engine::GameObject* nos = car->FindChild("NOS");
        ASSERT_NE(nos, nullptr);
        EXPECT_FALSE(nos->ActiveSelf());
        EXPECT_FALSE(car->ActiveInHierarchy()) << "a template runs nowhere";
    }
}

TEST_F(CarTemplates, TheTenBodiesAreDistinct)
{
    std::set<std::tuple<float, float, float, float>> bodies;
    for (int id = 0; id < content::CAR_COUNT; ++id) {
        const content::CarDescription& d = content::CarDescriptionFor(id);
        // Folds the colour into one number with weights 1, 2 and 4: pure red gives 1, green 2,
        // blue 4. Different colours can share a sum, but two cars merge in the set only if length,
        // width and wheelbase match as well.
        bodies.insert({d.bodySize.x, d.bodySize.z, d.wheelbase,
                       d.bodyColour.r + d.bodyColour.g * 2 + d.bodyColour.b * 4});
    }
    EXPECT_EQ(bodies.size(), 10u);
}

TEST_F(CarTemplates, ACopyRefersToItsOwnChassis)
{
    const engine::GameObject& original = *engine::Resources::Load("Cars/4");
    engine::GameObject& copy = engine::Instantiate(original);
    engine::GameObject* chassis = copy.GetComponent<engine::VehicleController>()->chassis.Get();
    ASSERT_NE(chassis, nullptr);
    // The controller's reference must move to the copy's own child; one still aimed at the
    // template's chassis would differ from the child found by name here.
    EXPECT_EQ(chassis, copy.FindChild("Chassis"));
    EXPECT_EQ(copy.name, "4(Clone)");
}

TEST_F(CarTemplates, MarkersExistAndCarryNoPhysics)
{
    for (const char* path : {"Misc/BlueTarget", "Misc/RedTarget"}) {
        SCOPED_TRACE(path);
        engine::GameObject* marker = engine::Resources::Load(path);
        ASSERT_NE(marker, nullptr);
        EXPECT_NE(marker->GetComponent<engine::MeshRenderer>(), nullptr);
        EXPECT_EQ(marker->GetComponentInChildren<engine::Collider>(true), nullptr);
    }
}

TEST_F(CarTemplates, TheDrawnBodyKeepsCloseToItsColliders)
{
    // Wider and lower than the boxes a little, never a part floating off them.
    for (int id = 0; id < content::CAR_COUNT; ++id) {
        SCOPED_TRACE("car " + std::to_string(id));
        const engine::GameObject& car = *engine::Resources::Load("Cars/" + std::to_string(id));
        // The corners start inside out, so the first box replaces both and a further box widens
        // them until they enclose the whole set.
        glm::vec3 low(1e9f), high(-1e9f);
        for (const engine::BoxCollider* box : car.GetComponents<engine::BoxCollider>()) {
            low = glm::min(low, box->center - box->size * 0.5f);
            high = glm::max(high, box->center + box->size * 0.5f);
        }
        const engine::GameObject& chassis = *car.GetComponent<engine::VehicleController>()->chassis.Get();
        for (const engine::MeshRenderer* part :
             {chassis.GetComponent<engine::MeshRenderer>(),
              chassis.FindChild("TailLights")->GetComponent<engine::MeshRenderer>()}) {
            // Mesh points are compared with the boxes as they stand, with no transform between
            // them, so the check counts on chassis and tail lights having no offset from the car.
            for (const glm::vec3& p : part->mesh->positions) {
                // ASSERT stops at the first stray point instead of reporting one failure per
                // vertex.
                ASSERT_TRUE(glm::all(glm::greaterThan(p, low - 0.12f)) &&
                            glm::all(glm::lessThan(p, high + 0.12f)))
                    << p.x << ", " << p.y << ", " << p.z;
            }
        }
        // Eleven body meshes under this limit come to fewer than 13,200 triangles, tail lights not
        // counted.
        EXPECT_LT(car.FindChild("Chassis")->GetComponent<engine::MeshRenderer>()->mesh->TriangleCount(),
                  1200u)
            << "eleven cars draw in the frame's budget";
    }
}

TEST_F(CarTemplates, TailLightsShineBrighterWhileTheCarBrakes)
{
    engine::GameObject& car = engine::Instantiate(*engine::Resources::Load("Cars/6"));
    auto& controller = *car.GetComponent<engine::VehicleController>();
    const auto& tail = *car.FindChild("Chassis/TailLights")->GetComponent<engine::MeshRenderer>();
    // Sets both inputs on every call and runs a single frame, so the glow must follow within that
    // frame and no input carries over from the call before.
    const auto glowWith = [&](bool canControl, float brake) {
        controller.canControl = canControl;
        controller.input.brake = brake;
        engine.Frame(1.0 / 60.0);
        return tail.glowScale;
    };
    const float rolling = glowWith(true, 0.0f);
    EXPECT_GT(glowWith(true, 1.0f), rolling * 3.0f) << "braking";
    // Back to the first reading, so the glow must follow the present input and not build up or
    // linger.
    EXPECT_FLOAT_EQ(glowWith(true, 0.0f), rolling) << "off the brake";
    // The brake is at 0 here: taking control away must light the lamps by itself.
    EXPECT_GT(glowWith(false, 0.0f), rolling * 3.0f) << "held on the grid";
}

} // namespace
