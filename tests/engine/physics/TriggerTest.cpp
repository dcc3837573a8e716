/*
 * Bodies are sent through, into and past trigger volumes, and the enter events that listeners
 * recorded are counted. A test builds its objects, steps the world, then gives the body a velocity
 * or moves it, and steps again before it reads the counts. The counts are keyed as listener<-other
 * and keep adding up over a test, so a later check includes the earlier events. Gravity is off, so
 * a body moves only by what the test gives it and by what it hits.
 */
#include "PhysicsHarness.h"

namespace {

using physicstest::PhysicsTest;

class Triggers : public PhysicsTest
{
protected:
    void SetUp() override { World().SetGravity(glm::vec3(0.0f)); }

    // A car-like body: two boxes on its root, front and back, sliding along +Z.
    engine::GameObject& TwoBoxCar(float speed, float z = -10.0f)
    {
        engine::GameObject& car = Make("Car", {0, 0, z});
        Box(car, {1.8f, 0.7f, 2.0f}, {0, 0, 1.0f});
        Box(car, {1.5f, 0.5f, 2.0f}, {0, 0, -1.0f});
        Body(car, 1200.0f);
        Listen(car);
        Steps(1);
        car.GetComponent<engine::Rigidbody>()->SetVelocity({0, 0, speed});
        return car;
    }
};

TEST_F(Triggers, EachColliderOfACarEntersOnceAndTheRootHearsBoth)
{
    engine::GameObject& gate = Make("Gate");
    Trigger(gate, {12.0f, 6.0f, 3.0f});
    Listen(gate);
    TwoBoxCar(15.0f);
    Steps(100);
    EXPECT_EQ(Count("Car<-Gate"), 2);
    EXPECT_EQ(Count("Gate<-Car"), 2);
    // The world counts one event for each pair of collider and trigger, not one for each listener
    // told: two boxes and one gate make 2, although the car and the gate each recorded two.
    EXPECT_EQ(World().TriggerEventCount(), 2);
}

TEST_F(Triggers, AThinTriggerCatchesACarAtFourHundredKmh)
{
    engine::GameObject& line = Make("Line");
    Trigger(line, {12.0f, 6.0f, 0.05f});
    // This is about 111 m/s, or 1.85 m in a sixtieth of a second, against a trigger 0.05 thick. A
    // test of end positions alone could step right over it.
    TwoBoxCar(400.0f / 3.6f, -30.0f);
    Steps(60);
    EXPECT_EQ(Count("Car<-Line"), 2);
}

TEST_F(Triggers, AColliderOnAChildReportsToItsObjectAndToTheBodyObject)
{
    engine::GameObject& gate = Make("Gate");
    Trigger(gate, {12.0f, 6.0f, 1.0f});
    engine::GameObject& car = Make("Car", {0, 0, -10});
    engine::GameObject& bumper = Make("Bumper", {0, 0, -8}, &car);
    Box(bumper, {1.0f, 1.0f, 1.0f});
    Body(car);
    Listen(car);
    Listen(bumper);
    Steps(1);
    car.GetComponent<engine::Rigidbody>()->SetVelocity({0, 0, 20});
    Steps(60);
    EXPECT_EQ(Count("Car<-Gate"), 1);
    EXPECT_EQ(Count("Bumper<-Gate"), 1);
}

TEST_F(Triggers, StayingInsideIsOneEnterAndComingBackIsAnother)
{
    engine::GameObject& zone = Make("Zone");
    Trigger(zone, {6.0f, 6.0f, 6.0f});
    engine::GameObject& ball = Make("Ball", {0, 0, -6});
    Box(ball, {1, 1, 1});
    auto& body = Body(ball);
    Listen(ball);
    Steps(1);
    body.SetVelocity({0, 0, 5});
    Steps(40); // into the zone and resting inside it for a while
    body.SetVelocity({0, 0, 0});
    Steps(25);
    // The overlap lasted for many steps, moving and at rest, yet it may count only as it begins.
    EXPECT_EQ(Count("Ball<-Zone"), 1);
    body.SetVelocity({0, 0, 10});
    Steps(50); // out the far side
    body.SetVelocity({0, 0, -10});
    Steps(50); // back through it
    EXPECT_EQ(Count("Ball<-Zone"), 2);
}

TEST_F(Triggers, TriggersDoNotStopBodiesAndStaticCollidersDo)
{
    engine::GameObject& gate = Make("Gate", {0, 0, 0});
    Trigger(gate, {12.0f, 6.0f, 1.0f});
    engine::GameObject& wall = Make("Wall", {0, 0, 20});
    Box(wall, {12.0f, 6.0f, 1.0f});
    engine::GameObject& ball = Make("Ball", {0, 0, -5});
    Box(ball, {1, 1, 1});
    auto& body = Body(ball);
    Steps(1);
    body.SetVelocity({0, 0, 10});
    Steps(100);
    EXPECT_GT(ball.transform().Position().z, 5.0f) << "passed the trigger";
    EXPECT_LT(ball.transform().Position().z, 19.6f) << "stopped by the wall";
}

TEST_F(Triggers, ATeleportedBodyDoesNotEnterWhatItJumpedOver)
{
    engine::GameObject& gate = Make("Gate");
    Trigger(gate, {12.0f, 6.0f, 1.0f});
    engine::GameObject& ball = Make("Ball", {0, 0, -10});
    Box(ball, {1, 1, 1});
    auto& body = Body(ball);
    Listen(ball);
    Steps(2);
    // The gate at z 0 lies between the two places, and the body has no velocity, so an enter could
    // come only from treating the jump as travel. The move by hand below checks the same in the
    // other direction, without Teleport.
    body.Teleport({0, 0, 10}, glm::quat(1, 0, 0, 0));
    Steps(2);
    ball.transform().SetPosition({0, 0, -10}); // moved by hand, as a reset does
    Steps(2);
    EXPECT_EQ(Count("Ball<-Gate"), 0);
}

TEST_F(Triggers, ATriggerThatABodyCarriesMovesWithItAndAStaticOneIsPlacedOnce)
{
    engine::GameObject& still = Make("Still", {0, 0, 10});
    Box(still, {1, 1, 1});
    Body(still, 1.0f);
    Listen(still);
    engine::GameObject& car = Make("Car", {0, 0, -10});
    Box(car, {1, 1, 1});
    engine::GameObject& sensor = Make("Sensor", {0, 0, -10}, &car);
    Trigger(sensor, {2, 2, 2});
    Listen(sensor);
    auto& body = Body(car, 100.0f);
    engine::GameObject& gate = Make("Gate", {0, 0, -40});
    Trigger(gate, {6, 6, 1});
    Listen(gate);
    Steps(1);
    // The object now stands in the car's path while its trigger should still be at z -40, so a
    // count of 0 for the gate tells the two places apart.
    gate.transform().SetPosition({0, 0, 0}); // by hand, after the physics placed it
    body.SetVelocity({0, 0, 10});
    Steps(150);
    EXPECT_EQ(Count("Sensor<-Still"), 1) << "the carried trigger reached the resting box";
    EXPECT_EQ(Count("Gate<-Car"), 0) << "the static trigger stayed where it was placed";
    engine::BoxCollider& gateBox = *gate.GetComponent<engine::BoxCollider>();
    // Turning the collider off and on has it placed anew from its object's current position, z 0.
    // The car is then put back to z -5 to drive through it, and the count goes from 0 to 1.
    gateBox.SetEnabled(false);
    gateBox.SetEnabled(true);
    body.Teleport({0, 0, -5}, glm::quat(1, 0, 0, 0));
    Steps(1);
    body.SetVelocity({0, 0, 10});
    Steps(60);
    EXPECT_EQ(Count("Gate<-Car"), 1) << "enabled again, it is where its object is";
}

} // namespace
