/*
 * Feeds SDL mouse events into ImGui and draws its windows through the OpenGL 3 back end.
 * HandleEvent stores pointer, wheel and button state as events arrive; BeginFrame turns the stored
 * buttons into ImGui's input and opens the frame, and EndFrame renders it. ImGui works on one
 * global current context, so the layer selects its own before touching it; EndFrame relies on
 * BeginFrame having done so.
 */
#include "engine/render/ImGuiLayer.h"

#include <SDL_events.h>
#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include <cfloat>
#include <filesystem>

namespace engine {

namespace {

// ImGui's button index for an SDL mouse button; -1 for one it does not use.
int ImGuiButton(Uint8 button)
{
    switch (button) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    default:
        return -1;
    }
}

} // namespace

std::unique_ptr<ImGuiLayer> ImGuiLayer::Create(bool isEs, std::string& outError)
{
    if (ImGui::GetCurrentContext()) {
        outError = "another overlay holds ImGui";
        return nullptr;
    }
    std::unique_ptr<ImGuiLayer> layer(new ImGuiLayer());
    layer->context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr; // the overlay keeps no files
    io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
    ImGui::StyleColorsDark();
    layer->isGlReady = ImGui_ImplOpenGL3_Init(isEs ? "#version 300 es" : "#version 330 core");
    // On failure the layer's destructor still frees the context; isGlReady stays false, so it
    // skips shutting down a back end that never started.
    if (!layer->isGlReady) {
        outError = "ImGui's OpenGL back end did not start";
        return nullptr;
    }
    return layer;
}

ImGuiLayer::~ImGuiLayer()
{
    if (!context) {
        return;
    }
    ImGui::SetCurrentContext(context);
    // The back end keeps its data in the context, so it must shut down before the context is
    // destroyed.
    if (isGlReady) {
        ImGui_ImplOpenGL3_Shutdown();
    }
    ImGui::DestroyContext(context);
}

bool ImGuiLayer::UseFont(const std::string& path, float sizePixels)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return false;
    }
    ImGui::SetCurrentContext(context);
    return ImGui::GetIO().Fonts->AddFontFromFileTTF(path.c_str(), sizePixels) != nullptr;
}

bool ImGuiLayer::HandleEvent(const SDL_Event& event)
{
    ImGui::SetCurrentContext(context);
    ImGuiIO& io = ImGui::GetIO();
    switch (event.type) {
    case SDL_MOUSEMOTION:
        io.MousePos = ImVec2(float(event.motion.x), float(event.motion.y));
        return false;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        io.MousePos = ImVec2(float(event.button.x), float(event.button.y));
        const int button = ImGuiButton(event.button.button);
        if (button >= 0) {
            const bool isDown = event.type == SDL_MOUSEBUTTONDOWN;
            isHeld[button] = isDown;
            isPressed[button] = isPressed[button] || isDown;
        }
        // ImGui works this flag out in NewFrame, so the answer reflects the windows as they stood
        // at the last frame.
        return io.WantCaptureMouse;
    }
    case SDL_MOUSEWHEEL:
        io.MouseWheel += float(event.wheel.y);
        io.MouseWheelH += float(event.wheel.x);
        return io.WantCaptureMouse;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_LEAVE) {
            io.MousePos = ImVec2(-FLT_MAX, -FLT_MAX);
        }
        return false;
    default:
        return false;
    }
}

void ImGuiLayer::BeginFrame(glm::vec2 windowSize, glm::ivec2 drawableSize)
{
    ImGui::SetCurrentContext(context);
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(windowSize.x, windowSize.y);
    // A window of zero size would divide by zero, so the previous scale stays. A 1280-point width
    // on 2560 pixels gives 2.
    if (windowSize.x > 0.0f && windowSize.y > 0.0f) {
        io.DisplayFramebufferScale =
            ImVec2(float(drawableSize.x) / windowSize.x, float(drawableSize.y) / windowSize.y);
    }
    const auto now = std::chrono::steady_clock::now();
    const float seconds = hasFramed ? std::chrono::duration<float>(now - lastFrame).count() : 1.0f / 60.0f;
    io.DeltaTime = seconds > 0.0f ? seconds : 1e-4f; // ImGui refuses a frame of no time
    lastFrame = now;
    hasFramed = true;
    for (int i = 0; i < BUTTONS; ++i) {
        // A press and release between two frames leaves isHeld false but isPressed true: ImGui
        // sees the button down this frame and up the next, which makes a click.
        io.MouseDown[i] = isHeld[i] || isPressed[i];
        isPressed[i] = false;
    }
    ImGui_ImplOpenGL3_NewFrame();
    ImGui::NewFrame();
}

void ImGuiLayer::EndFrame()
{
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

} // namespace engine
