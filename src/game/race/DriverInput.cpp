#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ChaseCamera.h"
#include "engine/vehicle/AiPath.h"
#include "engine/vehicle/VehicleController.h"
#include "game/race/PlayerControls.h"
#include "game/race/RaceHud.h"
#include "game/race/RaceManager.h"
#include "game/race/RaceObjects.h"
#include "game/race/ResetPlace.h"
#include "game/race/RoadSpot.h"

#include <fmt/format.h>

void RaceManager::Controls()
{
    engine::VehicleController* controller = myCarController.Get();
    if (!controller) {
        return;
    }
    if (pendingPedal != PendingPedal::NONE) {
        pendingPedal == PendingPedal::THROTTLE ? YouMen() : shaChe();
        pendingPedal = PendingPedal::NONE;
    }
    // Pedals stay pressed only while a finger is on the screen, or a pedal key or trigger is down.
    if (!playerControls && raceUI) {
        playerControls = raceUI->GetComponent<PlayerControls>();
    }
    PlayerControls* bindings = playerControls.Get();
    if (bindings && bindings->IsActiveAndEnabled()) {
        bindings->Poll();
    }
    if (!engine::Input::GetMouseButton(0) && !(bindings && bindings->IsPedalHeld())) {
        controller->input.throttle = 0.0f;
        controller->input.brake = 0.0f;
        controller->input.handbrake = 0.0f;
    }
    controller->input.steer = Hor_index;
    controller->input.isSteerDigital = isHorDigital;
    controller->steerRateScale = steeringSensitivity;
}

void RaceManager::NOS()
{
    engine::VehicleController* controller = myCarController.Get();
    // A replay burns the nitro where the race did; the HUD's gauge is not driven in it.
    const bool isNitroOn =
        playback ? controller && controller->input.isNitroOn : raceUI && raceUI->IsNitroOn();
    if (controller) {
        controller->input.isNitroOn = isNitroOn;
        controller->holdsLine = isNitroOn;
    }
    if (!isNitroOn) {
        return;
    }
    engine::Debug::Log(fmt::format("Adding nitro power of {}", currentNitroPower));
    engine::GameObject* car = playerCarObject.Get();
    auto* body = car ? car->GetComponent<engine::Rigidbody>() : nullptr;
    if (body) {
        body->AddForce(car->transform().Forward() * currentNitroPower, engine::ForceMode::IMPULSE);
    }
}

void RaceManager::YouMen()
{
    if (engine::VehicleController* controller = myCarController.Get()) {
        controller->input.throttle = 1.0f;
        controller->input.brake = 0.0f;
        controller->input.handbrake = 0.0f;
    } else {
        pendingPedal = PendingPedal::THROTTLE;
    }
}

void RaceManager::shaChe()
{
    if (engine::VehicleController* controller = myCarController.Get()) {
        controller->input.throttle = 0.0f;
        controller->input.brake = 1.0f;
        controller->input.handbrake = 0.0f;
        engine::Debug::Log("SHACHE");
    } else {
        pendingPedal = PendingPedal::BRAKE;
    }
}

void RaceManager::RightBtn()
{
    Hor_index = 1.0f;
    isHorDigital = true;
}

void RaceManager::LeftBtn()
{
    Hor_index = -1.0f;
    isHorDigital = true;
}

void RaceManager::WuBtn()
{
    Hor_index = 0.0f;
    isHorDigital = true;
}

void RaceManager::SteerBy(float share)
{
    Hor_index = share;
    isHorDigital = false;
}

void RaceManager::NOSOn()
{
    if (myCarController) {
        if (engine::GameObject* flame = myCarController->gameObject().FindChild("NOS")) {
            flame->SetActive(true);
        }
    }
}

void RaceManager::NOSOff()
{
    if (myCarController) {
        if (engine::GameObject* flame = myCarController->gameObject().FindChild("NOS")) {
            flame->SetActive(false);
        }
    }
}

