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
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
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
    auto layer = engine::ImGuiLayer::Create(window, context, false, error);
    ASSERT_NE(layer, nullptr) << error;
    for (int frame = 0; frame < 3; ++frame) {
        layer->BeginFrame();
        ImGui::Begin("Test");
        ImGui::Text("frame %d", frame);
        ImGui::End();
        layer->EndFrame();
    }
    EXPECT_GT(ImGui::GetDrawData()->TotalVtxCount, 0) << "the window and its text were drawn";
    EXPECT_EQ(engine::ImGuiLayer::Create(window, context, false, error), nullptr);
    EXPECT_EQ(error, "another overlay holds ImGui");
    layer.reset();
    EXPECT_EQ(ImGui::GetCurrentContext(), nullptr) << "the context goes with the layer";
}

} // namespace
