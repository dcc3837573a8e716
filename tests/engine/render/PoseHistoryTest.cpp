/*
 * Checks that the pose an object is drawn at moves smoothly although physics steps at a different
 * rate than frames. The fixture sends a body along x at constant speed; the tests then look at its
 * drawn pose during steady motion and after a jump. The last test runs without the history system.
 */
#include "engine/render/PoseHistory.h"
#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr double FRAME = 1.0 / 60.0;
constexpr float SPEED = 12.0f; // m/s

// A body gliding at a steady speed with nothing in its way, watched at 60 frames a second while
// physics steps 50 times a second.
class PoseHistoryTest : public ::testing::Test
{
protected:
    // Gravity and damping are zero so the speed stays 12 m/s. The six frames last 0.1 s, about
    // five physics steps, so there are poses to draw between when a test starts.
    void SetUp() override
    {
        engine.System<engine::PhysicsWorld>().SetGravity(glm::vec3(0.0f));
        history = &engine.AddSystem(std::make_unique<engine::PoseHistory>());
        body = &engine::GameObject::Create("Body");
        body->AddComponent<engine::BoxCollider>().size = glm::vec3(1.0f);
        rigidbody = &body->AddComponent<engine::Rigidbody>();
        rigidbody->linearDamping = 0.0f;
        engine.Frame(FRAME);
        rigidbody->SetVelocity({SPEED, 0.0f, 0.0f});
        for (int i = 0; i < 6; ++i) {
            engine.Frame(FRAME);
        }
    }

    engine::Engine engine;
    engine::PoseHistory* history = nullptr;
    engine::GameObject* body = nullptr;
    engine::Rigidbody* rigidbody = nullptr;
};

TEST_F(PoseHistoryTest, DrawnMotionIsEvenWhereStepsAreNot)
{
    std::vector<float> drawn, stepped;
    for (int i = 0; i < 30; ++i) {
        engine.Frame(FRAME);
        drawn.push_back(history->DrawnPose(*body).position.x);
        stepped.push_back(body->transform().Position().x);
    }
    int standstills = 0;
    for (std::size_t i = 1; i < drawn.size(); ++i) {
        // 12 m/s over 1/60 s is 0.2 m a frame, while the raw pose goes 0.24 m in a step or not at
        // all.
        EXPECT_NEAR(drawn[i] - drawn[i - 1], SPEED * FRAME, 0.01) << "frame " << i;
        standstills += stepped[i] == stepped[i - 1] ? 1 : 0;
    }
    // 30 frames are 0.5 s or 25 steps, so about five have none; the first frame has nothing to
    // compare with, which makes four the floor.
    EXPECT_GE(standstills, 4) << "one frame in six has no physics step: the raw pose stands still";
    EXPECT_LE(drawn.back(), stepped.back()) << "drawn between the last two steps, never ahead";
    // One step covers 12 * 0.02 = 0.24 m, the furthest the drawn pose may trail.
    EXPECT_GE(drawn.back(), stepped.back() - SPEED * 0.02f - 1e-4f);
}

TEST_F(PoseHistoryTest, ABodyMovedByHandIsDrawnWhereItIs)
{
    rigidbody->Teleport({100.0f, 0.0f, 0.0f}, glm::quat(1, 0, 0, 0));
    EXPECT_FLOAT_EQ(history->DrawnPose(*body).position.x, 100.0f);
    engine.Frame(FRAME);
    engine.Frame(FRAME);
    // Even at 12 m/s two frames cover only 0.4 m, well within the tolerance.
    EXPECT_NEAR(history->DrawnPose(*body).position.x, 100.0f, 1.0f) << "no glide across the jump";
}

TEST(PoseHistory, WithoutAHistoryEveryObjectIsDrawnWhereItIs)
{
    engine::Engine engine;
    engine::GameObject& object = engine::GameObject::Create("Thing");
    object.transform().localPosition = {1, 2, 3};
    EXPECT_EQ(engine::PoseHistory::Of(object).position, glm::vec3(1, 2, 3));
}

} // namespace
