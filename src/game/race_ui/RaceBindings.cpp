#include "game/race_ui/RaceBindings.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/vehicle/VehicleController.h"
#include "game/menu/UI_SettingsPanel.h"
#include "game/race/RaceManager.h"
#include "game/race_ui/RaceUI.h"
#include "game/race_ui/UI_PausePanel.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using engine::Input;
using engine::Key;
using engine::PadAxis;
using engine::PadButton;

struct Binding
{
    std::vector<Key> keys;
    std::vector<PadButton> buttons;

    bool IsHeld() const
    {
        return std::any_of(keys.begin(), keys.end(), Input::GetKey) ||
               std::any_of(buttons.begin(), buttons.end(), Input::GetPadButton);
    }
    bool IsPressed() const
    {
        return std::any_of(keys.begin(), keys.end(), Input::GetKeyDown) ||
               std::any_of(buttons.begin(), buttons.end(), Input::GetPadButtonDown);
    }
};

// The player's binding of an action (the settings' keys and buttons).
Binding Bound(const PlayerSettings& settings, PlayerSettings::Action action)
{
    const auto index = static_cast<std::size_t>(action);
    return {settings.keys[index], settings.padButtons[index]};
}

const Binding RESUME{{}, {PadButton::B}};

bool IsUp(const engine::Weak<engine::GameObject>& panel)
{
    return panel && panel->ActiveInHierarchy();
}

} // namespace

void RaceBindings::Update()
{
    Poll();
}

void RaceBindings::Poll()
{
    if (polledFrame == engine::Time::FrameCount()) {
        return;
    }
    polledFrame = engine::Time::FrameCount();
    RaceUI* hud = gameObject().GetComponent<RaceUI>();
    if (!hud) {
        return;
    }
    // The player's keys change only on the settings panel, which opens from the pause panel.
    if (!areBindingsRead || IsUp(hud->pausePanel)) {
        bindings = PlayerSettings::Load();
        areBindingsRead = true;
    }
    if (IsUp(hud->settingsPanel)) {
        return; // its keys are the panel's own
    }
    PauseKeys(*hud);
    RaceManager* race = hud->raceManager.Get();
    if (!race || !race->IsRaceSetUp()) {
        return;
    }
    if (!CanDrive(*hud)) {
        heldPedal = Pedal::NONE; // pressed again when the panel goes
        isSteering = false;
        return;
    }
    Pedals(*race);
    Steering(*race);
    Buttons(*hud);
}

bool RaceBindings::CanDrive(const RaceUI& hud) const
{
    return !IsUp(hud.pausePanel) && !IsUp(hud.wonPanel) && !IsUp(hud.lostPanel) &&
           engine::Time::TimeScale() > 0.0;
}

// How far a trigger is pulled while it holds its pedal, 0 when it does not; it presses past TRIGGER_ON
// and lets go under TRIGGER_OFF, so a trigger resting near the point does not flicker.
float RaceBindings::TriggerTravel(bool isThrottle, bool& outWentDown)
{
    const float travel = Input::GetPadAxis(isThrottle ? PadAxis::RIGHT_TRIGGER : PadAxis::LEFT_TRIGGER);
    bool& isDown = isThrottle ? isThrottleTriggerDown : isBrakeTriggerDown;
    const bool wasDown = isDown;
    isDown = travel > (isDown ? TRIGGER_OFF : TRIGGER_ON);
    outWentDown = isDown && !wasDown;
    return isDown ? travel : 0.0f;
}

