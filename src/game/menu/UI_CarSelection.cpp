/*
 * Browses the garage's cars by position, with wrap-around, and sells the one on display. A
 * browsing step changes currentCar, has the garage show that car and then refreshes the panel.
 * UpdateCarDetails reads the car from the garage's myCar, not from currentCar, so the garage must
 * be updated first. It also writes to the profile: showing an owned car makes it current, and the
 * purchase relies on this.
 */
#include "game/menu/UI_CarSelection.h"

#include "engine/Engine.h"
#include "engine/core/SettingsStore.h"
#include "game/data/Coins.h"
#include "game/data/GAME.h"
#include "game/data/GameData.h"
#include "game/data/ProfileKeys.h"
#include "game/menu/GI_Garage.h"
#include "game/menu/UIManager.h"
#include "game/menu/UI_BottomBar.h"
#include "game/menu/UI_Notice.h"
#include "game/menu/UI_TopBar.h"
#include "game/services/GameText.h"
#include "game/services/SFXManager.h"

#include <algorithm>
#include <cctype>

namespace {

// Compares ids, not pointers, and skips null entries.
bool Owns(const GAME& profile, int carId)
{
    const auto& owned = profile.user.carsOwned;
    return std::any_of(owned.begin(), owned.end(), [&](const Car* car) { return car && car->id == carId; });
}

std::string UpperCase(std::string text)
{
    // Works byte by byte. The unsigned char parameter matters because std::toupper is undefined
    // for negative values other than EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Scales a rating to a share of the bar: 15 out of RATING_SCALE 20 fills 0.75.
void SetFill(const engine::Weak<engine::Image>& image, float rating)
{
    if (engine::Image* bar = image.Get()) {
        bar->fillAmount = rating / UI_CarSelection::RATING_SCALE;
    }
}

void SetShown(engine::GameObject* object, bool isShown)
{
    if (object) {
        object->SetActive(isShown);
    }
}

} // namespace

void UI_CarSelection::OnEnable()
{
    if (UI_BottomBar* bar = UIManager::PanelComponent<UI_BottomBar>(UIManager::PANELNAME::PANEL_BOTTOM)) {
        bar->HideButtons();
    }
    // Browsing restarts from the profile's car, not from where it was last left.
    if (const GAME* profile = GAME::instance.Get()) {
        currentCar = profile->user.currentCarId;
    }
    GI_Garage* garage = GIGarage.Get();
    if (garage) {
        currentCarObject = garage->currentCarObject;
    }
    UpdateCarDetails();
    if (garage) {
        SetShown(garage->cameraMoving3D.Get(), false);
        SetShown(garage->cameraStill3D.Get(), true);
    }
    // Closes a notice still open from an earlier refused purchase.
    SetShown(noMoneyPanel.Get(), false);
}

int UI_CarSelection::CarCount() const
{
    const GameData* catalogue = GameData::instance.Get();
    return catalogue ? static_cast<int>(catalogue->cars.size()) : 0;
}

// With 5 cars, position 4 steps to 5 and wraps to 0. An empty catalogue also gives 0.
void UI_CarSelection::NextCar()
{
    currentCar += 1;
    if (currentCar >= CarCount()) {
        currentCar = 0;
    }
    ShowCurrentCar();
}

// With 5 cars, position 0 steps to -1 and wraps to 4.
void UI_CarSelection::PreviousCar()
{
    currentCar -= 1;
    if (currentCar < 0) {
        currentCar = CarCount() - 1;
    }
    ShowCurrentCar();
}

void UI_CarSelection::ShowCurrentCar()
{
    GI_Garage* garage = GIGarage.Get();
    if (!garage) {
        engine::Debug::LogError("Car selection has no garage");
        return;
    }
    // The position is passed as the id, so this works as long as catalogue ids match their
    // positions.
    currentCarObject = garage->ShowCarById(currentCar);
    GI_Garage::SetActiveTrue(currentCarObject.Get());
    UpdateCarDetails();
}

// Called when the panel opens, after a browsing step and around a purchase. A missing image, text
// or bar is skipped; a missing car or profile leaves the panel unchanged.
void UI_CarSelection::UpdateCarDetails()
{
    const GI_Garage* garage = GIGarage.Get();
    const Car* car = garage ? garage->myCar : nullptr;
    GAME* profile = GAME::instance.Get();
    if (!car || !profile) {
        return; // the garage has not shown a car yet
    }
    SetFill(imageBrakes, car->brakes);
    SetFill(imageTopSpeed, car->topSpeed);
    SetFill(imageNitro, car->nitro);
    SetFill(imageHandling, car->handling);
    if (engine::Text* name = textNameOfCar.Get()) {
        name->text = UpperCase(car->carName);
    }
    UI_BottomBar* bar = UIManager::PanelComponent<UI_BottomBar>(UIManager::PANELNAME::PANEL_BOTTOM);
    engine::GameObject* locked = imageLocked ? &imageLocked->gameObject() : nullptr;
    if (Owns(*profile, car->id)) {
        if (bar) {
            bar->HideBuyButton();
        }
        SetShown(locked, false);
        // Browsing onto an owned car is the selection itself; no separate confirmation follows.
        profile->user.currentCarId = car->id;
        profile->SaveCars();
    } else {
        if (bar) {
            bar->ShowBuyButton(car->carPrice);
        }
        SetShown(locked, true);
    }
}

void UI_CarSelection::Button_Buy_Clicked()
{
    const GI_Garage* garage = GIGarage.Get();
    const Car* car = garage ? garage->myCar : nullptr;
    GAME* profile = GAME::instance.Get();
    if (!car || !profile) {
        engine::Debug::LogError("No car on display to buy");
        return;
    }
    if (Owns(*profile, car->id)) {
        return; // paying twice for a car would only lose coins
    }
    // The profile and the settings store each hold a coin balance. Both must cover the price
    // before either is charged.
    const int stored = engine::Settings::GetInt(ProfileKeys::COINS, 0);
    if (!Coins::CanPay(profile->user.coins, car->carPrice) || !Coins::CanPay(stored, car->carPrice)) {
        engine::Debug::Log("Not enough cash to unlock this car" + std::to_string(profile->user.coins));
        SetShown(noMoneyPanel.Get(), true);
        SFXManager::PlayIfCarried("locked");
        return;
    }
    // Coins, owned cars and current car are one commit: a purchase is kept whole or not at all.
    const bool isBought = profile->ChangeProfile([&] {
        profile->user.coins = Coins::Take(profile->user.coins, car->carPrice);
        engine::Settings::SetInt(ProfileKeys::COINS, Coins::Take(stored, car->carPrice));
        engine::Debug::Log("Unlocking Car " + car->carName);
        profile->UnlockCar(*car);
        // Has to follow UnlockCar and stay inside the commit: the car now counts as owned, so this
        // call makes it the current car and saves the cars.
        UpdateCarDetails();
    });
    if (isBought) {
        UI_Notice::Post(Tr("已购买 " + car->carName));
        SFXManager::PlayIfCarried("purchase");
    } else {
        UpdateCarDetails(); // the car is still locked
        UI_Notice::Post(Tr("购买未能保存"));
    }
    // Refreshed after success and failure alike, so the bar is redrawn from the profile as the
    // commit left it.
    if (UI_TopBar* top = UIManager::PanelComponent<UI_TopBar>(UIManager::PANELNAME::PANEL_TOP)) {
        top->UpdateUserDetails();
    }
}
