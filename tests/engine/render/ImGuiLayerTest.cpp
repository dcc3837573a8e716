/*
 * Drives the ImGui overlay layer on a hidden window with its own GL context. The fixture brings up
 * SDL video and the context before each test and takes them down after it, so a layer has to be
 * created and destroyed inside the test body. One test draws frames and checks who may hold
 * ImGui's global context; the other feeds in mouse events and checks which of them the layer keeps
 * for itself.
 */
#include "engine/render/ImGuiLayer.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// A hidden window with a GL 3.3 core context on SDL's offscreen driver (Mesa's software renderer).
class OffscreenGl : public ::testing::Test
{
protected:
    void SetUp() override
    {
#if defined(__SANITIZE_ADDRESS__)
        __lsan_disable(); // Mesa keeps allocations for the life of the process
#endif
        // Has to be set before SDL's video starts, as the driver is picked there; the 1 replaces a
        // value already in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        // SDL reads these when the window and context are created, so they come first.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        window = SDL_CreateWindow("overlay test", 0, 0, 640, 360, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        context = window ? SDL_GL_CreateContext(window) : nullptr;
        if (!context) {
            GTEST_SKIP() << "no GL context here: " << SDL_GetError();
        }
    }
    void TearDown() override
    {
        // gtest runs this after a skipped or failed SetUp too, hence the null checks. The context
        // goes before its window.
        if (context) {
            SDL_GL_DeleteContext(context);
        }
        if (window) {
            SDL_DestroyWindow(window);
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
#if defined(__SANITIZE_ADDRESS__)
        __lsan_enable();
#endif
    }

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

TEST_F(OffscreenGl, OverlayDrawsFramesAndOnlyOneHoldsImGui)
{
    std::string error;
    auto layer = engine::ImGuiLayer::Create(false, error);
    ASSERT_NE(layer, nullptr) << error;
    for (int frame = 0; frame < 3; ++frame) {
        layer->BeginFrame({640, 360}, {640, 360});
        ImGui::Begin("Test");
        ImGui::Text("frame %d", frame);
        ImGui::End();
        layer->EndFrame();
    }
    // ImGui's draw data stays valid until the next frame begins, so it can be read after the loop.
    EXPECT_GT(ImGui::GetDrawData()->TotalVtxCount, 0) << "the window and its text were drawn";
    EXPECT_EQ(engine::ImGuiLayer::Create(false, error), nullptr);
    EXPECT_EQ(error, "another overlay holds ImGui");
    layer.reset();
    EXPECT_EQ(ImGui::GetCurrentContext(), nullptr) << "the context goes with the layer";
}

// The event is a union, so only the member that fits the type is filled in. Coordinates lose their
// fraction: 50.5 becomes 50.
SDL_Event MouseEvent(Uint32 type, glm::vec2 at)
{
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = int(at.x);
        event.motion.y = int(at.y);
    } else {
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = int(at.x);
        event.button.y = int(at.y);
    }
    return event;
}

TEST_F(OffscreenGl, ClickOnAnImGuiButtonIsKeptAndPressesItEvenWithinOneFrame)
{
    std::string error;
    auto layer = engine::ImGuiLayer::Create(false, error);
    ASSERT_NE(layer, nullptr) << error;
    glm::vec2 button{0.0f};
    int clicks = 0;
    auto frame = [&] {
        layer->BeginFrame({640, 360}, {640, 360});
        ImGui::SetNextWindowPos(ImVec2(10, 10));
        ImGui::Begin("Panel");
        clicks += ImGui::Button("Press") ? 1 : 0;
        // ImGui reports the rect of the last item, so this must directly follow the button.
        // Corners (20, 40) and (80, 60) would give the centre (50, 50).
        const ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
        button = {(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f};
        ImGui::End();
        layer->EndFrame();
    };
    for (int i = 0; i < 3; ++i) {
        frame(); // a new window fits itself to its content over its first frames
    }
    EXPECT_FALSE(layer->HandleEvent(MouseEvent(SDL_MOUSEMOTION, button))) << "moves are the game's too";
    // ImGui works out what lies under the pointer when a frame begins, so the move needs a frame
    // before the press.
    frame();
    EXPECT_TRUE(layer->HandleEvent(MouseEvent(SDL_MOUSEBUTTONDOWN, button))) << "a press on the panel";
    EXPECT_TRUE(layer->HandleEvent(MouseEvent(SDL_MOUSEBUTTONUP, button)));
    for (int i = 0; i < 3; ++i) {
        frame();
    }
    EXPECT_EQ(clicks, 1) << "down and up between two frames still click once";

    const glm::vec2 away{600, 340};
    layer->HandleEvent(MouseEvent(SDL_MOUSEMOTION, away));
    frame();
    EXPECT_FALSE(layer->HandleEvent(MouseEvent(SDL_MOUSEBUTTONDOWN, away))) << "a press beside the panel";
    EXPECT_FALSE(layer->HandleEvent(MouseEvent(SDL_MOUSEBUTTONUP, away)));
}

} // namespace
