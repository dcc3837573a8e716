/*
 * Holds one open SDL handle per controller, keyed by instance id, from Connect until Disconnect or
 * the end of the set.
 */
#include "engine/input/Gamepads.h"

#include "engine/core/Log.h"
#include "engine/platform/SdlLibrary.h"

#include <SDL.h>

#include <string>

namespace engine {

GamepadSet::~GamepadSet()
{
    const SdlLibrary* sdl = pads.empty() ? nullptr : SdlLibrary::InUse();
    // Ending SDL's controller subsystem closes every controller already.
    if (!sdl || sdl->WasInit(SDL_INIT_GAMECONTROLLER) == 0) {
        return;
    }
    for (auto& [id, pad] : pads) {
        sdl->GameControllerClose(pad);
    }
}

int GamepadSet::Connect(int deviceIndex)
{
    const SdlLibrary* sdl = SdlLibrary::InUse();
    if (!sdl) {
        return -1;
    }
    SDL_GameController* pad = sdl->GameControllerOpen(deviceIndex);
    if (!pad) {
        Debug::LogError(std::string("A game controller could not be opened: ") + sdl->GetError());
        return -1;
    }
    // A device index only numbers what is plugged in now, while the instance id stays with the
    // controller and comes with its later events, so the map is keyed by that.
    const int id = sdl->JoystickInstanceID(sdl->GameControllerGetJoystick(pad));
    if (pads.count(id) > 0) {
        sdl->GameControllerClose(pad); // SDL counts opens; this one is already held
        return id;
    }
    pads[id] = pad;
    const char* name = sdl->GameControllerName(pad);
    Debug::Log(std::string("Game controller connected: ") + (name ? name : "unnamed"));
    return id;
}

bool GamepadSet::Disconnect(int instanceId)
{
    auto found = pads.find(instanceId);
    if (found == pads.end()) {
        return false;
    }
    // When the library is not in use the close is skipped, but the entry still goes, so Count
    // stays right.
    if (const SdlLibrary* sdl = SdlLibrary::InUse()) {
        sdl->GameControllerClose(found->second);
    }
    pads.erase(found);
    Debug::Log("Game controller disconnected");
    return true;
}

} // namespace engine
