#pragma once

#include "engine/platform/WindowPlacement.h"
#include "engine/render/Renderer.h"

#include <glm/glm.hpp>

#include <memory>
#include <optional>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace engine {
struct SdlLibrary;
} // namespace engine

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
        glm::ivec2 size{1280, 720};         // window points
        std::optional<glm::ivec2> position; // none: centred; a place off every screen is centred too
        bool isFullscreen = false;
        bool isOffscreen = false;
        bool isVsync = true;
        std::string title = "Gridlight";
    };

    // Whether the window's placement is written at exit for the next run to open at; not over a
    // placement file that could not be read.
    bool isPlacementSaved = true;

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
    // Where the window is, to open it there next time: its size and place out of fullscreen, and
    // whether it is fullscreen.
    engine::WindowPlacement Placement() const;
    unsigned WindowId() const;
    // The next waiting event of SDL's queue (the window's, the keyboard's, ...); false when none waits.
    bool PollEvent(SDL_Event& outEvent) const;
    // For code that drives SDL or GL itself beside the renderer (the developer overlay).
    SDL_Window* Handle() const { return window; }
    void* Context() const { return context; }
    bool IsEs() const { return isEs; }
    // False on a video driver that draws into memory (offscreen, dummy): nothing is shown, and
    // presenting a frame neither waits for it nor finishes it.
    bool IsShown() const { return isShown; }
    const std::string& Description() const { return description; }

private:
    explicit GlWindow(const engine::SdlLibrary& sdl) : sdl(sdl) {}

    const engine::SdlLibrary& sdl;
    SDL_Window* window = nullptr;
    void* context = nullptr;
    bool isEs = false;
    bool isShown = false;
    bool isFullscreen = false;
    // The window's place and size before it went fullscreen (none: it was opened fullscreen centred).
    std::optional<glm::ivec2> windowedPosition;
    glm::ivec2 windowedSize{0};
    std::string description;
};

} // namespace app
