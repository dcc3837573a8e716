/*
 * Checks on rendered frames that the overlay's panel and trigger marks show while it is open and
 * leave the picture when it closes. SetUp lays out a fixed scene, then each test adds the overlay
 * with its own starting switches, runs a frame and records draw calls and pixels as a baseline
 * while it is still closed. F3 then toggles it, and later captures are compared with that
 * baseline. The key arrives by two routes, the engine's input queue and SDL events handed to
 * TakeEvent, and the first test uses both.
 */
#include "app/overlay/DevOverlay.h"

#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawnHarness.h"
#include "engine/render/Environment.h"
#include "engine/render/MeshRenderer.h"

#include <SDL.h>

#include <algorithm>

namespace rendertest {
namespace {

using engine::GameObject;

// A drawn engine with the overlay, grey ground, a camera 2 m up looking along +z, and the start line's
// waypoint trigger 10 m ahead.
class DevOverlayTest : public DrawnTest
{
protected:
    DevOverlayTest() : DrawnTest({1280, 720}) {}

    void SetUp() override
    {
        DrawnTest::SetUp();
        // Fog starts well beyond the ground's corners, about 707 m from the origin, so distance
        // does not tint the grey that the white lines are measured against.
        GameObject::Create("Environment").AddComponent<engine::Environment>().fogStart = 2000.0f;
        auto ground = std::make_shared<engine::MeshData>();
        const float r = 500.0f;
        ground->positions = {{-r, 0, -r}, {r, 0, -r}, {r, 0, r}, {-r, 0, r}};
        ground->normals.assign(4, {0, 1, 0});
        ground->colours.assign(4, {0.4f, 0.4f, 0.4f, 1.0f});
        // Both triangles wind so that they face up like the vertex normals: for 0, 2, 1 the cross
        // product of the edges (2r, 0, 2r) and (2r, 0, 0) points along +y.
        ground->indices = {0, 2, 1, 0, 3, 2};
        GameObject::Create("Ground").AddComponent<engine::MeshRenderer>().mesh = ground;
        GameObject& eye = GameObject::Create("Eye");
        eye.transform().localPosition = {0, 2, 0};
        eye.transform().LookAt({0, 1.5f, 10});
        eye.AddComponent<engine::Camera>();
        GameObject& container = GameObject::Create("Waypoints Container");
        GameObject& waypoint = GameObject::Create("Waypoint 0", &container.transform());
        waypoint.transform().localPosition = {0, 0, 10};
        auto& trigger = waypoint.AddComponent<engine::BoxCollider>();
        trigger.isTrigger = true;
        trigger.center = {0, 0.5f, 0};
        trigger.size = {6, 1, 1};
    }

    // A failed ASSERT leaves this helper but not the calling test, and overlay then stays null.
    // The engine takes over the overlay; the pointer kept here does not own it.
    void AddOverlay(const app::OverlaySwitches& start)
    {
        std::string error;
        auto made = app::DevOverlay::Create(*surface, start, error);
        ASSERT_NE(made, nullptr) << error;
        overlay = &engine->AddSystem(std::move(made));
    }

    void PressF3()
    {
        engine->input.QueueKeyDown(engine::Key::F3);
        Frames(1);
        engine->input.QueueKeyUp(engine::Key::F3);
        Frames(1);
    }
    // Whiteness round where a world point lands: the start line's box is drawn in white.
    float WhitenessAt(const engine::RgbImage& frame, const glm::vec3& world) const
    {
        const glm::vec2 at = Project(world);
        float best = 0.0f;
        // The weakest channel counts, so a strong red scores near 0 and a grey of 0.4 scores 0.4.
        // Taking the best of five rows lets the thin line land up to two pixels above or below the
        // projected point.
        for (int dy = -2; dy <= 2; ++dy) {
            const glm::vec3 c = Pixel(frame, at + glm::vec2(0, dy));
            best = std::max(best, std::min({c.r, c.g, c.b}));
        }
        return best;
    }

    app::DevOverlay* overlay = nullptr;
};

TEST_F(DevOverlayTest, F3OpensThePanelOverTheFrameAndClosesIt)
{
    const glm::vec2 onPanel{100, 250}; // left of the screen, below the top HUD's height
    AddOverlay({});
    Frames(1);
    const int plainDraws = renderer->Stats().lastDrawCalls;
    EXPECT_FALSE(overlay->Switches().isOpen) << "closed at start";
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = int(onPanel.x);
    click.button.y = int(onPanel.y);
    EXPECT_FALSE(overlay->TakeEvent(click)) << "a closed overlay leaves every click to the game";
    const glm::vec3 closed = Pixel(Capture(), onPanel);
    PressF3();
    EXPECT_TRUE(overlay->Switches().isOpen);
    EXPECT_GT(Difference(Pixel(Capture(), onPanel), closed), 0.1f) << "the panel covers the world there";
    // The open panel must add nothing to this count, which lets the trigger test read an increase
    // as marks alone.
    EXPECT_EQ(renderer->Stats().lastDrawCalls, plainDraws) << "no mark switched on: no lines";
    // The window's F3 comes as an SDL event the overlay keeps; a held key's repeats change nothing.
    SDL_Event f3{};
    f3.type = SDL_KEYDOWN;
    f3.key.keysym.sym = SDLK_F3;
    EXPECT_TRUE(overlay->TakeEvent(f3)) << "the game never sees the overlay's key";
    f3.key.repeat = 1;
    EXPECT_TRUE(overlay->TakeEvent(f3));
    f3.type = SDL_KEYUP;
    f3.key.repeat = 0;
    EXPECT_TRUE(overlay->TakeEvent(f3));
    Frames(1);
    // Down, repeat and up must add up to one toggle; a second one from the repeat would leave the
    // panel open here.
    EXPECT_FALSE(overlay->Switches().isOpen);
    EXPECT_LT(Difference(Pixel(Capture(), onPanel), closed), 0.02f) << "the world as before";
    EXPECT_EQ(renderer->TakeGlErrors(), 0);
}

TEST_F(DevOverlayTest, TriggerSwitchDrawsTheBoxAndItsNumberOnlyWhileOpen)
{
    app::OverlaySwitches start;
    start.showsTriggers = true; // switched on, the overlay closed
    AddOverlay(start);
    Frames(1);
    const int plainDraws = renderer->Stats().lastDrawCalls;
    // From the trigger's centre and size in SetUp: the top is 0.5 + 1 / 2 = 1 and the front is 10
    // - 1 / 2 = 9.5.
    const glm::vec3 topFrontEdge{0, 1, 9.5f}; // seen against the grey ground
    const float plainWhite = WhitenessAt(Capture(), topFrontEdge);
    EXPECT_TRUE(overlay->Labels().empty());

    PressF3();
    EXPECT_EQ(renderer->Stats().lastDrawCalls, plainDraws + 2) << "the lines' two passes";
    EXPECT_GT(WhitenessAt(Capture(), topFrontEdge), plainWhite + 0.3f) << "the start line's box, in white";
    ASSERT_EQ(overlay->Labels().size(), 1u);
    EXPECT_EQ(overlay->Labels()[0].text, "0");

    PressF3();
    EXPECT_EQ(renderer->Stats().lastDrawCalls, plainDraws) << "closed: no marks";
    EXPECT_LT(WhitenessAt(Capture(), topFrontEdge), plainWhite + 0.05f);
    EXPECT_TRUE(overlay->Labels().empty());
}

} // namespace
} // namespace rendertest
