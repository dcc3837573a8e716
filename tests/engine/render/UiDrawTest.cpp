/*
 * Renders UI controls to a surface and judges them by the pixels read back. Each test builds
 * objects under a canvas, runs a frame so that changed properties reach the picture, captures it
 * and samples points. Shares of a rect and pixels both run from the top left, with y growing
 * downward. The main fixture lays a black image over the whole canvas, so that whatever a control
 * leaves unpainted reads as black; the narrow one checks anchoring on a 4:3 surface.
 */
#include "engine/input/Input.h"
#include "engine/render/DrawnHarness.h"
#include "engine/ui/UiSystem.h"

#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"

namespace rendertest {

using engine::Anchor;
using engine::GameObject;

namespace {

const glm::vec3 RED{0.9f, 0.1f, 0.1f};

class UiDraw : public DrawnTest
{
protected:
    void SetUp() override
    {
        DrawnTest::SetUp();
        canvas = &GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        GameObject& back = GameObject::Create("Back", &canvas->transform());
        engine::Place(back, Anchor::STRETCH, {0, 0}, {0, 0});
        back.AddComponent<engine::Image>().color = {0, 0, 0, 1};
    }
    // Places a child at the canvas centre; size is in reference pixels, not surface pixels.
    GameObject& Add(const std::string& name, glm::vec2 size)
    {
        GameObject& object = GameObject::Create(name, &canvas->transform());
        engine::Place(object, Anchor::CENTER, {0, 0}, size);
        return object;
    }

    GameObject* canvas = nullptr;
};

TEST_F(UiDraw, ImagesFillTheirRectAsTheirFillSays)
{
    struct Case
    {
        engine::FillMethod method;
        float amount;
        // Each case names one point that must be painted and one that must stay black. {1.3, 0.5}
        // lies outside: 0.3 * 200 = 60 reference pixels past the right edge.
        glm::vec2 filled, empty; // shares of the rect
        const char* why;
    };
    const Case cases[] = {
        {engine::FillMethod::HORIZONTAL,
         1.0f,
         {0.1f, 0.5f},
         {1.3f, 0.5f},
         "full: the whole rect, nothing beyond"},
        {engine::FillMethod::HORIZONTAL,
         0.5f,
         {0.25f, 0.5f},
         {0.75f, 0.5f},
         "horizontal fills from the left"},
        {engine::FillMethod::VERTICAL, 0.5f, {0.5f, 0.75f}, {0.5f, 0.25f}, "vertical fills from the bottom"},
        {engine::FillMethod::RADIAL,
         0.25f,
         {0.75f, 0.25f},
         {0.25f, 0.75f},
         "radial runs clockwise from the top"},
    };
    engine::Image& image = Add("Image", {200, 100}).AddComponent<engine::Image>();
    image.color = glm::vec4(RED, 1.0f);
    // One image serves all cases, so a frame must run after each change before the capture. A
    // radial fill of 0.25 covers the quarter from twelve to three o'clock, where {0.75, 0.25}
    // lies.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        image.fillMethod = c.method;
        image.fillAmount = c.amount;
        Frames(1);
        const engine::RgbImage frame = Capture();
        EXPECT_LT(Difference(Pixel(frame, RectPoint(image.gameObject(), c.filled)), RED), 0.05f);
        EXPECT_LT(Difference(Pixel(frame, RectPoint(image.gameObject(), c.empty)), glm::vec3(0.0f)), 0.05f);
    }
}

TEST_F(UiDraw, ChineseTextDrawsGlyphPixelsInsideItsRectOnly)
{
    GameObject& object = Add("Text", {300, 80});
    engine::Text& text = object.AddComponent<engine::Text>();
    text.text = "名次圈数";
    text.fontSize = 48.0f;
    text.color = {1, 1, 1, 1};
    Frames(1);
    const engine::RgbImage frame = Capture();
    const glm::vec2 low = RectPoint(object, {0, 0}), high = RectPoint(object, {1, 1});
    int inside = 0, outside = 0;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            // White on black: a green value from 0.7 up counts as lit, which leaves out the faint
            // rims of the glyphs.
            if (Pixel(frame, {x, y}).g < 0.7f) {
                continue;
            }
            const bool isIn = x >= low.x - 2 && x <= high.x + 2 && y >= low.y - 2 && y <= high.y + 2;
            (isIn ? inside : outside) += 1;
        }
    }
    EXPECT_GT(inside, 300) << "four characters of 24 pixels leave many lit pixels";
    EXPECT_EQ(outside, 0);
}

