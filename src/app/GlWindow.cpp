#include "app/GlWindow.h"

#include "engine/platform/SdlLibrary.h"

#include <atomic>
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

void Ask(const engine::SdlLibrary& sdl, const ContextKind& kind)
{
    sdl.GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, kind.profile);
    sdl.GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kind.major);
    sdl.GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kind.minor);
    sdl.GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    sdl.GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    sdl.GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    sdl.GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    sdl.GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
}

// A remembered place is kept when the window's middle lands on one of the screens there are now.
std::optional<glm::ivec2> OnSomeScreen(const engine::SdlLibrary& sdl,
                                       const std::optional<glm::ivec2>& position, glm::ivec2 size)
{
    if (!position) {
        return std::nullopt;
    }
    const SDL_Point middle{position->x + size.x / 2, position->y + size.y / 2};
    for (int i = 0; i < sdl.GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds;
        if (sdl.GetDisplayBounds(i, &bounds) == 0 && SDL_PointInRect(&middle, &bounds)) {
            return position;
        }
    }
    return std::nullopt;
}

bool IsUnseenDriver(const char* driver)
{
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

// With no display SDL falls back to video drivers that draw into memory and show nothing; a window run
// takes one of those only when SDL_VIDEODRIVER names it.
bool IsUnseenDriverUnasked(const char* driver)
{
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    return IsUnseenDriver(driver) && !(asked && *asked);
}

} // namespace

std::unique_ptr<GlWindow> GlWindow::Open(const Setup& setup, std::string& outError)
{
    GlStackAllocations::Begin();
    const engine::SdlLibrary* library = engine::SdlLibrary::Load(outError);
    if (!library) {
        GlStackAllocations::End();
        return nullptr;
    }
    const engine::SdlLibrary& sdl = *library;
    if (setup.isOffscreen) {
        sdl.SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    }
    if (sdl.InitSubSystem(SDL_INIT_VIDEO) != 0) {
        outError = sdl.GetError();
        GlStackAllocations::End();
        return nullptr;
    }
    if (!setup.isOffscreen && IsUnseenDriverUnasked(sdl.GetCurrentVideoDriver())) {
        outError = std::string("no display to show it on: SDL reached neither an X11 nor a Wayland display "
                               "(DISPLAY, WAYLAND_DISPLAY) and fell back to its ") +
                   sdl.GetCurrentVideoDriver() + " video driver, which shows nothing";
        sdl.QuitSubSystem(SDL_INIT_VIDEO);
        GlStackAllocations::End();
        return nullptr;
    }
    std::unique_ptr<GlWindow> result(new GlWindow(sdl));
    result->isShown = !IsUnseenDriver(sdl.GetCurrentVideoDriver());
    const char* es = std::getenv("GRIDLIGHT_GLES");
    const bool isEsFirst = es && std::strcmp(es, "1") == 0;
    const ContextKind kinds[2] = {isEsFirst ? ES : DESKTOP, isEsFirst ? DESKTOP : ES};
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (!setup.isOffscreen) {
        flags |= SDL_WINDOW_RESIZABLE;
    }
    const bool isFullscreen = setup.isFullscreen && !setup.isOffscreen;
    if (isFullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    const std::optional<glm::ivec2> position = OnSomeScreen(sdl, setup.position, setup.size);
    const int x = position ? position->x : int(SDL_WINDOWPOS_CENTERED);
    const int y = position ? position->y : int(SDL_WINDOWPOS_CENTERED);
    result->isFullscreen = isFullscreen;
    result->windowedPosition = position;
    result->windowedSize = setup.size;
    for (const ContextKind& kind : kinds) {
        Ask(sdl, kind);
        result->window = sdl.CreateWindow(setup.title.c_str(), x, y, setup.size.x, setup.size.y, flags);
        if (!result->window) {
            outError = sdl.GetError();
            continue;
        }
        result->context = sdl.GL_CreateContext(result->window);
        if (result->context) {
            result->isEs = kind.isEs;
            break;
        }
        outError = sdl.GetError();
        sdl.DestroyWindow(result->window);
        result->window = nullptr;
    }
    if (!result->context) {
        return nullptr; // the destructor ends the video subsystem
    }
    sdl.GL_MakeCurrent(result->window, result->context);
    // Vsync where the driver has it; a drawn run for tests goes as fast as it can.
    if (sdl.GL_SetSwapInterval(setup.isVsync ? 1 : 0) != 0 && setup.isVsync) {
        sdl.GL_SetSwapInterval(0);
    }
    result->description =
        std::string(sdl.GetCurrentVideoDriver()) + ", " + (result->isEs ? "OpenGL ES 3" : "OpenGL 3.3 core");
    return result;
}

// The video driver and Mesa's shader compiler keep allocations for the life of the process that are
// not ours to free: while a surface is open, the leak checker of sanitizer builds looks away on this
// thread (headless runs, where the game's own code runs alone, stay fully checked).
#if defined(__SANITIZE_ADDRESS__)
namespace {
std::atomic<bool> hasOpenedSurface{false};
}

// The leak checker's pass at exit stops every thread with ptrace, and now and then crashes on Mesa's
// rasteriser threads ("Tracer caught signal 11"), failing a run that leaked nothing. A process that
// drew skips that pass; what it allocated while drawing is looked away from anyway.
extern "C" int __lsan_is_turned_off()
{
    return hasOpenedSurface.load() ? 1 : 0;
}
#endif

void GlStackAllocations::Begin()
{
#if defined(__SANITIZE_ADDRESS__)
    hasOpenedSurface = true;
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
        sdl.GL_DeleteContext(context);
    }
    if (window) {
        sdl.DestroyWindow(window);
    }
    sdl.QuitSubSystem(SDL_INIT_VIDEO);
    GlStackAllocations::End();
}

glm::ivec2 GlWindow::DrawableSize() const
{
    int w = 0, h = 0;
    sdl.GL_GetDrawableSize(window, &w, &h);
    return {w, h};
}

glm::vec2 GlWindow::WindowSize() const
{
    int w = 0, h = 0;
    sdl.GetWindowSize(window, &w, &h);
    return {float(w), float(h)};
}

void GlWindow::Present()
{
    sdl.GL_SwapWindow(window);
}

void GlWindow::ToggleFullscreen()
{
    if (!isFullscreen) {
        const engine::WindowPlacement windowed = Placement();
        windowedPosition = glm::ivec2(*windowed.x, *windowed.y);
        windowedSize = {windowed.width, windowed.height};
    }
    isFullscreen = !isFullscreen;
    sdl.SetWindowFullscreen(window, isFullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

engine::WindowPlacement GlWindow::Placement() const
{
    engine::WindowPlacement placement;
    placement.isFullscreen = isFullscreen;
    if (isFullscreen) {
        placement.width = windowedSize.x;
        placement.height = windowedSize.y;
        if (windowedPosition) {
            placement.x = windowedPosition->x;
            placement.y = windowedPosition->y;
        }
        return placement;
    }
    int x = 0, y = 0;
    sdl.GetWindowPosition(window, &x, &y);
    sdl.GetWindowSize(window, &placement.width, &placement.height);
    placement.x = x;
    placement.y = y;
    return placement;
}

unsigned GlWindow::WindowId() const
{
    return sdl.GetWindowID(window);
}

bool GlWindow::PollEvent(SDL_Event& outEvent) const
{
    return sdl.PollEvent(&outEvent) != 0;
}

} // namespace app
