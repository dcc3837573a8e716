#pragma once

#include "engine/render/Renderer.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>

struct SDL_Window;

namespace app {

// Brackets the life of a GL surface for the leak checker of sanitizer builds.
struct GlStackAllocations
{
    static void Begin();
    static void End();
};

// The program's drawing surface: an SDL window with a GL context, desktop GL 3.3 core where the
// machine has it (so the developer overlay runs clean), else OpenGL ES 3. GRIDLIGHT_GLES=1 asks for ES
// first. An offscreen window is never shown and draws into memory (SDL's offscreen video driver).
// Only video is started here; audio and game controllers start their own SDL subsystems.
class GlWindow : public engine::RenderSurface
{
public:
    struct Setup
    {
        glm::ivec2 size{1280, 720}; // window points
        bool isOffscreen = false;
        bool isVsync = true;
        std::string title = "Gridlight";
    };

    // Nullptr with outError set when no window or context can be had.
    static std::unique_ptr<GlWindow> Open(const Setup& setup, std::string& outError);
    ~GlWindow() override;
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    glm::ivec2 DrawableSize() const override;
    // Size in window points, the unit of pointer positions (pixels differ on high-density screens).
    glm::vec2 WindowSize() const;
    void Present();
    void ToggleFullscreen();
    unsigned WindowId() const;
    // For code that drives SDL or GL itself beside the renderer (the developer overlay).
    SDL_Window* Handle() const { return window; }
    void* Context() const { return context; }
    bool IsEs() const { return isEs; }
    const std::string& Description() const { return description; }

private:
    GlWindow() = default;

    SDL_Window* window = nullptr;
    void* context = nullptr;
    bool isEs = false;
    bool isFullscreen = false;
    std::string description;
};

} // namespace app
