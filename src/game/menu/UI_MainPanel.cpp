/*
 * Each time the panel is enabled, it switches the garage from the still camera to the moving one
 * and activates the object ShowCurrentCar returns; without a garage it does nothing.
 */
#include "game/menu/UI_MainPanel.h"

#include "game/menu/GI_Garage.h"

void UI_MainPanel::OnEnable()
{
    GI_Garage* garage = GIGarage.Get();
    if (!garage) {
        return;
    }
    if (engine::GameObject* moving = garage->cameraMoving3D.Get()) {
        moving->SetActive(true);
    }
    if (engine::GameObject* still = garage->cameraStill3D.Get()) {
        still->SetActive(false);
    }
    GI_Garage::SetActiveTrue(garage->ShowCurrentCar());
}
