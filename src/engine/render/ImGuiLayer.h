#pragma once

#include <memory>
#include <string>

struct ImGuiContext;
struct SDL_Window;
union SDL_Event;

namespace engine {

// Dear ImGui on the program's SDL window and GL context, for the developer overlay only (the game's
// own 2D layer never uses it). One layer at a time owns ImGui's context.
class ImGuiLayer
{
public:
    // Nullptr with outError when ImGui cannot start on this window and context.
    static std::unique_ptr<ImGuiLayer> Create(SDL_Window* window, void* glContext, bool isEs,
                                              std::string& outError);
    ~ImGuiLayer();
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    // Writes with a TrueType font of sizePixels (call before the first frame); false, keeping ImGui's
    // own small font, when the file is not there.
    bool UseFont(const std::string& path, float sizePixels);
    // Hands an SDL event to ImGui; true when ImGui keeps it for itself (the pointer is over one of its
    // windows, or it is typing), so the game should not see it.
    bool HandleEvent(const SDL_Event& event);
    // Around the ImGui calls of one frame; EndFrame draws them over what the frame holds.
    void BeginFrame();
    void EndFrame();

private:
    ImGuiLayer() = default;

    ImGuiContext* context = nullptr;
    bool isSdlReady = false;
    bool isGlReady = false;
};

} // namespace engine
