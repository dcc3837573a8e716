#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Graphics.h"

class GI_Garage;

struct UI_CarSelectionSettings
{
    int currentCar = 0; // browsing position, which is also the car id
    engine::Weak<engine::GameObject> carsParent;
    engine::Weak<engine::GameObject> noMoneyPanel;
    engine::Weak<engine::Image> imageBrakes;
    engine::Weak<engine::Image> imageTopSpeed;
    engine::Weak<engine::Image> imageHandling;
    engine::Weak<engine::Image> imageNitro;
    engine::Weak<engine::Image> imageLocked;
    engine::Weak<engine::Text> textNameOfCar;
    engine::Weak<GI_Garage> GIGarage;

    bool operator==(const UI_CarSelectionSettings&) const = default;
};

// Car selection ("PANEL_CARSELECTION"): browses every catalogue car in the garage, shows its name,
// four rating bars and whether it is locked, makes every owned car browsed onto the profile's current
// car, and buys a locked car for coins (through the bottom bar's Buy button).
class UI_CarSelection : public engine::ComponentWith<UI_CarSelection, UI_CarSelectionSettings>
{
public:
    static constexpr float RATING_SCALE = 20.0f; // a full bar

    UI_CarSelection() = default;
    UI_CarSelection(const UI_CarSelection& other) : ComponentWith(other) {}

    engine::Weak<engine::GameObject> currentCarObject;

    void OnEnable() override;

    void NextCar();
    void PreviousCar();
    void ShowCurrentCar();
    void UpdateCarDetails();
    void Button_Buy_Clicked();

private:
    int CarCount() const;
};
