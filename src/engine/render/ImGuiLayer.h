#pragma once

#include <glm/glm.hpp>

#include <array>
#include <chrono>
#include <memory>
#include <string>

struct ImGuiContext;
union SDL_Event;

namespace engine {

// Dear ImGui on the GL context current on this thread, for the developer overlay only (the game's own
// 2D layer never uses it). It reads the window's mouse from the events it is handed and the window's
// size from each frame's start, and calls no SDL function: the program reaches SDL only through the
// table it loads when a window opens. One layer at a time owns ImGui's context.
class ImGuiLayer
{
public:
    // Nullptr with outError when ImGui cannot start on the current context.
    static std::unique_ptr<ImGuiLayer> Create(bool isEs, std::string& outError);
    ~ImGuiLayer();
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    // Writes with a TrueType font of sizePixels (call before the first frame); false, keeping ImGui's
    // own small font, when the file is not there.
    bool UseFont(const std::string& path, float sizePixels);
    // Hands a window event to ImGui (the mouse's moves, buttons and wheel, the pointer leaving the
    // window); true when ImGui keeps it for itself (a click or wheel over one of its windows, or a drag
    // that began there), so the game should not see it.
    bool HandleEvent(const SDL_Event& event);
    // Around the ImGui calls of one frame; EndFrame draws them over what the frame holds. windowSize is
    // in window points, the unit of mouse positions; drawableSize in pixels.
    void BeginFrame(glm::vec2 windowSize, glm::ivec2 drawableSize);
    void EndFrame();

private:
    static constexpr int BUTTONS = 3; // ImGui's order: left, right, middle
    ImGuiLayer() = default;

    ImGuiContext* context = nullptr;
    bool isGlReady = false;
    std::array<bool, BUTTONS> isHeld{};
    // Went down since the last frame: a click shorter than a frame still reaches ImGui's frame.
    std::array<bool, BUTTONS> isPressed{};
    std::chrono::steady_clock::time_point lastFrame;
    bool hasFramed = false;
};

} // namespace engine