// A pedal is pressed once as it goes down, like the touch pedal; with both held the one pressed last
// counts, and letting it go falls back to the other.
void RaceBindings::Pedals(RaceManager& race)
{
    bool isThrottleTriggerPressed = false;
    bool isBrakeTriggerPressed = false;
    const float throttleTrigger = TriggerTravel(true, isThrottleTriggerPressed);
    const float brakeTrigger = TriggerTravel(false, isBrakeTriggerPressed);
    const bool isThrottle =
        Bound(bindings, PlayerSettings::Action::THROTTLE).IsHeld() || throttleTrigger > 0.0f;
    const bool isBrake = Bound(bindings, PlayerSettings::Action::BRAKE).IsHeld() || brakeTrigger > 0.0f;
    const bool isThrottlePressed =
        Bound(bindings, PlayerSettings::Action::THROTTLE).IsPressed() || isThrottleTriggerPressed;
    const bool isBrakePressed =
        Bound(bindings, PlayerSettings::Action::BRAKE).IsPressed() || isBrakeTriggerPressed;
    Pedal wanted = isThrottle ? Pedal::THROTTLE : isBrake ? Pedal::BRAKE : Pedal::NONE;
    if (isThrottle && isBrake) {
        wanted = heldPedal != Pedal::NONE ? heldPedal : Pedal::THROTTLE;
        if (isThrottlePressed != isBrakePressed) {
            wanted = isThrottlePressed ? Pedal::THROTTLE : Pedal::BRAKE;
        }
    }
    if (wanted != heldPedal) {
        if (wanted == Pedal::THROTTLE) {
            race.YouMen();
        } else if (wanted == Pedal::BRAKE) {
            race.shaChe();
        }
        heldPedal = wanted;
    }
    // A trigger alone holds its pedal as far as it is pulled.
    engine::VehicleController* controller = race.myCarController.Get();
    if (controller && heldPedal == Pedal::THROTTLE &&
        !Bound(bindings, PlayerSettings::Action::THROTTLE).IsHeld() && controller->input.throttle > 0.0f) {
        controller->input.throttle = throttleTrigger;
    } else if (controller && heldPedal == Pedal::BRAKE &&
               !Bound(bindings, PlayerSettings::Action::BRAKE).IsHeld() && controller->input.brake > 0.0f) {
        controller->input.brake = brakeTrigger;
    }
}

// Keys steer at full lock, the one pressed last when both are down; the stick steers as far as it is
// pushed past its dead zone. Letting go straightens the wheels once, as lifting the touch button does.
void RaceBindings::Steering(RaceManager& race)
{
    const bool isLeft = Bound(bindings, PlayerSettings::Action::LEFT).IsHeld();
    const bool isRight = Bound(bindings, PlayerSettings::Action::RIGHT).IsHeld();
    if (Bound(bindings, PlayerSettings::Action::LEFT).IsPressed() || (isLeft && !isRight)) {
        steeringKey = -1;
    }
    if (Bound(bindings, PlayerSettings::Action::RIGHT).IsPressed() || (isRight && !isLeft)) {
        steeringKey = 1;
    }
    if (isLeft || isRight) {
        steeringKey < 0 ? race.LeftBtn() : race.RightBtn();
        isSteering = true;
        return;
    }
    const float stick = Input::GetPadAxis(PadAxis::LEFT_X);
    if (std::fabs(stick) > STICK_DEAD_ZONE) {
        const float share = (std::fabs(stick) - STICK_DEAD_ZONE) / (1.0f - STICK_DEAD_ZONE);
        race.SteerBy(std::copysign(std::min(share, 1.0f), stick));
        isSteering = true;
        return;
    }
    if (isSteering) {
        race.WuBtn();
        isSteering = false;
    }
}

void RaceBindings::Buttons(RaceUI& hud)
{
    if (Bound(bindings, PlayerSettings::Action::NITRO).IsPressed()) {
        hud.NOSOn();
    }
    if (Bound(bindings, PlayerSettings::Action::CAMERA).IsPressed()) {
        hud.ChangeCamera();
    }
    if (Bound(bindings, PlayerSettings::Action::RESET).IsPressed()) {
        hud.ResetCar();
    }
}

// The pause key opens the pause panel as its button does, and resumes from it as its resume button
// does; the end panels take neither.
void RaceBindings::PauseKeys(RaceUI& hud)
{
    if (IsUp(hud.pausePanel)) {
        if (Bound(bindings, PlayerSettings::Action::PAUSE).IsPressed() || RESUME.IsPressed()) {
            if (auto* panel = hud.pausePanel->GetComponent<UI_PausePanel>()) {
                panel->ButtonResume();
            }
        }
        return;
    }
    if (Bound(bindings, PlayerSettings::Action::PAUSE).IsPressed() && !IsUp(hud.wonPanel) &&
        !IsUp(hud.lostPanel)) {
        hud.ShowPausePanel();
    }
}
