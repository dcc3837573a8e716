#pragma once

#include "engine/scene/Component.h"

class Car;

struct GI_GarageSettings
{
    engine::Weak<engine::GameObject> carsParent;
    engine::Weak<engine::GameObject> unusedCamera;   // switched off a second after the garage starts
    engine::Weak<engine::GameObject> cameraMoving3D; // active while the main panel is shown
    engine::Weak<engine::GameObject> cameraStill3D;  // active while car selection is shown

    bool operator==(const GI_GarageSettings&) const = default;
};

// The 3D garage behind the menu panels. When it starts it makes a display copy (the chassis alone) of
// every catalogue car under carsParent, each named with the car id; a copy is on display at local
// (0, 0.25, 0) and parked at (700, 700, 700), never deactivated. Two cameras give the main panel a
// moving view and car selection a still one.
class GI_Garage : public engine::ComponentWith<GI_Garage, GI_GarageSettings>
{
public:
    static constexpr float DISPLAY_HEIGHT = 0.25f;
    static constexpr float PARKED = 700.0f;
    static constexpr double UNUSED_CAMERA_SECONDS = 1.0;

    GI_Garage() = default;
    // A copy keeps the scene's references but shows no car until it builds its own copies.
    GI_Garage(const GI_Garage& other) : ComponentWith(other) {}

    Car* myCar = nullptr; // the catalogue record of the car on display
    engine::Weak<engine::GameObject> currentCarObject;

    void Start() override;

    // Parks the car on display and looks up the profile's current car; does not put it on display.
    engine::GameObject* ShowCurrentCar();
    engine::GameObject* ShowCarById(int id);
    static void SetActiveTrue(engine::GameObject* car);
    static void SetActiveFalse(engine::GameObject* car);
    void SetCameraToUsed();

private:
    void BuildDisplayCopy(const Car& car);
    engine::GameObject* DisplayCopy(int id) const;
};
