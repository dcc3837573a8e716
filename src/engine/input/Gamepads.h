#pragma once

#include <map>

struct _SDL_GameController;

namespace engine {

enum class PadButton
{
    A,
    B,
    X,
    Y,
    BACK,
    START,
    LEFT_SHOULDER,
    RIGHT_SHOULDER,
    DPAD_UP,
    DPAD_DOWN,
    DPAD_LEFT,
    DPAD_RIGHT
};
inline constexpr int PAD_BUTTON_COUNT = 12;

// Sticks run from -1 to 1 (x right, y down); triggers from 0 (let go) to 1 (pulled fully).
enum class PadAxis
{
    LEFT_X,
    LEFT_Y,
    RIGHT_X,
    RIGHT_Y,
    LEFT_TRIGGER,
    RIGHT_TRIGGER
};
inline constexpr int PAD_AXIS_COUNT = 6;

// The game controllers SDL reports, opened as they are plugged in and closed as they go or when the
// set ends. Only open controllers send button and axis events.
class GamepadSet
{
public:
    GamepadSet() = default;
    GamepadSet(const GamepadSet&) = delete;
    GamepadSet& operator=(const GamepadSet&) = delete;
    ~GamepadSet();

    // Opens the controller at SDL's device index; returns its instance id, or -1 with an error line.
    int Connect(int deviceIndex);
    // Closes the controller with SDL's instance id; false when it was not open.
    bool Disconnect(int instanceId);
    int Count() const { return static_cast<int>(pads.size()); }

private:
    std::map<int, _SDL_GameController*> pads; // by instance id
};

} // namespace engine
