#pragma once

#include "game/data/PlayerSettings.h"
#include "game/race/PlayerControls.h"

#include <cstdint>

class RaceManager;
class RaceUI;

// The race's keyboard and game controller bindings, as the player set them (PlayerSettings; these are
// the defaults). They drive through the same operations as the HUD's
// touch controls: the pedals press YouMen and shaChe, steering presses LeftBtn and RightBtn and lets go
// with WuBtn, and the nitro, camera, reset and pause keys do what their buttons do. A pedal key or
// trigger holds its pedal as a finger on the screen does. Driving waits while a panel covers the HUD.
// It sits on the object "RaceUI" beside the HUD component.
//
//   keyboard          controller
//   Up, W             right trigger      throttle (the trigger's travel sets how much)
//   Down, S           left trigger       brake, and reverse from a standstill
//   Left/Right, A/D   left stick, d-pad  steer (the stick's way past its dead zone sets how much)
//   N, Space          X, right shoulder  nitro
//   C                 Y                  camera
//   R                 Back               put the car back on the road
//   Esc, P            Start              pause, and resume from the pause panel
//                     B                  resume from the pause panel
class RaceBindings : public engine::ComponentOf<RaceBindings, PlayerControls>
{
public:
    static constexpr float TRIGGER_ON = 0.15f;      // trigger travel that presses its pedal
    static constexpr float TRIGGER_OFF = 0.08f;     // and below which it lets go
    static constexpr float STICK_DEAD_ZONE = 0.25f; // stick travel that steers nothing

    // The help lines the pause panel shows.
    static constexpr const char* KEYBOARD_HELP =
        "键盘  方向键/WASD 驾驶   N/空格 氮气   C 视角   R 复位   Esc/P 暂停";
    static constexpr const char* CONTROLLER_HELP =
        "手柄  RT 油门   LT 刹车   摇杆 转向   X 氮气   Y 视角   Back 复位   Start 暂停";

    void Update() override;

    // Reads the keys and the controller and runs their operations, once a frame: from its own Update,
    // or earlier when the race controller asks before it applies the frame's inputs, so that a key
    // acts in the frame it goes down, as a touch does.
    void Poll() override;
    // True while a pedal key or trigger holds a pedal; the race controller then keeps the pedals
    // applied as it does while a finger is on the screen.
    bool IsPedalHeld() const override { return heldPedal != Pedal::NONE; }

private:
    enum class Pedal
    {
        NONE,
        THROTTLE,
        BRAKE
    };

    bool CanDrive(const RaceUI& hud) const;
    void Pedals(RaceManager& race);
    void Steering(RaceManager& race);
    void Buttons(RaceUI& hud);
    void PauseKeys(RaceUI& hud);
    float TriggerTravel(bool isThrottle, bool& outWentDown);

    PlayerSettings bindings; // the player's keys and buttons
    bool areBindingsRead = false;
    std::int64_t polledFrame = -1;
    Pedal heldPedal = Pedal::NONE; // the pedal these bindings last pressed and still hold
    bool isThrottleTriggerDown = false;
    bool isBrakeTriggerDown = false;
    bool isSteering = false; // these bindings steer; they let go with WuBtn once
    int steeringKey = 0;     // -1 left, 1 right: the steering key that counts
};
