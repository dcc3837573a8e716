/*
 * Renders a simple scene, a flat green ground under a blue sky, and checks colours at a few fixed
 * pixels. The fixture sets up environment, ground and camera; the tests draw it as it is or change
 * a part of it, then look at row 10 near the top or row 350 near the bottom. The same scene also
 * runs on an OpenGL ES context.
 */
#include "engine/render/DrawnHarness.h"

#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/MeshRenderer.h"

namespace rendertest {
namespace {

using engine::GameObject;

// A flat square 1000 units wide at y = 0, made of four shared corners and two triangles. The
// normals all point up, so the sun strikes it at the same angle everywhere.
std::shared_ptr<engine::MeshData> Ground(const glm::vec4& colour)
{
    auto mesh = std::make_shared<engine::MeshData>();
    const float r = 500.0f;
    mesh->positions = {{-r, 0, -r}, {r, 0, -r}, {r, 0, r}, {-r, 0, r}};
    mesh->normals.assign(4, {0, 1, 0});
    mesh->colours.assign(4, colour);
    mesh->indices = {0, 2, 1, 0, 3, 2}; // counter-clockwise seen from above
    return mesh;
}

class WorldDraw : public DrawnTest
{
protected:
    explicit WorldDraw(bool isEs = false) : DrawnTest({640, 360}, isEs) {}

    void SetUp() override
    {
        DrawnTest::SetUp();
        environment = &GameObject::Create("Environment").AddComponent<engine::Environment>();
        environment->skyColor = {0.1f, 0.3f, 0.9f};
        environment->horizonColor = {0.6f, 0.7f, 0.9f};
        // The ground's corners are 500 * sqrt(2), about 707, away, so the fog begins far behind
        // them and leaves the ground's colour alone.
        environment->fogStart = 2000.0f;
        environment->fogEnd = 3000.0f;
        GameObject::Create("Ground").AddComponent<engine::MeshRenderer>().mesh =
            Ground({0.2f, 0.7f, 0.2f, 1.0f});
        GameObject& eye = GameObject::Create("Eye");
        eye.transform().localPosition = {0, 2, 0};
        // Slightly downward, 0.5 over 10 or about 3 degrees, which puts the horizon a little above
        // the middle row.
        eye.transform().LookAt({0, 1.5f, 10});
        camera = &eye.AddComponent<engine::Camera>();
    }

    engine::Environment* environment = nullptr;
    engine::Camera* camera = nullptr;
};

void ExpectSkyAndGround(const engine::RgbImage& frame)
{
    const glm::vec3 top = Pixel(frame, {320, 10});
    const glm::vec3 bottom = Pixel(frame, {320, 350});
    EXPECT_GT(top.b, top.r + 0.15f) << "blue sky high up";
    EXPECT_GT(bottom.g, bottom.r + 0.15f) << "green ground near the feet";
    EXPECT_GT(bottom.g, bottom.b + 0.15f);
}

TEST_F(WorldDraw, SkyAboveTheHorizonAndLitGroundBelow)
{
    Frames(2);
    ExpectSkyAndGround(Capture());
    EXPECT_EQ(renderer->TakeGlErrors(), 0);
}

class WorldDrawEs : public WorldDraw
{
protected:
    WorldDrawEs() : WorldDraw(true) {}
};

TEST_F(WorldDrawEs, TheSameShadersDrawOnOpenGlEs)
{
    ASSERT_TRUE(renderer->IsEs());
    Frames(2);
    ExpectSkyAndGround(Capture());
    EXPECT_EQ(renderer->TakeGlErrors(), 0);
}

TEST_F(WorldDraw, TheActiveCameraWithTheHighestDepthDraws)
{
    GameObject& up = GameObject::Create("Up");
    up.transform().localPosition = {0, 2, 0};
    // 98 up for 1 forward: almost straight up, so the ground is out of view.
    up.transform().LookAt({0, 100, 1});
    engine::Camera& sky = up.AddComponent<engine::Camera>();
    sky.depth = 1;
    Frames(1);
    // The ground's blue is 0.2 and the sky's 0.9, so 0.6 tells them apart.
    EXPECT_GT(Pixel(Capture(), {320, 350}).b, 0.6f) << "the camera looking up draws: sky everywhere";
    up.SetActive(false);
    Frames(1);
    EXPECT_GT(Pixel(Capture(), {320, 350}).g, 0.4f) << "without it the ground camera draws again";
}

TEST_F(WorldDraw, EmissionShinesWhereTheSunDoesNot)
{
    // A ground lit from below only: black but for its own light.
    environment->sunDirection = {0, -1, 0};
    // With the ambient light off too, nothing but emission can brighten the ground.
    environment->ambientIntensity = 0.0f;
    auto glowing = std::make_shared<engine::Material>();
    glowing->emission = {0.8f, 0.0f, 0.0f};
    Frames(1);
    EXPECT_LT(Pixel(Capture(), {320, 350}).r, 0.05f);
    GameObject::Find("Ground")->GetComponent<engine::MeshRenderer>()->material = glowing;
    Frames(1);
    // Emission is not tinted by the ground's colour: multiplied by its red of 0.2 it would reach
    // only 0.16.
    EXPECT_GT(Pixel(Capture(), {320, 350}).r, 0.7f);
}

} // namespace
} // namespace rendertest
