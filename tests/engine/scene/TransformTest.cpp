/*
 * Checks the arithmetic between local and world placement, changes of parent and LookAt. The tests
 * set local values directly, read world positions, directions or matrices back, and compare them
 * through the ExpectNear helpers, since rotations leave small rounding errors. Forward is +Z and
 * up is +Y, and a positive turn about +Y takes +Z to +X; the expected numbers rest on this.
 */
#include "engine/EngineHarness.h"

#include <glm/gtc/epsilon.hpp>

#include <cmath>

namespace enginetest {
namespace {

using Transforms = EngineTest;

glm::quat Degrees(float angle, glm::vec3 axis)
{
    // angleAxis needs a unit axis, so normalizing here lets callers pass one such as {1, 1, 0}. A
    // zero axis has no direction and must not be passed.
    return glm::angleAxis(glm::radians(angle), glm::normalize(axis));
}

void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-4f)
{
    // The tolerance is absolute and applies to each component. A NaN fails as well, because
    // comparing it with anything gives false.
    EXPECT_TRUE(glm::all(glm::epsilonEqual(actual, expected, tolerance)))
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") instead of (" << expected.x << ", "
        << expected.y << ", " << expected.z << ")";
}

void ExpectNear(const glm::mat4& actual, const glm::mat4& expected)
{
    for (int column = 0; column < 4; ++column) {
        // Compares x, y and z of each column and leaves out the bottom row, which is 0, 0, 0, 1
        // for any matrix built from position, rotation and scale.
        ExpectNear(glm::vec3(actual[column]), glm::vec3(expected[column]));
    }
}

TEST_F(Transforms, WorldValuesComposeParentPositionRotationAndScale)
{
    engine::GameObject& car = Make("Car");
    car.transform().localPosition = {10, 0, 0};
    car.transform().localRotation = Degrees(90, {0, 1, 0}); // turns +X to -Z
    car.transform().localScale = glm::vec3(2);
    engine::Transform& mirror = Make("Mirror", &car).transform();
    mirror.localPosition = {1, 0, 0};

    // Scale comes first, then rotation, then position: {1, 0, 0} doubles to {2, 0, 0}, turns to
    // {0, 0, -2} and moves to {10, 0, -2}.
    ExpectNear(mirror.Position(), {10, 0, -2});
    ExpectNear(mirror.Forward(), {1, 0, 0});
    ExpectNear(car.transform().InverseTransformPoint(mirror.Position()), mirror.localPosition);

    mirror.SetPosition({10, 0, -4});
    // The way back runs in reverse: {10, 0, -4} less the car's position is {0, 0, -4}, which turns
    // back to {4, 0, 0} and halves to {2, 0, 0}.
    ExpectNear(mirror.localPosition, {2, 0, 0});
    // The rotation is given in world space, so the mirror faces +Z again although its parent is
    // still turned by 90 degrees.
    mirror.SetRotation(glm::quat(1, 0, 0, 0));
    ExpectNear(mirror.Forward(), {0, 0, 1});
}

TEST_F(Transforms, SetParentKeepsWorldPlacementOrLocalValuesAsAsked)
{
    struct Case
    {
        const char* newParent; // nullptr: to the root
        bool keepWorld;
        const char* why;
    };
    const Case cases[] = {
        {"Turned", true, "under a rotated, scaled parent, the world placement stays"},
        {"Turned", false, "without keepWorld the local values stay"},
        {nullptr, true, "to the root, the world placement becomes the local one"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A new engine for each case keeps Find("Turned") from returning an object left by the
        // case before.
        engine::Engine fresh;
        engine::GameObject& start = engine::GameObject::Create("Start");
        start.transform().localPosition = {-3, 1, 0};
        start.transform().localRotation = Degrees(30, {1, 0, 0});
        engine::GameObject& turned = engine::GameObject::Create("Turned");
        turned.transform().localPosition = {10, 0, 0};
        turned.transform().localRotation = Degrees(90, {0, 1, 0});
        // The scale is the same on each axis. An uneven one combined with the child's rotation
        // would shear it, and no local position, rotation and scale could then reproduce the old
        // world matrix.
        turned.transform().localScale = glm::vec3(2);
        engine::Transform& child = engine::GameObject::Create("Child", &start.transform()).transform();
        child.localPosition = {1, 2, 3};
        child.localRotation = Degrees(45, {0, 0, 1});

        // Both values are copied before the move, because SetParent may rewrite the child's local
        // values.
        const glm::mat4 world = child.WorldMatrix();
        const glm::vec3 local = child.localPosition;
        engine::GameObject* parent = c.newParent ? engine::GameObject::Find(c.newParent) : nullptr;
        child.SetParent(parent ? &parent->transform() : nullptr, c.keepWorld);

        EXPECT_EQ(child.Parent(), parent ? &parent->transform() : nullptr);
        if (c.keepWorld) {
            ExpectNear(child.WorldMatrix(), world);
        } else {
            ExpectNear(child.localPosition, local);
        }
    }
}

TEST_F(Transforms, ChildrenKeepTheirOrderAndAParentCannotGoUnderItsDescendant)
{
    engine::GameObject& root = Make("Root");
    engine::GameObject& a = Make("A", &root);
    engine::GameObject& b = Make("B", &root);
    engine::GameObject& other = Make("Other");
    // Leaving and returning costs A its first place: the order under Root goes from A, B to B, A.
    a.transform().SetParent(&other.transform());
    a.transform().SetParent(&root.transform());
    EXPECT_EQ(&root.transform().GetChild(0), &b.transform());
    EXPECT_EQ(a.transform().SiblingIndex(), 1) << "a new child goes last";

    // Accepting this would close a loop between Root and A, and a walk up the parents would never
    // reach a root. The call is refused and Root stays where it was.
    root.transform().SetParent(&a.transform());
    EXPECT_EQ(root.transform().Parent(), nullptr);
    EXPECT_TRUE(LoggedError("Cannot put Root under its own descendant A"));
}

TEST_F(Transforms, LookAtPointsForwardAtTheTargetWithUpKeptUp)
{
    struct Case
    {
        glm::vec3 target;
        bool isAlongUp; // straight above or below: any roll will do, but no NaN
        const char* why;
    };
    const glm::vec3 eye{1, 2, 3};
    const Case cases[] = {
        {{1, 2, 10}, false, "straight ahead"}, {{5, 2, 3}, false, "to the right"},
        {{1, 2, -5}, false, "behind"},         {{-4, 7, 9}, false, "up, left and ahead"},
        {{1, 10, 3}, true, "straight above"},  {{1, -5, 3}, true, "straight below"},
    };
    for (const Case& c : cases) {
        // The second starting rotation is tilted, so the checks also show that LookAt does not
        // carry over roll from the earlier orientation.
        for (const glm::quat& before : {glm::quat(1, 0, 0, 0), Degrees(40, {1, 1, 0})}) {
            SCOPED_TRACE(c.why);
            engine::Transform& camera = Make("Camera").transform();
            // The camera has no parent, so its local position is also its world position and the
            // expected direction is simply target minus eye.
            camera.localPosition = eye;
            camera.localRotation = before;
            camera.LookAt(c.target);
            ExpectNear(camera.Forward(), glm::normalize(c.target - eye));
            // Up must keep unit length even when the target lies along it, where a plain cross
            // product of the two directions would be zero and normalizing it would give NaN.
            ExpectNear(glm::vec3(glm::length(camera.Up())), glm::vec3(1));
            if (!c.isAlongUp) {
                EXPECT_GT(camera.Up().y, 0.0f);
                EXPECT_NEAR(camera.Right().y, 0.0f, 1e-4f) << "no roll";
            }
        }
    }
}

TEST_F(Transforms, LookAtItsOwnPositionChangesNothing)
{
    engine::Transform& camera = Make("Camera").transform();
    camera.localPosition = {1, 2, 3};
    camera.localRotation = Degrees(40, {0, 1, 0});
    // The direction to the target has zero length and cannot be normalized, so the old rotation
    // has to stay.
    camera.LookAt({1, 2, 3});
    ExpectNear(camera.Forward(), Degrees(40, {0, 1, 0}) * glm::vec3(0, 0, 1));
}

} // namespace
} // namespace enginetest
