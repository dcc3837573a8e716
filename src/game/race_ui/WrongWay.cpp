/*
 * Turns the angle between the car and the road into a timer, and the timer into the notice's
 * visibility. Update measures the angle each frame, and Show applies the result. When the race is
 * not running or the path or car is missing, the timer is cleared and the notice hidden.
 */
#include "game/race_ui/WrongWay.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiGroup.h"
#include "engine/vehicle/AiPath.h"
#include "engine/vehicle/VehicleController.h"
#include "game/race/RaceManager.h"
#include "game/race/RaceObjects.h"
#include "game/race/RoadSpot.h"

#include <cmath>

void WrongWay::Start()
{
    if (engine::GameObject* object = engine::GameObject::Find(RaceObjects::MANAGER)) {
        race = object->GetComponent<RaceManager>();
    }
    Show(false);
}

bool WrongWay::IsRacing(const RaceManager& manager) const
{
    const engine::VehicleController* controller = manager.myCarController.Get();
    return manager.IsRaceSetUp() && controller && controller->canControl && manager.FinishOrder().empty();
}

void WrongWay::Update()
{
    RaceManager* manager = race.Get();
    const engine::AiPath* path = RoadSpot::FindPath();
    const engine::GameObject* car = manager ? manager->playerCarObject.Get() : nullptr;
    if (!manager || !path || !car || !IsRacing(*manager)) {
        wrongFor = 0.0;
        Show(false);
        return;
    }
    const engine::Transform& t = car->transform();
    const RoadSpot spot = RoadSpot::Of(*path, t.Position(), roadHint);
    // The spot found now is the hint for the next frame's search.
    roadHint = spot.index;
    glm::vec3 heading = t.Forward();
    heading.y = 0.0f;
    const float length = glm::length(heading);
    // A car pointing straight up or down has no level heading; it counts as facing the right way.
    const float along = length > 1e-3f ? glm::dot(heading / length, spot.direction) : 1.0f;
    // Between the two limits the timer keeps its value: at 95° the cosine is about -0.09, so
    // neither branch runs.
    if (along < WRONG_COS) {
        wrongFor += engine::Time::DeltaTime();
    } else if (along > RIGHT_COS) {
        wrongFor = 0.0;
    }
    // Showing takes the full delay, hiding only a cleared timer.
    Show(isShown ? wrongFor > 0.0 : wrongFor >= SHOW_AFTER);
    if (isShown && notice) {
        if (auto* group = notice->GetComponent<engine::UiGroup>()) {
            const double beat = std::fmod(engine::Time::GameTime(), PULSE_PERIOD) / PULSE_PERIOD;
            // Alpha swings between 1.0 at the start of a beat and 0.6 at its middle, 0.4 s in.
            group->alpha = 0.6f + 0.4f * static_cast<float>(0.5 + 0.5 * std::cos(beat * 2.0 * 3.14159265));
        }
    }
}

void WrongWay::Show(bool shown)
{
    isShown = shown;
    if (notice && notice->ActiveSelf() != shown) {
        notice->SetActive(shown);
    }
}
