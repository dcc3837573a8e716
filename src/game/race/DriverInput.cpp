#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ChaseCamera.h"
#include "engine/vehicle/VehicleController.h"
#include "game/race/PlayerControls.h"
#include "game/race/RaceHud.h"
#include "game/race/RaceManager.h"
#include "game/race/RaceObjects.h"

#include <fmt/format.h>

namespace {
constexpr float RESET_LIFT = 3.0f; // m the reset raises the car, so it drops back onto the road
}

void RaceManager::Controls()
{
    engine::VehicleController* controller = myCarController.Get();
    if (!controller) {
        return;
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
}

void RaceManager::NOS()
{
    const bool isNitroOn = raceUI && raceUI->IsNitroOn();
    if (engine::VehicleController* controller = myCarController.Get()) {
        controller->input.isNitroOn = isNitroOn;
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
    }
}

void RaceManager::shaChe()
{
    if (engine::VehicleController* controller = myCarController.Get()) {
        controller->input.throttle = 0.0f;
        controller->input.brake = 1.0f;
        controller->input.handbrake = 0.0f;
    }
    engine::Debug::Log("SHACHE");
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

void RaceManager::ResetCar()
{
    if (engine::VehicleController* controller = myCarController.Get()) {
        controller->input.isResetAsked = true;
    }
    engine::GameObject* car = playerCarObject.Get();
    if (!car || !myCar) {
        return;
    }
    engine::Transform& transform = car->transform();
    // On a later lap "Waypoint 0" is the last waypoint taken: a car that came to grief just past the
    // line goes back to it, or the first stretch of every lap could never be recovered.
    const int number = myCar->currentWaypoint;
    const bool isPlaced = number >= 1 || myCar->currentLap >= 1;
    bool isTurned = false;
    if (isPlaced) {
        const std::string name = RaceObjects::WaypointName(number);
        if (const engine::GameObject* waypoint = engine::GameObject::Find(name)) {
            transform.SetPosition(waypoint->transform().Position());
            const int next = number + 1 < static_cast<int>(waypoints.size()) ? number + 1 : 0;
            isTurned = LookAtWaypoint(*car, RaceObjects::WaypointName(next));
        } else {
            engine::Debug::LogError("Reset: the track has no object named \"" + name +
                                    "\"; the car is only raised");
        }
    }
    if (!isTurned) {
        SetUpright(*car);
    }
    transform.SetPosition(transform.Position() + glm::vec3(0.0f, RESET_LIFT, 0.0f));
    // A car put back still rolling over would land on its roof again.
    if (auto* body = car->GetComponent<engine::Rigidbody>()) {
        body->SetAngularVelocity(glm::vec3(0.0f));
    }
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
    if (engine::VehicleController* controller = myCarController.Get()) {
        controller->input.isCameraAsked = true;
    }
    currentCamera += 1;
    if (currentCamera >= CAMERA_PRESET_COUNT) {
        currentCamera = 0;
    }
    if (rccCamera) {
        rccCamera->distance = CAMERA_PRESETS[currentCamera].distance;
        rccCamera->height = CAMERA_PRESETS[currentCamera].height;
    }
}
