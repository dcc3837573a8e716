#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/ChaseCamera.h"
#include "engine/vehicle/VehicleController.h"
#include "game/race/RaceManager.h"
#include "game/race/RaceObjects.h"
#include "game/race_ui/RaceBindings.h"
#include "game/race_ui/RaceUI.h"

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
    RaceBindings* bindings = raceUI ? raceUI->GetComponent<RaceBindings>() : nullptr;
    if (bindings && bindings->IsActiveAndEnabled()) {
        bindings->Poll();
    }
    if (!engine::Input::GetMouseButton(0) && !(bindings && bindings->IsPedalHeld())) {
        controller->throttleInput = 0.0f;
        controller->brakeInput = 0.0f;
        controller->handbrakeInput = 0.0f;
    }
    controller->steerInput = Hor_index;
}

void RaceManager::NOS()
{
    if (!raceUI || !raceUI->isNOSOn) {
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
        controller->throttleInput = 1.0f;
        controller->brakeInput = 0.0f;
        controller->handbrakeInput = 0.0f;
    }
}

void RaceManager::shaChe()
{
    if (engine::VehicleController* controller = myCarController.Get()) {
        controller->throttleInput = 0.0f;
        controller->brakeInput = 1.0f;
        controller->handbrakeInput = 0.0f;
    }
    engine::Debug::Log("SHACHE");
}

void RaceManager::RightBtn()
{
    Hor_index = 1.0f;
}

void RaceManager::LeftBtn()
{
    Hor_index = -1.0f;
}

void RaceManager::WuBtn()
{
    Hor_index = 0.0f;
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
    engine::GameObject* car = playerCarObject.Get();
    if (!car || !myCar) {
        return;
    }
    engine::Transform& transform = car->transform();
    const int number = myCar->currentWaypoint;
    if (number >= 1) {
        const std::string name = RaceObjects::WaypointName(number);
        if (const engine::GameObject* waypoint = engine::GameObject::Find(name)) {
            transform.SetPosition(waypoint->transform().Position());
            const int next = number + 1 < static_cast<int>(waypoints.size()) ? number + 1 : 0;
            LookAtWaypoint(*car, RaceObjects::WaypointName(next));
        } else {
            engine::Debug::LogError("Reset: the track has no object named \"" + name +
                                    "\"; the car is only raised");
        }
    }
    transform.SetPosition(transform.Position() + glm::vec3(0.0f, RESET_LIFT, 0.0f));
}

void RaceManager::ChangeCamera()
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