TEST_F(UiDraw, TextKeepsToTheSideItIsAlignedTo)
{
    struct Case
    {
        engine::TextAlign alignment;
        float share; // where along the rect the lit span should touch or centre
        const char* why;
    };
    const Case cases[] = {
        {engine::TextAlign::LEFT, 0.0f, "left: starts at the rect's left edge"},
        {engine::TextAlign::CENTER, 0.5f, "centre: centred in the rect"},
        {engine::TextAlign::RIGHT, 1.0f, "right: ends at the rect's right edge"},
    };
    GameObject& object = Add("Text", {400, 80});
    engine::Text& text = object.AddComponent<engine::Text>();
    text.text = "01:05";
    text.fontSize = 40.0f;
    // Without an effect the glyphs alone make up the lit span measured below.
    text.effect = engine::TextEffect::NONE;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        text.alignment = c.alignment;
        Frames(1);
        const engine::RgbImage frame = Capture();
        const int y0 = int(RectPoint(object, {0, 0}).y), y1 = int(RectPoint(object, {0, 1}).y);
        // Start values no pixel can have: if nothing lights up, high stays below low and the
        // assertion after the loops stops the test.
        int low = frame.width, high = -1;
        for (int y = y0; y <= y1; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                if (Pixel(frame, {x, y}).g > 0.5f) {
                    low = std::min(low, x);
                    high = std::max(high, x);
                }
            }
        }
        ASSERT_GE(high, low);
        const float left = RectPoint(object, {0, 0}).x, right = RectPoint(object, {1, 0}).x;
        // With edges at 220 and 420 the shares 0, 0.5 and 1 give 220, 320 and 420.
        const float expected = left + (right - left) * c.share;
        // Left looks at the first lit column, right at the last, centre at the middle of both. The
        // tolerance of 5 pixels leaves room for the blank margin around glyphs.
        const float measured = c.share == 0.0f ? low : c.share == 1.0f ? high : (low + high) * 0.5f;
        EXPECT_NEAR(measured, expected, 5.0f);
    }
}

TEST_F(UiDraw, ButtonsDrawDarkerWhilePressedAndDimWhenDisabled)
{
    GameObject& object = Add("Button", {200, 120});
    const glm::vec3 blue(0.2f, 0.5f, 0.9f);
    object.AddComponent<engine::Image>().color = glm::vec4(blue, 1.0f);
    engine::Button& button = object.AddComponent<engine::Button>();
    // Two coordinate spaces: this one is a pixel in the captured frame, the next the point given
    // to the input queue.
    const glm::vec2 at = RectPoint(object, {0.5f, 0.7f});
    const glm::vec2 screenAt = engine::UiSystem::ScreenCentre(object);

    Frames(1);
    const glm::vec3 normal = Pixel(Capture(), at);
    // Queued input is taken up by the frame that follows, so the capture already shows the pressed
    // look.
    engine->input.QueuePointerDown(screenAt);
    Frames(1);
    const glm::vec3 pressed = Pixel(Capture(), at);
    // Released and disabled before the same frame, so the dimming is not a leftover press.
    engine->input.QueuePointerUp(screenAt);
    button.interactable = false;
    Frames(1);
    const glm::vec3 disabled = Pixel(Capture(), at);

    EXPECT_LT(Difference(normal, blue), 0.08f);
    EXPECT_LT(pressed.b, normal.b - 0.1f) << "pressed reads darker";
    EXPECT_LT(disabled.b, normal.b - 0.2f) << "disabled reads dim";
    EXPECT_LT(disabled.b - disabled.r, normal.b - normal.r) << "and greyer";
}

} // namespace
} // namespace rendertest

namespace rendertest {
namespace {

// A 4:3 surface: the canvas keeps its 720 reference pixels of height and gets narrower.
class UiDrawNarrow : public DrawnTest
{
protected:
    // The scale is 360 / 720 = 0.5, so the canvas is 960 reference pixels wide instead of the 1280
    // of a 16:9 surface.
    UiDrawNarrow() : DrawnTest({480, 360}) {}
};

TEST_F(UiDrawNarrow, ControlsKeepToTheCornersTheyAreAnchoredTo)
{
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<engine::Canvas>();
    GameObject& corner = GameObject::Create("Corner", &canvas.transform());
    engine::Place(corner, Anchor::TOP_RIGHT, {-60, 60}, {100, 100});
    corner.AddComponent<engine::Image>().color = glm::vec4(RED, 1.0f);
    Frames(1);
    const engine::RgbImage frame = Capture();
    // 100 reference pixels are 50 here; the square's right edge is 10 pixels from the surface's.
    EXPECT_LT(Difference(Pixel(frame, {frame.width - 20, 30}), RED), 0.05f);
    // The square is 50 pixels wide, so a point 70 from the surface's edge lies to its left.
    EXPECT_GT(Difference(Pixel(frame, {frame.width - 70, 30}), RED), 0.5f);
}

} // namespace
} // namespace rendertest
