#include "engine/render/ImGuiLayer.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <filesystem>

namespace engine {

std::unique_ptr<ImGuiLayer> ImGuiLayer::Create(SDL_Window* window, void* glContext, bool isEs,
                                               std::string& outError)
{
    if (!window || !glContext) {
        outError = "there is no window with a GL context";
        return nullptr;
    }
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
    layer->isSdlReady = ImGui_ImplSDL2_InitForOpenGL(window, glContext);
    layer->isGlReady =
        layer->isSdlReady && ImGui_ImplOpenGL3_Init(isEs ? "#version 300 es" : "#version 330 core");
    if (!layer->isGlReady) {
        outError = "ImGui's SDL or OpenGL back end did not start";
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
    if (isGlReady) {
        ImGui_ImplOpenGL3_Shutdown();
    }
    if (isSdlReady) {
        ImGui_ImplSDL2_Shutdown();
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
    ImGui_ImplSDL2_ProcessEvent(&event);
    const ImGuiIO& io = ImGui::GetIO();
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
        return io.WantCaptureMouse;
    case SDL_TEXTINPUT:
        return io.WantTextInput;
    default:
        return false;
    }
}

void ImGuiLayer::BeginFrame()
{
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
}

void ImGuiLayer::EndFrame()
{
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

} // namespace engine
