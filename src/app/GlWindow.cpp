#include "app/GlWindow.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace app {

namespace {

struct ContextKind
{
    int profile;
    int major;
    int minor;
    bool isEs;
};

constexpr ContextKind DESKTOP{SDL_GL_CONTEXT_PROFILE_CORE, 3, 3, false};
constexpr ContextKind ES{SDL_GL_CONTEXT_PROFILE_ES, 3, 0, true};

void Ask(const ContextKind& kind)
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, kind.profile);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kind.major);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kind.minor);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
}

} // namespace

std::unique_ptr<GlWindow> GlWindow::Open(const Setup& setup, std::string& outError)
{
    GlStackAllocations::Begin();
    if (setup.isOffscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        outError = SDL_GetError();
        GlStackAllocations::End();
        return nullptr;
    }
    std::unique_ptr<GlWindow> result(new GlWindow());
    const char* es = std::getenv("GRIDLIGHT_GLES");
    const bool isEsFirst = es && std::strcmp(es, "1") == 0;
    const ContextKind kinds[2] = {isEsFirst ? ES : DESKTOP, isEsFirst ? DESKTOP : ES};
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (!setup.isOffscreen) {
        flags |= SDL_WINDOW_RESIZABLE;
    }
    for (const ContextKind& kind : kinds) {
        Ask(kind);
        result->window = SDL_CreateWindow(setup.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          setup.size.x, setup.size.y, flags);
        if (!result->window) {
            outError = SDL_GetError();
            continue;
        }
        result->context = SDL_GL_CreateContext(result->window);
        if (result->context) {
            result->isEs = kind.isEs;
            break;
        }
        outError = SDL_GetError();
        SDL_DestroyWindow(result->window);
        result->window = nullptr;
    }
    if (!result->context) {
        return nullptr; // the destructor ends the video subsystem
    }
    SDL_GL_MakeCurrent(result->window, result->context);
    // Vsync where the driver has it; a drawn run for tests goes as fast as it can.
    if (SDL_GL_SetSwapInterval(setup.isVsync ? 1 : 0) != 0 && setup.isVsync) {
        SDL_GL_SetSwapInterval(0);
    }
    result->description =
        std::string(SDL_GetCurrentVideoDriver()) + ", " + (result->isEs ? "OpenGL ES 3" : "OpenGL 3.3 core");
    return result;
}

// The video driver and Mesa's shader compiler keep allocations for the life of the process that are
// not ours to free: while a surface is open, the leak checker of sanitizer builds looks away on this
// thread (headless runs, where the game's own code runs alone, stay fully checked).
void GlStackAllocations::Begin()
{
#if defined(__SANITIZE_ADDRESS__)
    __lsan_disable();
#endif
}

void GlStackAllocations::End()
{
#if defined(__SANITIZE_ADDRESS__)
    __lsan_enable();
#endif
}

GlWindow::~GlWindow()
{
    if (context) {
        SDL_GL_DeleteContext(context);
    }
    if (window) {
        SDL_DestroyWindow(window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    GlStackAllocations::End();
}

glm::ivec2 GlWindow::DrawableSize() const
{
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window, &w, &h);
    return {w, h};
}

glm::vec2 GlWindow::WindowSize() const
{
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    return {float(w), float(h)};
}

void GlWindow::Present()
{
    SDL_GL_SwapWindow(window);
}

void GlWindow::ToggleFullscreen()
{
    isFullscreen = !isFullscreen;
    SDL_SetWindowFullscreen(window, isFullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

unsigned GlWindow::WindowId() const
{
    return SDL_GetWindowID(window);
}

} // namespace app
