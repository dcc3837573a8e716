#pragma once

#include "content/Scenes.h"
#include "content/race/RaceUiLayout.h"
#include "content/sound/ServiceHolders.h"
#include "engine/Engine.h"
#include "engine/FaultyStore.h"
#include "engine/core/Picture.h"
#include "engine/core/SettingsStore.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "engine/vehicle/VehicleController.h"
#include "game/data/GAME.h"
#include "game/data/GameData.h"
#include "game/race/RaceManager.h"
#include "game/race_ui/RaceUI.h"
#include "game/services/DesktopHostActivity.h"
#include "game/services/HostActivityBridge.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

// Scene 0 "Home" carries the long-lived holders; scenes 1 to 8 are "Track0".."Track7", each with a
// bare race controller, the real race HUD layout and a player car object. The race controller's
// grid set-up does not run (there is no track): the fixture gives it the player's record itself.
class RaceUiFixture : public ::testing::Test
{
public:
    static constexpr double FRAME = 1.0 / 60;
    static constexpr int TRACK_COUNT = 8;

    RaceUiFixture()
        : store(new enginetest::FaultyStore()), engine(std::unique_ptr<engine::SettingsStore>(store))
    {
        engine.log.SetEchoErrors(false);
        content::RegisterSoundContent(engine);
        content::RegisterUiContent(engine);
        auto desktop = std::make_unique<DesktopHostActivity>();
        host = desktop.get();
        HostActivityBridge::Install(std::move(desktop));
        engine.scenes.Register("Home", [](const std::shared_ptr<void>&) {
            engine::GameObject::Create("GameData").AddComponent<GameData>();
            engine::GameObject::Create("GAME").AddComponent<GAME>();
            content::AddServiceHolders();
        });
        for (int track = 0; track < TRACK_COUNT; ++track) {
            engine.scenes.Register("Track" + std::to_string(track),
                                   [](const std::shared_ptr<void>&) { BuildRaceScene(); });
            engine.resources.RegisterPicture("TrackThumbnails/" + std::to_string(track), [] {
                auto picture = std::make_shared<engine::Picture>();
                picture->Resize(4, 4);
                return picture;
            });
        }
        engine.scenes.LoadSceneNow(0);
        engine.Frame(FRAME);
    }

    static void BuildRaceScene()
    {
        engine::GameObject::Create("RaceManager").AddComponent<RaceManager>();
        content::BuildRaceUi(engine::GameObject::Create("Race"));
        engine::GameObject& car = engine::GameObject::Create("PlayerCar");
        // Starts without control so that the release at the end of the countdown can be seen. The
        // NOS child likewise starts hidden, so a burst visibly switches it on.
        car.AddComponent<engine::VehicleController>().canControl = false;
        engine::GameObject::Create("NOS", &car.transform()).SetActive(false);
    }

    // Loads a race scene and runs its first frame, in which the HUD starts; raceStart is that time.
    void StartRace(int track = 0, int levelID = 0, int opponents = 3, int laps = 3)
    {
        engine.scenes.LoadSceneNow(1 + track);
        engine::GameObject* managerObject = engine::GameObject::Find("RaceManager");
        engine::GameObject* hudObject = engine::GameObject::Find("RaceUI");
        car = engine::GameObject::Find("PlayerCar");
        ASSERT_TRUE(managerObject && hudObject && car);
        manager = managerObject->GetComponent<RaceManager>();
        hud = hudObject->GetComponent<RaceUI>();
        ASSERT_TRUE(manager && hud);
        Car& record = *GameData::instance->cars[0];
        record.carType = Car::UserType::PLAYER;
        record.thisCarObject = car;
        manager->myCar = &record;
        manager->raceCars = {&record};
        manager->myCarController = car->GetComponent<engine::VehicleController>();
        manager->playerCarObject = car;
        manager->levelID = levelID;
        manager->totalOpponentCars = opponents;
        manager->totalLaps = laps;
        engine.Frame(FRAME);
        raceStart = engine.time.GameTime();
    }

    // Runs frames until `seconds` of game time have passed since the HUD started; a clock that stands
    // still (a pause left on) fails the test instead of hanging it.
    void RunUntil(double seconds)
    {
        const double limit = (raceStart + seconds - engine.time.GameTime()) / FRAME + 2.0;
        for (int frame = 0; engine.time.GameTime() < raceStart + seconds - 1e-9; ++frame) {
            ASSERT_LT(frame, limit) << "game time stands still at " << engine.time.GameTime();
            engine.Frame(FRAME);
        }
    }
    void Frames(int count)
    {
        for (int n = 0; n < count; ++n) {
            engine.Frame(FRAME);
        }
    }

    // Any object under the HUD by path, shown or hidden; a missing one fails the test.
    engine::GameObject* HudChild(const std::string& path)
    {
        engine::GameObject* child = hud->gameObject().FindChild(path);
        EXPECT_NE(child, nullptr) << "the layout has no " << path;
        return child;
    }
    // True only if the object and all its parents are active, unlike the own flag that LightsOn
    // reads.
    bool IsShown(const std::string& path)
    {
        engine::GameObject* child = HudChild(path);
        return child && child->ActiveInHierarchy();
    }
    // The placeholder makes a comparison fail with a readable message where a null pointer would
    // crash.
    std::string TextOf(const std::string& path)
    {
        engine::GameObject* child = HudChild(path);
        engine::Text* text = child ? child->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "<no text>";
    }
    // A reference cannot be null, so a missing component throws, which GoogleTest reports as a
    // failure of the test.
    template <class C> C& ComponentAt(const std::string& path)
    {
        engine::GameObject* child = HudChild(path);
        C* component = child ? child->GetComponent<C>() : nullptr;
        if (!component) {
            throw std::runtime_error("no component at " + path);
        }
        return *component;
    }
    int HostCalls(const std::string& method) const
    {
        int count = 0;
        for (const std::string& call : host->Calls()) {
            count += call == method;
        }
        return count;
    }
    bool HasError(const std::string& text) const { return engine.log.ErrorCount(text) > 0; }

    enginetest::FaultyStore* store; // owned by the engine
    engine::Engine engine;
    DesktopHostActivity* host = nullptr;
    RaceManager* manager = nullptr;
    RaceUI* hud = nullptr;
    engine::GameObject* car = nullptr;
    double raceStart = 0.0;
};
