/*
 * Draws widgets and the race UI on an offscreen surface, then judges the captured picture by its
 * brightness at points and over rects. Each test gets a new canvas from SetUp, fills it, runs
 * frames so that its changes are drawn, and only then captures. RectOf says where an object lies,
 * and Luma and Range read the picture there. Many limits relate two samples of the same run, such
 * as a pressed face to a released one.
 */
#include "content/Scenes.h"
#include "content/race/RaceUiLayout.h"
#include "content/ui/Theme.h"
#include "content/ui/Widgets.h"
#include "engine/render/DrawnHarness.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using engine::Anchor;

// The 2D layer's content drawn for real on a 1280x720 offscreen surface, one pixel a reference pixel,
// and read back. Checks compare brightness with wide margins, so another renderer version draws
// within them.
class UiLook : public rendertest::DrawnTest
{
protected:
    UiLook() : DrawnTest({1280, 720}) {}

    void SetUp() override
    {
        DrawnTest::SetUp();
        // A fatal failure in the base SetUp only leaves that function, so without this return the
        // lines below would go on with an engine that may not be set up.
        if (HasFatalFailure()) {
            return;
        }
        engine->log.SetEchoErrors(false);
        content::RegisterUiContent(*engine);
        canvas = &engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
    }

    // A bright, busy world behind the 2D layer: white with grey blocks.
    void AddBrightWorld()
    {
        // Neither the backdrop nor the blocks take raycasts, which keeps them out of the button
        // lookup in the pause panel test.
        content::ui::AddImage(*canvas, "World", Anchor::STRETCH, {0, 0}, {1280, 720}, glm::vec4(1.0f))
            .raycastTarget = false;
        for (int k = 0; k < 6; ++k) {
            // Blocks 120 wide stand 210 apart, so 90 of plain white shows between neighbours.
            content::ui::AddImage(*canvas, "Block" + std::to_string(k), Anchor::TOP_LEFT,
                                  {120.0f + 210.0f * k, 500.0f}, {120, 300}, {0.7f, 0.75f, 0.8f, 1})
                .raycastTarget = false;
        }
    }

    // Brightness 0..1 at a canvas point (the surface is the reference size, one pixel a point).
    static float Luma(const engine::RgbImage& image, glm::vec2 point)
    {
        // The cast drops the fraction, so x = 60.9 reads pixel 60. The point must lie on the
        // surface, as nothing here checks it.
        const std::uint8_t* p = image.At(int(point.x), int(point.y));
        // The weights add up to 1, so pure white gives 1.0 and pure green about 0.72.
        return (0.2126f * p[0] + 0.7152f * p[1] + 0.0722f * p[2]) / 255.0f;
    }
    // The darkest and brightest brightness inside a rect.
    static std::pair<float, float> Range(const engine::RgbImage& image, const engine::UiRect& r)
    {
        // Both start at the wrong end so that the first pixel replaces them. A rect without pixels
        // gives back {1, 0}.
        float lo = 1.0f, hi = 0.0f;
        for (int y = int(r.y); y < int(r.y + r.height); ++y) {
            // The far edge is left out: x = 10.6 with a width of 5 reads pixels 10 to 14.
            for (int x = int(r.x); x < int(r.x + r.width); ++x) {
                const float l = Luma(image, {float(x), float(y)});
                lo = std::min(lo, l);
                hi = std::max(hi, l);
            }
        }
        return {lo, hi};
    }
    static engine::UiRect RectOf(const engine::GameObject& object)
    {
        return object.GetComponent<engine::RectTransform>()->CanvasRect();
    }

    engine::GameObject* canvas = nullptr;
};

