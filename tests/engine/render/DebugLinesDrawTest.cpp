/*
 * Debug lines are drawn over a plain grey scene and judged by the pixels read back and by the
 * renderer's draw count. A test adds lines, runs one frame and then captures it; since drawing
 * empties the list, lines must be added again for each frame that should show them. The same
 * fixture runs on OpenGL ES through a flag handed to its base.
 */
#include "engine/render/DrawnHarness.h"

#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/MeshRenderer.h"

namespace rendertest {
namespace {

using engine::GameObject;

constexpr glm::vec4 RED{1.0f, 0.0f, 0.0f, 1.0f};

// Grey ground under a camera 2 m up looking along +z.
class DebugLinesDraw : public DrawnTest
{
protected:
    explicit DebugLinesDraw(bool isEs = false) : DrawnTest({640, 360}, isEs) {}

    void SetUp() override
    {
        DrawnTest::SetUp();
        // Fog starts beyond the ground's farthest corner, about 707 m away, so it cannot tint the
        // colours measured.
        GameObject::Create("Environment").AddComponent<engine::Environment>().fogStart = 2000.0f;
        auto ground = std::make_shared<engine::MeshData>();
        const float r = 500.0f;
        ground->positions = {{-r, 0, -r}, {r, 0, -r}, {r, 0, r}, {-r, 0, r}};
        ground->normals.assign(4, {0, 1, 0});
        ground->colours.assign(4, {0.4f, 0.4f, 0.4f, 1.0f});
        ground->indices = {0, 2, 1, 0, 3, 2};
        GameObject::Create("Ground").AddComponent<engine::MeshRenderer>().mesh = ground;
        GameObject& eye = GameObject::Create("Eye");
        eye.transform().localPosition = {0, 2, 0};
        eye.transform().LookAt({0, 1.5f, 10});
        eye.AddComponent<engine::Camera>();
        Frames(1);
    }

    // How red the frame is around where a world point lands: the line is a pixel or two wide.
    float RednessAt(const engine::RgbImage& frame, const glm::vec3& world) const
    {
        const glm::vec2 at = Project(world);
        float best = -1.0f;
        // The lines measured run level across the view, so a search up and down is enough to meet
        // them. Red less the larger of green and blue is 0 for grey and 1 for pure red, which
        // keeps the ground's brightness out of the result.
        for (int dy = -2; dy <= 2; ++dy) {
            const glm::vec3 c = Pixel(frame, at + glm::vec2(0, dy));
            best = std::max(best, c.r - std::max(c.g, c.b));
        }
        return best;
    }
};

TEST_F(DebugLinesDraw, LinesShowInTheWorldForOneFrameAndCountAsTwoDraws)
{
    // The frame run at the end of SetUp had no lines, so its count is the baseline.
    const int plainDraws = renderer->Stats().lastDrawCalls;
    renderer->Lines().Add({-3, 1, 10}, {3, 1, 10}, RED);
    Frames(1);
    EXPECT_GT(RednessAt(Capture(), {0, 1, 10}), 0.8f) << "a red line in front of the camera";
    EXPECT_EQ(renderer->Stats().lastDrawCalls, plainDraws + 2) << "one pass behind the world, one in view";
    EXPECT_EQ(renderer->Lines().LineCount(), 0) << "emptied once drawn";
    Frames(1);
    EXPECT_LT(RednessAt(Capture(), {0, 1, 10}), 0.1f) << "not drawn again unless given again";
    EXPECT_EQ(renderer->Stats().lastDrawCalls, plainDraws);
    EXPECT_EQ(renderer->TakeGlErrors(), 0);
}

TEST_F(DebugLinesDraw, LinesBehindTheWorldAreFaintNotGone)
{
    // From the eye at y 2, the sight line to y -1 at z 10 meets the ground two thirds of the way,
    // near z 6.7, so the ground hides the line.
    renderer->Lines().Add({-3, -1, 10}, {3, -1, 10}, RED); // under the ground
    Frames(1);
    const float hidden = RednessAt(Capture(), {0, -1, 10});
    EXPECT_GT(hidden, 0.15f) << "seen through the ground";
    EXPECT_LT(hidden, 0.6f) << "but fainter than a line in view";
}

class DebugLinesDrawEs : public DebugLinesDraw
{
protected:
    DebugLinesDrawEs() : DebugLinesDraw(true) {}
};

TEST_F(DebugLinesDrawEs, LinesDrawCleanOnOpenGlEs)
{
    ASSERT_TRUE(renderer->IsEs());
    // Centre (0, 1, 10) and size (6, 2, 1) put the top at y 2 and the near face at z 9.5, the edge
    // sampled below.
    renderer->Lines().AddBox(glm::mat4(1.0f), {0, 1, 10}, {6, 2, 1}, RED);
    Frames(1);
    EXPECT_GT(RednessAt(Capture(), {0, 2, 9.5f}), 0.8f) << "the box's top front edge";
    EXPECT_EQ(renderer->TakeGlErrors(), 0);
}

} // namespace
} // namespace rendertest
