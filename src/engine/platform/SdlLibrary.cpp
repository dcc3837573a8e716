/*
 * Fills one process-wide table of SDL functions, either from the linked library or by opening the
 * shared one at run time. Load hands out the table or the reason it could not be filled, and InUse
 * is the same call with the reason dropped, so it too can trigger the loading.
 */
#include "engine/platform/SdlLibrary.h"

#if !defined(__EMSCRIPTEN__) && !defined(__ANDROID__)
#include <dlfcn.h>
#endif

namespace engine {

namespace {

struct Loaded
{
    SdlLibrary library;
    std::string error; // empty when loaded
};

#if defined(__EMSCRIPTEN__) || defined(__ANDROID__)

Loaded LoadSdl()
{
    Loaded loaded;
// Taking addresses needs no lookup at run time, so error stays empty here and Load succeeds.
#define GRIDLIGHT_SDL_LINKED(name) loaded.library.name = &::SDL_##name;
    GRIDLIGHT_SDL_FUNCTIONS(GRIDLIGHT_SDL_LINKED)
#undef GRIDLIGHT_SDL_LINKED
    return loaded;
}

#else

constexpr const char* LIBRARY_FILE = "libSDL2-2.0.so.0";

template <class Function> bool Bind(void* handle, const char* name, Function& outFunction)
{
    outFunction = reinterpret_cast<Function>(dlsym(handle, name));
    return outFunction != nullptr;
}

Loaded LoadSdl()
{
    Loaded loaded;
    // Never closed: SDL keeps threads and exit handlers of its own while the process runs.
    void* handle = dlopen(LIBRARY_FILE, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        loaded.error = std::string("cannot load SDL (") + (why ? why : LIBRARY_FILE) + ")";
        return loaded;
    }
// PollEvent, for instance, is looked up as SDL_PollEvent and stored in library.PollEvent. The
// first missing name ends the loading, and since error is then set, Load never hands out the
// half-filled table.
#define GRIDLIGHT_SDL_BIND(name)                                                                             \
    if (!Bind(handle, "SDL_" #name, loaded.library.name)) {                                                  \
        loaded.error = std::string("SDL has no SDL_") + #name;                                               \
        return loaded;                                                                                       \
    }
    GRIDLIGHT_SDL_FUNCTIONS(GRIDLIGHT_SDL_BIND)
#undef GRIDLIGHT_SDL_BIND
    return loaded;
}

#endif

} // namespace

const SdlLibrary* SdlLibrary::Load(std::string& outError)
{
    // The attempt is made once, even with several threads calling; a failure is kept as well and
    // reported again without a retry.
    static const Loaded loaded = LoadSdl();
    if (!loaded.error.empty()) {
        outError = loaded.error;
        return nullptr;
    }
    return &loaded.library;
}

const SdlLibrary* SdlLibrary::InUse()
{
    std::string error;
    return Load(error);
}

} // namespace engine
