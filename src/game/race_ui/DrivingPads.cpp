/*
 * Mirrors the car's steering and pedal state onto the pads' pressed look and fades all four pads
 * through one shared alpha. Update notes the last device used before it asks for the wanted alpha,
 * so a touch starts the fade back in within the same frame. Without a race manager the pressed
 * looks stay as they were, but the fade still runs.
 */
#include "game/race_ui/DrivingPads.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/UiGroup.h"
#include "engine/vehicle/VehicleController.h"
#include "game/race/RaceManager.h"
#include "game/race/RaceObjects.h"

#include <algorithm>
#include <cmath>

namespace {

void SetShownPressed(const engine::Weak<engine::Button>& button, bool pressed)
{
    if (button) {
        button->isShownPressed = pressed;
    }
}

void SetAlpha(const engine::Weak<engine::Button>& button, float alpha)
{
    if (!button) {
        return;
    }
    engine::GameObject& object = button->gameObject();
    auto* group = object.GetComponent<engine::UiGroup>();
    if (!group) {
        group = &object.AddComponent<engine::UiGroup>();
    }
    group->alpha = alpha;
}

} // namespace

void DrivingPads::Start()
{
    shown = PlayerSettings::Load().onScreenControls;
}

void DrivingPads::Update()
{
    if (!race) {
        engine::GameObject* object = engine::GameObject::Find(RaceObjects::MANAGER);
        race = object ? object->GetComponent<RaceManager>() : nullptr;
    }
    if (const RaceManager* manager = race.Get()) {
        ShowPressed(*manager);
    }
    FollowDevices();
    const float wanted = WantedAlpha();
    // Unscaled time keeps the fade moving while the time scale is 0. A frame of 0.07 s gives a
    // step of 0.2, so a full fade takes five such frames.
    const float step = static_cast<float>(engine::Time::UnscaledDeltaTime()) / FADE_SECONDS;
    // The clamp to wanted stops a long frame from overshooting.
    alpha = wanted > alpha ? std::min(wanted, alpha + step) : std::max(wanted, alpha - step);
    for (const auto* pad : {&left, &right, &throttle, &brake}) {
        SetAlpha(*pad, alpha);
    }
}

// Drawn pressed while the car gets what the pad gives: the steering the buttons, keys, d-pad or stick
// ask, and the pedal that is down.
void DrivingPads::ShowPressed(const RaceManager& manager)
{
    const engine::VehicleController* car = manager.myCarController.Get();
    SetShownPressed(left, manager.Hor_index < 0.0f);
    SetShownPressed(right, manager.Hor_index > 0.0f);
    // With no car the pedals read as released.
    SetShownPressed(throttle, car && car->input.throttle > 0.0f);
    SetShownPressed(brake, car && car->input.brake > 0.0f);
}

// Runs under every setting, so a change to AUTOMATIC finds the last device already known.
void DrivingPads::FollowDevices()
{
    const engine::Input& input = engine::Engine::Current().input;
    for (const engine::PointerEvent& event : input.PointerEvents()) {
        if (event.type == engine::PointerEvent::Type::DOWN) {
            isKeysDriving = false;
            // A touch or click wins over keys used in the same frame.
            return;
        }
    }
    // The stick travels both ways from its centre, hence the absolute value.
    const bool isPadMoved = std::fabs(input.PadAxisValue(engine::PadAxis::LEFT_X)) > STICK_MOVED ||
                            input.PadAxisValue(engine::PadAxis::RIGHT_TRIGGER) > STICK_MOVED ||
                            input.PadAxisValue(engine::PadAxis::LEFT_TRIGGER) > STICK_MOVED;
    if (input.IsAnyButtonPressed() || isPadMoved) {
        isKeysDriving = true;
    }
}

float DrivingPads::WantedAlpha() const
{
    switch (shown) {
    case PlayerSettings::OnScreenControls::ALWAYS:
        return 1.0f;
    case PlayerSettings::OnScreenControls::NEVER:
        return 0.0f;
    case PlayerSettings::OnScreenControls::AUTOMATIC:
        break;
    }
    return isKeysDriving ? 0.0f : 1.0f;
}
