#pragma once

#include <SDL.h>

#include <string>

namespace engine {

// The SDL functions the game calls.
#define GRIDLIGHT_SDL_FUNCTIONS(X)                                                                           \
    X(AudioInit)                                                                                             \
    X(AudioQuit)                                                                                             \
    X(CloseAudioDevice)                                                                                      \
    X(CreateWindow)                                                                                          \
    X(DestroyWindow)                                                                                         \
    X(GL_CreateContext)                                                                                      \
    X(GL_DeleteContext)                                                                                      \
    X(GL_GetDrawableSize)                                                                                    \
    X(GL_MakeCurrent)                                                                                        \
    X(GL_SetAttribute)                                                                                       \
    X(GL_SetSwapInterval)                                                                                    \
    X(GL_SwapWindow)                                                                                         \
    X(GameControllerClose)                                                                                   \
    X(GameControllerFromInstanceID)                                                                          \
    X(GameControllerGetAxis)                                                                                 \
    X(GameControllerGetButton)                                                                               \
    X(GameControllerGetJoystick)                                                                             \
    X(GameControllerName)                                                                                    \
    X(GameControllerOpen)                                                                                    \
    X(GetAudioDriver)                                                                                        \
    X(GetCurrentAudioDriver)                                                                                 \
    X(GetCurrentVideoDriver)                                                                                 \
    X(GetDisplayBounds)                                                                                      \
    X(GetError)                                                                                              \
    X(GetNumAudioDrivers)                                                                                    \
    X(GetNumVideoDisplays)                                                                                   \
    X(GetWindowID)                                                                                           \
    X(GetWindowPosition)                                                                                     \
    X(GetWindowSize)                                                                                         \
    X(InitSubSystem)                                                                                         \
    X(JoystickInstanceID)                                                                                    \
    X(OpenAudioDevice)                                                                                       \
    X(PauseAudioDevice)                                                                                      \
    X(PollEvent)                                                                                             \
    X(QuitSubSystem)                                                                                         \
    X(SetHintWithPriority)                                                                                   \
    X(SetWindowFullscreen)                                                                                   \
    X(WasInit)                                                                                               \
    X(getenv)

// SDL reached through a table of its functions, filled when SDL is first needed: the desktop program
// loads SDL, and the dozens of libraries it brings (sound servers, X11, Wayland), only when it opens a
// window or a sound device, so that a headless run starts without them. Where SDL is linked into the
// program (the browser and phone builds) the table holds the linked functions.
struct SdlLibrary
{
#define GRIDLIGHT_SDL_FIELD(name) decltype(&::SDL_##name) name = nullptr;
    GRIDLIGHT_SDL_FUNCTIONS(GRIDLIGHT_SDL_FIELD)
#undef GRIDLIGHT_SDL_FIELD

    // The table, loaded at the first call and kept for the process (SDL's own state is process-wide
    // too); null, with the reason in outError, when SDL cannot be loaded.
    static const SdlLibrary* Load(std::string& outError);
    // The table for code that runs only once SDL is in use (a window's events, its controllers); null
    // when SDL could not be loaded.
    static const SdlLibrary* InUse();
};

} // namespace engine
