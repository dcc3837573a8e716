#include "engine/input/Gamepads.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <string>

namespace engine {

GamepadSet::~GamepadSet()
{
    // Ending SDL's controller subsystem closes every controller already.
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) {
        return;
    }
    for (auto& [id, pad] : pads) {
        SDL_GameControllerClose(pad);
    }
}

int GamepadSet::Connect(int deviceIndex)
{
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) {
        Debug::LogError(std::string("A game controller could not be opened: ") + SDL_GetError());
        return -1;
    }
    const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    if (pads.count(id) > 0) {
        SDL_GameControllerClose(pad); // SDL counts opens; this one is already held
        return id;
    }
    pads[id] = pad;
    const char* name = SDL_GameControllerName(pad);
    Debug::Log(std::string("Game controller connected: ") + (name ? name : "unnamed"));
    return id;
}

bool GamepadSet::Disconnect(int instanceId)
{
    auto found = pads.find(instanceId);
    if (found == pads.end()) {
        return false;
    }
    SDL_GameControllerClose(found->second);
    pads.erase(found);
    Debug::Log("Game controller disconnected");
    return true;
}

} // namespace engine
