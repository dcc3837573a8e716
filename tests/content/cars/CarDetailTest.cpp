/*
 * Checks that a car's drawn detail follows the camera's distance, with a margin before it switches
 * back. The fixture holds one car still, LookFrom moves the camera and draws a frame, and the test
 * reads which mesh the body has and how many wheels are visible. The order of the distances
 * matters, since the state just inside the line depends on the one before it: near, far, just
 * inside, near.
 */
#include "content/cars/CarDetail.h"
#include "content/Scenes.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawnHarness.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/vehicle/VehicleController.h"

namespace rendertest {
namespace {

using engine::GameObject;

// One car and a camera that backs away from it and comes back.
class CarDetailDraw : public DrawnTest
{
protected:
    void SetUp() override
    {
        DrawnTest::SetUp();
        content::RegisterCarContent(*engine);
        car = &engine::Instantiate(*engine::Resources::Load("Cars/6"));
        // There is no ground in this scene, so a dynamic body would fall away from the point
        // LookFrom measures from.
        car->GetComponent<engine::Rigidbody>()->isKinematic = true;
        GameObject& eye = GameObject::Create("Eye");
        eye.AddComponent<engine::Camera>();
        camera = &eye.transform();
    }
    // The camera is also 2 m up, so its true distance from the origin is slightly longer: 8 gives
    // about 8.25.
    void LookFrom(float distance)
    {
        camera->localPosition = glm::vec3(0.0f, 2.0f, -distance);
        camera->LookAt(glm::vec3(0.0f));
        Frames(1);
    }
    const engine::MeshRenderer& Body() const
    {
        return *car->GetComponent<engine::VehicleController>()
                    ->chassis.Get()
                    ->GetComponent<engine::MeshRenderer>();
    }
    int VisibleWheels() const
    {
        int count = 0;
        for (const char* name :
             {"Chassis/Wheel FL", "Chassis/Wheel FR", "Chassis/Wheel RL", "Chassis/Wheel RR"}) {
            count += car->FindChild(name)->GetComponent<engine::MeshRenderer>()->isVisible ? 1 : 0;
        }
        return count;
    }

    GameObject* car = nullptr;
    engine::Transform* camera = nullptr;
};

TEST_F(CarDetailDraw, AFarCarDrawsThePlainBodyAndANearOneItsTurningWheels)
{
    const content::CarDetail& detail = *car->GetComponent<content::CarDetail>();
    std::size_t nearTriangles = detail.nearBody->TriangleCount();
    for (const char* name :
         {"Chassis/Wheel FL", "Chassis/Wheel FR", "Chassis/Wheel RL", "Chassis/Wheel RR"}) {
        nearTriangles += car->FindChild(name)->GetComponent<engine::MeshRenderer>()->mesh->TriangleCount();
    }
    // A near car costs its body plus four wheels; the far body must stay under a third of that
    // sum, as it stands in for all five meshes.
    ASSERT_LT(detail.farBody->TriangleCount() * 3, nearTriangles) << "the plain body is the cheap one";

    LookFrom(8.0f);
    EXPECT_EQ(Body().mesh, detail.nearBody);
    EXPECT_EQ(VisibleWheels(), 4);

    LookFrom(detail.farDistance * 2.0f);
    EXPECT_EQ(Body().mesh, detail.farBody);
    EXPECT_EQ(VisibleWheels(), 0) << "the plain body has its wheels built in";

    // Just inside the line the car stays as it is, so a car at it does not flicker.
    LookFrom(detail.farDistance * 0.97f);
    EXPECT_EQ(Body().mesh, detail.farBody);

    LookFrom(8.0f);
    EXPECT_EQ(Body().mesh, detail.nearBody);
    EXPECT_EQ(VisibleWheels(), 4);
}

} // namespace
} // namespace rendertest