// All four states are drawn into one picture with the same style, label and icon, so a difference
// between faces comes from the state alone.
TEST_F(UiLook, ButtonsLookPressedDisabledAndFocused)
{
    using content::ui::ButtonStyle;
    const glm::vec2 size(240, 90);
    engine::Button* buttons[4] = {};
    const char* names[] = {"Released", "Pressed", "Disabled", "Focused"};
    for (int k = 0; k < 4; ++k) {
        // The left positions are 200, 490, 780 and 1070; at 240 wide the buttons keep 50 between
        // them, room for a focus ring that touches no neighbour.
        buttons[k] =
            &content::ui::AddButton(*canvas, names[k], Anchor::TOP_LEFT, {200.0f + 290.0f * k, 300.0f}, size,
                                    {ButtonStyle::PRIMARY, "比赛", "flag"});
    }
    buttons[2]->interactable = false;
    // The press is only queued here and takes effect in the next frame. No release follows, so the
    // button is still held when the picture is taken.
    engine->input.QueuePointerDown(engine::UiSystem::ScreenCentre(buttons[1]->gameObject()));
    Frames(1);
    engine->ui.SetFocusedButton(buttons[3]); // after the press, which hides the focus
    Frames(1);
    // Checks the state before the pixels, so that a press that missed is reported as such and not
    // as a wrong brightness.
    ASSERT_TRUE(engine->ui.IsPressed(*buttons[1]));
    const engine::RgbImage image = Capture();

    // The face's colour away from icon and label: a little in from its top right corner.
    auto face = [&](int k) {
        const engine::UiRect r = RectOf(buttons[k]->gameObject());
        return image.At(int(r.x + r.width - 30), int(r.y + r.height * 0.6f));
    };
    auto luma = [&](int k) {
        const engine::UiRect r = RectOf(buttons[k]->gameObject());
        return Luma(image, {r.x + r.width - 30, r.y + r.height * 0.6f});
    };
    EXPECT_GT(face(0)[0], 200) << "a released face is the bright accent";
    EXPECT_LT(luma(1), luma(0) * 0.85f) << "pressed is clearly darker";
    const std::uint8_t* disabled = face(2);
    // Red minus blue measures how coloured a face is, since any grey gives 0. If the released face
    // has 200, the disabled one must stay below 140.
    EXPECT_LT(disabled[0] - disabled[2], (face(0)[0] - face(0)[2]) * 0.7f)
        << "disabled loses the accent's colour";
    // The slack of 0.02 is about five of the 255 steps of a channel.
    EXPECT_GT(luma(3), luma(0) - 0.02f) << "focused is not darker";
    const engine::UiRect focused = RectOf(buttons[3]->gameObject());
    const engine::UiRect plain = RectOf(buttons[0]->gameObject());
    // Two pixels above the rect only something drawn beyond the face can be bright. This test adds
    // no bright world, so the same spot over the released button stays dark.
    EXPECT_GT(Luma(image, {focused.Centre().x, focused.y - 2}), 0.7f)
        << "a bright ring above the focused face";
    EXPECT_LT(Luma(image, {plain.Centre().x, plain.y - 2}), 0.2f) << "and none above the others";

    // The label darkens with its face.
    auto labelPeak = [&](int k) {
        // The brightest pixel of the text's rect is used because it needs no knowledge of where
        // the strokes of the letters fall.
        return Range(image, RectOf(*buttons[k]->gameObject().FindChild("Text"))).second;
    };
    EXPECT_LT(labelPeak(1), labelPeak(0) * 0.85f);
}

TEST_F(UiLook, PausePanelFadesInOverADimmedWorldAndItsTextStandsOut)
{
    AddBrightWorld();
    content::BuildRaceUi(*canvas);
    engine::GameObject* hud = canvas->FindChild("RaceUI");
    ASSERT_NE(hud, nullptr);
    hud->FindChild("IngamePanel")->SetActive(false); // only the panel and the world
    engine::GameObject& panel = *hud->FindChild("PausePanel");
    Frames(1);
    // Taken before the panel opens, as the measure for the dimming checked at the same point
    // later.
    const float worldBefore = Luma(Capture(), {60, 360});

    panel.SetActive(true);
    Frames(2);
    const engine::GameObject& resume = *panel.FindChild("Box/Button_Resume");
    EXPECT_EQ(engine->ui.ButtonAt(engine::UiSystem::ScreenCentre(resume)),
              resume.GetComponent<engine::Button>())
        << "a touch reaches the button while the panel is still coming in";
    const engine::RgbImage early = Capture();
    Frames(30); // half a second: the fade is over
    const engine::RgbImage settled = Capture();

    const engine::UiRect box = RectOf(*panel.FindChild("Box"));
    // One point serves both captures, so a change in its brightness comes from the fade.
    const glm::vec2 inBox(box.x + 40, box.y + box.height * 0.5f);
    EXPECT_GT(Luma(early, inBox), Luma(settled, inBox) + 0.15f)
        << "early on the box still shows the world through";
    EXPECT_LT(Luma(settled, inBox), 0.2f) << "then its face is dark";
    EXPECT_LT(Luma(settled, {60, 360}), worldBefore * 0.55f) << "the world around the box is dimmed";

    const auto [lo, hi] = Range(settled, RectOf(*panel.FindChild("Box/Text_Title")));
    EXPECT_GT(hi, 0.85f) << "the title is bright";
    // 0.65 is the gap between the two limits above: 0.85 for the title less 0.2 for the face.
    EXPECT_GT(hi - Luma(settled, inBox), 0.65f) << "on a dark face";
}

TEST_F(UiLook, HudTextOverABrightWorldHasADarkRim)
{
    AddBrightWorld();
    content::BuildRaceUi(*canvas);
    engine::GameObject& timer = *canvas->FindChild("RaceUI/IngamePanel/Text_Timer");
    timer.GetComponent<engine::Text>()->text = "88:88";
    Frames(2);
    const auto [lo, hi] = Range(Capture(), RectOf(timer));
    EXPECT_GT(hi, 0.9f);
    // Bright pixels alone could belong to the world behind, so it is the dark ones that prove the
    // rim.
    EXPECT_LT(lo, 0.2f) << "white digits on a white world still show by their rim";
}

} // namespace
