/*
 * Fills the garage with one chassis per catalogue car and changes the car in view by moving
 * chassis between two positions. Start builds the copies, and ShowCurrentCar and ShowCarById then
 * find them by name among the children of carsParent. Both park the previous car and return the
 * new one without placing it, so the caller has to pass the result to SetActiveTrue.
 * currentCarObject remembers which copy the next change must park.
 */
#include "game/menu/GI_Garage.h"

#include "engine/Engine.h"
#include "engine/scene/Instantiate.h"
#include "engine/vehicle/ChassisLean.h"
#include "engine/vehicle/VehicleController.h"
#include "game/data/GAME.h"
#include "game/data/GameData.h"

namespace {

// Removes every "(Clone)", so "7(Clone)" becomes "7". DisplayCopy compares the whole name with the
// id, and a leftover suffix would hide the car from it.
std::string WithoutClone(std::string name)
{
    const std::string clone = "(Clone)";
    for (auto at = name.find(clone); at != std::string::npos; at = name.find(clone)) {
        name.erase(at, clone.size());
    }
    return name;
}

} // namespace

void GI_Garage::Start()
{
    const GameData* catalogue = GameData::instance.Get();
    if (!catalogue || !carsParent) {
        engine::Debug::LogError("The garage needs the catalogue and its cars parent");
        return;
    }
    for (const auto& car : catalogue->cars) {
        BuildDisplayCopy(*car);
    }
    // The copies must exist by now, because the lookup searches the children of carsParent. Null,
    // when there is no profile or no copy, passes harmlessly through SetActiveTrue.
    currentCarObject = ShowCurrentCar();
    SetActiveTrue(currentCarObject.Get());
    Invoke("SetCameraToUsed", UNUSED_CAMERA_SECONDS, [this] { SetCameraToUsed(); });
}

void GI_Garage::BuildDisplayCopy(const Car& car)
{
    const engine::GameObject* carTemplate = engine::Resources::Load("Cars/" + std::to_string(car.id));
    if (!carTemplate) {
        return; // the store has written the error line
    }
    engine::GameObject& copy = engine::Instantiate(*carTemplate, &carsParent->transform());
    const auto* controller = copy.GetComponent<engine::VehicleController>();
    engine::GameObject* chassis = controller ? controller->chassis.Get() : nullptr;
    if (!chassis) {
        engine::Debug::LogError("Car template Cars/" + std::to_string(car.id) + " names no chassis");
        // A car without a chassis leaves no copy behind, so DisplayCopy later returns null for its
        // id.
        engine::Destroy(copy);
        return;
    }
    // The chassis moves out of the copy before the copy is destroyed at the end; otherwise it
    // would go with it.
    chassis->transform().SetParent(&carsParent->transform());
    chassis->transform().localPosition = glm::vec3(0.0f, 0.5f, 0.0f);
    chassis->name = WithoutClone(copy.name);
    if (auto* lean = chassis->GetComponent<engine::ChassisLean>()) {
        engine::Destroy(*lean);
    }
    chassis->SetActive(true);
    // This only moves the chassis to the parking position, replacing the one set above; the object
    // stays active.
    SetActiveFalse(chassis);
    engine::Destroy(copy);
}

engine::GameObject* GI_Garage::DisplayCopy(int id) const
{
    engine::GameObject* parent = carsParent.Get();
    if (!parent) {
        return nullptr;
    }
    const std::string name = std::to_string(id);
    engine::Transform& t = parent->transform();
    for (int i = 0; i < t.ChildCount(); ++i) {
        if (engine::GameObject& child = t.GetChild(i).gameObject(); child.name == name) {
            return &child;
        }
    }
    return nullptr;
}

engine::GameObject* GI_Garage::ShowCurrentCar()
{
    SetActiveFalse(currentCarObject.Get());
    const GAME* profile = GAME::instance.Get();
    const GameData* catalogue = GameData::instance.Get();
    if (!profile || !catalogue) {
        return nullptr;
    }
    myCar = catalogue->GetCarById(profile->user.currentCarId);
    engine::GameObject* copy = DisplayCopy(profile->user.currentCarId);
    // Without a copy the old handle stays, pointing at a car that is already parked, while myCar
    // has changed. ShowCarById clears the handle in that case.
    if (copy) {
        currentCarObject = copy;
    }
    return copy;
}

// Shows any catalogue car by id and leaves the profile's current car as it is. An id without a
// copy returns null and leaves no car on display.
engine::GameObject* GI_Garage::ShowCarById(int id)
{
    SetActiveFalse(currentCarObject.Get());
    const GameData* catalogue = GameData::instance.Get();
    myCar = catalogue ? catalogue->GetCarById(id) : nullptr;
    currentCarObject = DisplayCopy(id);
    return currentCarObject.Get();
}

void GI_Garage::SetActiveTrue(engine::GameObject* car)
{
    if (car) {
        car->transform().localPosition = glm::vec3(0.0f, DISPLAY_HEIGHT, 0.0f);
    }
}

void GI_Garage::SetActiveFalse(engine::GameObject* car)
{
    if (car) {
        car->transform().localPosition = glm::vec3(PARKED);
    }
}

void GI_Garage::SetCameraToUsed()
{
    if (engine::GameObject* camera = unusedCamera.Get()) {
        camera->SetActive(false);
    }
}
