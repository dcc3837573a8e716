/*
 * Checks how rigid bodies answer to forces, contacts, teleports, moves by hand and destruction.
 * The tests build a small scene with the fixture's helpers, run a number of 0.02 s steps and
 * compare the result with simple mechanics. Many switch gravity off, so that only the motion they
 * set up is left. A step usually comes before a body is pushed or given a speed, so that it is in
 * the world by then.
 */
#include "PhysicsHarness.h"

namespace {

using physicstest::PhysicsTest;

TEST_F(PhysicsTest, ForceModesChangeVelocityByTheirOwnRule)
{
    World().SetGravity(glm::vec3(0.0f));
    struct Case
    {
        engine::ForceMode mode;
        float expectedSpeed;
        const char* why;
    };
    // For a mass of 2 and a push of 10 the speeds are 0.1, 5, 0.2 and 10.
    const Case cases[] = {
        {engine::ForceMode::FORCE, 10.0f * 0.02f / 2.0f, "a force acts over one 0.02 s step"},
        {engine::ForceMode::IMPULSE, 10.0f / 2.0f, "an impulse divides by the mass"},
        {engine::ForceMode::ACCELERATION, 10.0f * 0.02f, "an acceleration ignores the mass"},
        {engine::ForceMode::VELOCITY_CHANGE, 10.0f, "a velocity change is taken as it is"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        engine::GameObject& ball = Make("Ball");
        Box(ball, {1, 1, 1});
        auto& body = Body(ball, 2.0f);
        Steps(1);
        body.AddForce({0, 0, 10}, c.mode);
        Steps(1);
        EXPECT_NEAR(body.Velocity().z, c.expectedSpeed, 1e-4f);
        // Removed at once, because the next case puts its ball in the same place.
        engine.DestroyNow(ball);
    }
}

TEST_F(PhysicsTest, ABodyFallsAndComesToRestOnAStaticBox)
{
    engine::GameObject& floor = Make("Floor", {0, -0.5f, 0});
    Box(floor, {20, 1, 20});
    engine::GameObject& crate = Make("Crate", {0, 5, 0});
    Box(crate, {1, 1, 1});
    Body(crate, 10.0f);
    Steps(200);
    // The floor's centre is at -0.5 and it is 1 high, so its top is at 0; a crate 1 high rests
    // with its centre at 0.5.
    EXPECT_NEAR(crate.transform().Position().y, 0.5f, 0.05f);
    EXPECT_NEAR(glm::length(crate.GetComponent<engine::Rigidbody>()->Velocity()), 0.0f, 0.05f);
}

// Two boxes thrown at each other bounce off, unless one of them touches no bodies: then both fly on,
// while it still rests on the static floor.
TEST_F(PhysicsTest, ABodyThatTouchesNoBodiesIsPassedThroughAndStillMeetsTheWorld)
{
    World().SetGravity(glm::vec3(0.0f));
    for (const bool touches : {true, false}) {
        SCOPED_TRACE(touches ? "touching" : "passed through");
        engine::GameObject& held = Make("Held", {0, 0, 0});
        Box(held, {1, 1, 1});
        // A thousand times the mover's mass, so a hit turns the mover back and hardly moves this
        // one.
        auto& heldBody = Body(held, 1000.0f);
        engine::GameObject& mover = Make("Mover", {0, 0, -5});
        Box(mover, {1, 1, 1});
        auto& moverBody = Body(mover);
        Steps(1);
        // Set on one of the two only: that must be enough to let both pass.
        heldBody.SetTouchesBodies(touches);
        moverBody.SetVelocity({0, 0, 10});
        Steps(100);
        // 100 steps at 10 m/s cover 20 m, from -5 to 15, when nothing is in the way; a mover that
        // bounces stays below 0.
        EXPECT_EQ(mover.transform().Position().z > 10.0f, !touches);
        engine.DestroyNow(held);
        engine.DestroyNow(mover);
    }
    World().SetGravity({0, -9.81f, 0});
    engine::GameObject& floor = Make("Floor", {0, -0.5f, 0});
    Box(floor, {20, 1, 20});
    engine::GameObject& crate = Make("Crate", {0, 3, 0});
    Box(crate, {1, 1, 1});
    Body(crate, 10.0f).SetTouchesBodies(false);
    // 4 s, far longer than the roughly 0.7 s a fall of 2.5 m takes.
    Steps(200);
    EXPECT_NEAR(crate.transform().Position().y, 0.5f, 0.05f) << "on the floor";
}

TEST_F(PhysicsTest, TeleportMovesTheBodyAndStopsIt)
{
    World().SetGravity(glm::vec3(0.0f));
    engine::GameObject& ball = Make("Ball");
    Box(ball, {1, 1, 1});
    auto& body = Body(ball);
    Steps(1);
    body.SetVelocity({3, 0, 0});
    body.SetAngularVelocity({0, 2, 0});
    const glm::quat turned = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    body.Teleport({10, 2, 5}, turned);
    EXPECT_EQ(body.Velocity(), glm::vec3(0.0f));
    EXPECT_EQ(body.AngularVelocity(), glm::vec3(0.0f));
    // Any speed left over would show: 3 m/s for five steps is 0.3 m.
    Steps(5);
    EXPECT_NEAR(glm::length(ball.transform().Position() - glm::vec3(10, 2, 5)), 0.0f, 1e-4f);
    // A quaternion and its negative are the same turn, so only the size of the dot product counts.
    EXPECT_NEAR(std::abs(glm::dot(ball.transform().Rotation(), turned)), 1.0f, 1e-4f);
}

TEST_F(PhysicsTest, MovingTheTransformByHandMovesTheBodyAndKeepsItsMotion)
{
    World().SetGravity(glm::vec3(0.0f));
    engine::GameObject& ball = Make("Ball");
    Box(ball, {1, 1, 1});
    auto& body = Body(ball);
    Steps(1);
    body.SetVelocity({0, 0, 5});
    ball.transform().SetPosition({0, 3, 0});
    Steps(10);
    EXPECT_NEAR(ball.transform().Position().y, 3.0f, 1e-4f);
    // Ten steps are 0.2 s, so 5 m/s gives 1 m. The tolerance is smaller than the 0.1 m of a single
    // step, so a step lost to the move would fail.
    EXPECT_NEAR(ball.transform().Position().z, 5.0f * 0.2f, 0.02f);
    EXPECT_NEAR(body.Velocity().z, 5.0f, 1e-4f);
}

TEST_F(PhysicsTest, TheCentreOfMassIsWhereTheBodyTurnsAbout)
{
    World().SetGravity(glm::vec3(0.0f));
    engine::GameObject& stick = Make("Stick");
    Box(stick, {0.2f, 0.2f, 4.0f});
    auto& body = Body(stick);
    body.centerOfMass = {0, 0, 1.5f};
    Steps(1);
    body.SetAngularVelocity({0, 1, 0});
    // One second at 1 rad/s turns the stick by 1 radian. Its origin, 1.5 m from the pivot, ends
    // about 1.4 m from where it began, well over the 0.5 m asked for below.
    Steps(50);
    // The point at the centre of mass stays put while the object's origin swings around it.
    const glm::vec3 pivot = stick.transform().TransformPoint({0, 0, 1.5f});
    EXPECT_NEAR(glm::length(pivot - glm::vec3(0, 0, 1.5f)), 0.0f, 1e-3f);
    EXPECT_GT(glm::length(stick.transform().Position()), 0.5f);
}

TEST_F(PhysicsTest, ADestroyedBodyLeavesTheWorld)
{
    engine::GameObject& ball = Make("Ball");
    Box(ball, {1, 1, 1});
    Body(ball);
    Steps(1);
    EXPECT_EQ(World().BodyCount(), 1);
    engine::Destroy(ball);
    // The count is read after further frames, so Destroy need not act at once as DestroyNow does.
    Steps(2);
    EXPECT_EQ(World().BodyCount(), 0);
}

TEST_F(PhysicsTest, AMeshTriggerIsRefusedWithOneErrorLine)
{
    engine::GameObject& zone = Make("Zone");
    auto& mesh = zone.AddComponent<engine::MeshCollider>();
    mesh.isTrigger = true;
    Steps(1);
    // Read after one step, so the refusal must have been logged by then, and just once.
    const int errors = engine.log.ErrorCount();
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(World().TriggerCount(), 0);
}

} // namespace