// Back on the road at the last waypoint taken (on a later lap "Waypoint 0" is the last taken, so a car
// that came to grief just past the line goes back to it), or where it is before it has taken one;
// facing along the road there, at rest, clear of the other cars. The lap state stays as it is.
void RaceManager::ResetCar()
{
    if (playback) {
        return; // the replay puts the car back where the race did
    }
    if (engine::VehicleController* controller = myCarController.Get()) {
        controller->input.isResetAsked = true;
    }
    PutCarBackOnRoad();
}

void RaceManager::PutCarBackOnRoad()
{
    engine::GameObject* car = playerCarObject.Get();
    if (!car || !myCar) {
        return;
    }
    engine::Transform& transform = car->transform();
    glm::vec3 place = transform.Position();
    const int number = myCar->currentWaypoint;
    const bool isPlaced = number >= 1 || myCar->currentLap >= 1;
    const engine::GameObject* waypoint = nullptr;
    if (isPlaced) {
        const std::string name = RaceObjects::WaypointName(number);
        waypoint = engine::GameObject::Find(name);
        if (waypoint) {
            place = waypoint->transform().Position();
        } else {
            engine::Debug::LogError("Reset: the track has no object named \"" + name +
                                    "\"; the car is put back where it is");
        }
    }
    if (const engine::AiPath* path = RoadSpot::FindPath(); path && path->Count() >= 2) {
        const ResetPlace spot = ResetPlace::Find(*path, place, OtherCars());
        transform.SetPosition(spot.position);
        transform.LookAt(spot.position + spot.heading);
    } else {
        // No line to tell the road's way: toward the next waypoint, as the grid faces the first.
        transform.SetPosition(place);
        const int next = number + 1 < static_cast<int>(waypoints.size()) ? number + 1 : 0;
        if (!waypoint || !LookAtWaypoint(*car, RaceObjects::WaypointName(next))) {
            SetUpright(*car);
        }
    }
    transform.SetPosition(transform.Position() + glm::vec3(0.0f, RESET_LIFT, 0.0f));
    // At rest: a car put back still moving would carry on where it was going, off the road. It gets going
    // again with a helping pull, back up to the speed it had and no faster.
    if (auto* body = car->GetComponent<engine::Rigidbody>()) {
        if (engine::VehicleController* controller = myCarController.Get()) {
            controller->Relaunch(glm::length(body->Velocity()) * 3.6f);
        }
        body->Teleport(transform.Position(), transform.Rotation());
    }
}

std::vector<ResetPlace::Other> RaceManager::OtherCars() const
{
    std::vector<ResetPlace::Other> others;
    const engine::GameObject* player = playerCarObject.Get();
    for (const Car* car : raceCars) {
        const engine::GameObject* object = car->thisCarObject.Get();
        if (!object || object == player) {
            continue;
        }
        const auto* body = object->GetComponent<engine::Rigidbody>();
        others.push_back({object->transform().Position(), body ? body->Velocity() : glm::vec3(0.0f)});
    }
    return others;
}

// Upright on the heading it has; a car standing on its nose or tail keeps the heading its roof shows.
void RaceManager::SetUpright(engine::GameObject& carObject)
{
    engine::Transform& transform = carObject.transform();
    glm::vec3 heading = transform.Forward();
    heading.y = 0.0f;
    if (glm::length(heading) < 0.1f) {
        heading = transform.Up() * (transform.Forward().y > 0.0f ? -1.0f : 1.0f);
        heading.y = 0.0f;
    }
    if (glm::length(heading) < 1e-3f) {
        heading = glm::vec3(0.0f, 0.0f, 1.0f);
    }
    transform.LookAt(transform.Position() + glm::normalize(heading));
}

void RaceManager::ChangeCamera()
{
    if (playback) {
        return;
    }
    if (engine::VehicleController* controller = myCarController.Get()) {
        controller->input.isCameraAsked = true;
    }
    NextCameraPreset();
}

void RaceManager::NextCameraPreset()
{
    currentCamera += 1;
    if (currentCamera >= CAMERA_PRESET_COUNT) {
        currentCamera = 0;
    }
    if (rccCamera) {
        rccCamera->distance = CAMERA_PRESETS[currentCamera].distance;
        rccCamera->height = CAMERA_PRESETS[currentCamera].height;
    }
}
