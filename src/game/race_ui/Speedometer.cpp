/*
 * Each frame reads the player's car through the race controller and shows its speed and gear,
 * looking the controller up again while the reference is empty.
 */
#include "game/race_ui/Speedometer.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphics.h"
#include "engine/vehicle/VehicleController.h"
#include "game/race/RaceManager.h"
#include "game/race/RaceObjects.h"

#include <algorithm>
#include <cmath>

namespace {

void Show(const engine::Weak<engine::Text>& text, const std::string& value)
{
    // Writes only a changed value, so a steady speed leaves the text untouched.
    if (text && text->text != value) {
        text->text = value;
    }
}

} // namespace

void Speedometer::LateUpdate()
{
    if (!race) {
        engine::GameObject* object = engine::GameObject::Find(RaceObjects::MANAGER);
        race = object ? object->GetComponent<RaceManager>() : nullptr;
    }
    const engine::VehicleController* car = race ? race->myCarController.Get() : nullptr;
    const float speed = car ? car->SpeedKmh() : 0.0f;
    Show(textSpeed, SpeedText(speed));
    Show(textGear, GearText(car ? car->CurrentGear() : 0));
    // At 90 of 180 km/h the fill is 0.5. Without a car the texts read "0" and "N", but the fill
    // keeps its last value.
    if (imageSpeed && car && car->maxSpeedKmh > 0.0f) {
        imageSpeed->fillAmount = std::clamp(std::fabs(speed) / car->maxSpeedKmh, 0.0f, 1.0f);
    }
}

std::string Speedometer::SpeedText(float speedKmh)
{
    // The sign is dropped and the value rounded: -42.6 gives "43".
    return std::to_string(static_cast<int>(std::lround(std::fabs(speedKmh))));
}

std::string Speedometer::GearText(int gear)
{
    if (gear < 0) {
        return "R";
    }
    return gear == 0 ? "N" : std::to_string(gear);
}
