/*
 * Draws an opponent's and a player's marker from chosen distances and checks whether each one's
 * renderer counts as visible. SetUp registers the car content before either marker is loaded and
 * makes the camera that IsShownFrom moves, so each check is a move, a drawn frame and a read of
 * the flag.
 */
#include "content/Scenes.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawnHarness.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"

namespace rendertest {
namespace {

using engine::GameObject;

class MarkerDraw : public DrawnTest
{
protected:
    void SetUp() override
    {
        DrawnTest::SetUp();
        content::RegisterCarContent(*engine);
        GameObject& eye = GameObject::Create("Eye");
        eye.AddComponent<engine::Camera>();
        camera = &eye.transform();
    }
    bool IsShownFrom(const GameObject& marker, float distance)
    {
        camera->localPosition = glm::vec3(0.0f, 2.0f, -distance);
        camera->LookAt(glm::vec3(0.0f, 2.0f, 0.0f));
        // The frame has to come between the move and the read, or isVisible would still answer for
        // the previous distance.
        Frames(1);
        return marker.GetComponent<engine::MeshRenderer>()->isVisible;
    }
    engine::Transform* camera = nullptr;
};

TEST_F(MarkerDraw, AnOpponentsMarkerHidesBesideTheCameraAndThePlayersNever)
{
    const GameObject& red = engine::Instantiate(*engine::Resources::Load("Misc/RedTarget"));
    EXPECT_TRUE(IsShownFrom(red, 20.0f));
    EXPECT_TRUE(IsShownFrom(red, 7.0f)) << "a car beside the player's keeps its marker";
    EXPECT_FALSE(IsShownFrom(red, 3.0f)) << "between the camera and the player's car";
    // Back at 20 m after being hidden, so the hiding must not latch.
    EXPECT_TRUE(IsShownFrom(red, 20.0f));

    const GameObject& blue = engine::Instantiate(*engine::Resources::Load("Misc/BlueTarget"));
    EXPECT_TRUE(IsShownFrom(blue, 3.0f));
}

} // namespace
} // namespace rendertest
