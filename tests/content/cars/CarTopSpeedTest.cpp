#include "../CarRatings.h"

#include "content/Scenes.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

struct DriveResult
{
    float topKmh = 0.0f;
    float hundredSeconds = -1.0f; // time to 100 km/h
    float lowestUp = 1.0f;        // smallest up.y seen: a car that tips shows it
    float lowestY = 1e9f;
};

class CarOnFlat : public ::testing::Test
{
protected:
    engine::Engine engine;

    void SetUp() override
    {
        content::RegisterCarContent(engine);
        auto& ground = engine::GameObject::Create("Ground");
        auto mesh = std::make_shared<engine::MeshData>();
        for (int row = 0; row <= 300; ++row) {
            for (float x : {-200.0f, 200.0f}) {
                mesh->positions.push_back({x, 0.0f, -100.0f + 20.0f * static_cast<float>(row)});
            }
        }
        for (std::uint32_t row = 0; row < 300; ++row) {
            const std::uint32_t a = row * 2;
            for (std::uint32_t index : {a, a + 2, a + 1, a + 1, a + 2, a + 3}) {
                mesh->indices.push_back(index);
            }
        }
        ground.AddComponent<engine::MeshCollider>().mesh = mesh;
    }

    DriveResult Drive(int carId, bool isOpponent, float seconds)
    {
        engine::GameObject& car =
            engine::Instantiate(*engine::Resources::Load("Cars/" + std::to_string(carId)),
                                glm::vec3(0.0f, 0.3f, 0.0f), glm::quat(1, 0, 0, 0));
        car.SetActive(true);
        auto* controller = car.GetComponent<engine::VehicleController>();
        contenttest::ApplyRatings(*controller, carId, isOpponent);
        controller->canControl = true;
        controller->throttleInput = 1.0f;
        DriveResult run;
        const int steps = static_cast<int>(seconds / engine::TimeState::FIXED_STEP);
        for (int i = 0; i < steps; ++i) {
            engine.Frame(engine::TimeState::FIXED_STEP);
            const float speed = controller->SpeedKmh();
            run.topKmh = std::max(run.topKmh, speed);
            if (run.hundredSeconds < 0.0f && speed >= 100.0f) {
                run.hundredSeconds = static_cast<float>(i + 1) * 0.02f;
            }
            run.lowestUp = std::min(run.lowestUp, car.transform().Up().y);
            run.lowestY = std::min(run.lowestY, car.transform().Position().y);
        }
        engine::Destroy(car);
        engine.Frame(engine::TimeState::FIXED_STEP);
        return run;
    }
};

TEST_F(CarOnFlat, TopSpeedsLieInTheirBandsAndFollowTheRatings)
{
    float previous = 0.0f;
    for (int id = 0; id < 10; ++id) {
        SCOPED_TRACE("car " + std::to_string(id));
        const DriveResult run = Drive(id, false, 45.0f);
        std::printf("car %d: top %.1f km/h, 0-100 in %.1f s, lowest up %.3f, lowest y %.3f\n", id, run.topKmh,
                    run.hundredSeconds, run.lowestUp, run.lowestY);
        EXPECT_GT(run.lowestUp, 0.95f);
        EXPECT_GT(run.lowestY, -0.2f);
        EXPECT_GE(run.topKmh, previous - 1.0f);
        previous = run.topKmh;
        if (id == 0) {
            EXPECT_GE(run.topKmh, 160.0f);
            EXPECT_LE(run.topKmh, 200.0f);
        }
        if (id == 9) {
            EXPECT_GE(run.topKmh, 300.0f);
            EXPECT_LE(run.topKmh, 350.0f);
        }
    }
}

} // namespace
