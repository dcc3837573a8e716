/*
 * Plays one long path through the whole game's content: start level 0, pause and restart in the
 * second lap, win, and go on to the next level. Buttons are tapped through the UI as a player
 * would, while lap progress and the finish are set directly on the race to save driving time. The
 * settings store lives in memory, so the test can read back what the game saved.
 */
#include "app/RaceRun.h"
#include "content/Scenes.h"
#include "engine/Engine.h"
#include "engine/core/SettingsStore.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/UiSystem.h"
#include "engine/vehicle/VehicleController.h"
#include "game/data/GAME.h"
#include "game/data/GameData.h"
#include "game/data/Level.h"
#include "game/data/ProfileKeys.h"
#include "game/race/RaceManager.h"
#include "game/race_ui/RaceUI.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The whole game's content: a real race scene with its controller, cars and HUD.
class RaceFlow : public ::testing::Test
{
public:
    // The engine takes ownership of the store, and the raw pointer is kept only for looking into
    // it. It stays valid as long as the engine does.
    RaceFlow()
        : store(new engine::MemorySettingsStore()), engine(std::unique_ptr<engine::SettingsStore>(store))
    {
        engine.log.SetEchoErrors(false);
        content::RegisterGame(engine);
    }
    void Seconds(double seconds)
    {
        // Adding 0.5 rounds to the nearest frame: 4.2 s is 252 frames, even if the product comes
        // out a hair below and would be cut to 251.
        for (int n = 0; n < static_cast<int>(seconds * 60 + 0.5); ++n) {
            engine.Frame(1.0 / 60);
        }
    }
    RaceManager* Manager()
    {
        engine::GameObject* object = engine::GameObject::Find("RaceManager");
        return object ? object->GetComponent<RaceManager>() : nullptr;
    }
    std::string HudText(const std::string& name)
    {
        engine::GameObject* object = engine::GameObject::Find("RaceUI/IngamePanel/" + name);
        return object ? object->GetComponent<engine::Text>()->text : "<none>";
    }

    // Must stay declared before the engine, because members are initialised in this order and the
    // engine's initialiser reads it.
    engine::MemorySettingsStore* store;
    engine::Engine engine;
};

TEST_F(RaceFlow, RestartFromPauseInLapTwoThenWinAndTakeTheNextLevel)
{
    ASSERT_EQ(app::StartRace(engine, 0), app::RaceStart::STARTED);
    Seconds(4.2);
    RaceManager* manager = Manager();
    ASSERT_TRUE(manager && manager->IsRaceSetUp());
    ASSERT_TRUE(manager->myCarController->canControl) << "released by the start lights";

    Car& player = *manager->myCar;
    // Laps count from 0, so 1 is the second lap. Together with the waypoints this leaves clear
    // traces that a restart has to wipe out.
    player.currentLap = 1;
    player.currentWaypoint = 3;
    player.waypointsInCurrentLap = {1, 2, 3};
    ASSERT_TRUE(engine::UiSystem::Tap("RaceUI/IngamePanel/Button_Pause"));
    // Frames go on while paused; only game time stands still.
    Seconds(0.1);
    ASSERT_EQ(engine.time.timeScale, 0.0);
    ASSERT_TRUE(engine::UiSystem::Tap("RaceUI/PausePanel/Box/Button_Restart"));
    Seconds(0.5);
    EXPECT_EQ(engine.scenes.ActiveScene()->Name(), "Track0");
    EXPECT_EQ(engine.time.timeScale, 1.0);
    const int laps = GameData::instance->levels[0]->totalLaps;
    EXPECT_EQ(HudText("Text_Lap"), "1/" + std::to_string(laps))
        << "no lap of the abandoned race carries over";
    // The clock runs one second ahead, so a fresh race shows 00:01 at once. A clock carried over
    // from the 4.2 s driven before would show at least 00:05.
    EXPECT_EQ(HudText("Text_Timer"), "00:01");

    // The manager is looked up again after each scene change, as the pointer belongs to the race
    // that was left.
    manager = Manager();
    ASSERT_TRUE(manager && manager->IsRaceSetUp());
    Seconds(4.0);
    // Read before the finish, because the reward is paid inside RaceComplete.
    const int coinsBefore = GAME::instance->user.coins;
    manager->RaceComplete(*manager->myCar); // the player crosses the line first
    EXPECT_TRUE(engine.log.Contains("ShowWOnAd"));
    const int reward = GameData::instance->levels[0]->reward;
    // Comparing the store, not the profile in memory, shows that the reward was saved as well as
    // paid.
    EXPECT_EQ(store->GetInt(ProfileKeys::COINS), coinsBefore + reward);
    EXPECT_EQ(store->GetInt(ProfileKeys::LevelUnlocked(1)), 1);

    ASSERT_TRUE(engine::UiSystem::Tap("RaceUI/WonPanel/Box/Button_NextLevel"));
    Seconds(0.5);
    // Track and laps are expected from the level data, so the checks hold when that data is
    // retuned.
    const Level& next = *GameData::instance->levels[1];
    EXPECT_EQ(engine.scenes.ActiveScene()->Name(), "Track" + std::to_string(next.trackNumber));
    EXPECT_EQ(store->GetInt(ProfileKeys::LEVEL), 1);
    manager = Manager();
    ASSERT_TRUE(manager && manager->IsRaceSetUp());
    EXPECT_EQ(manager->levelID, 1);
    EXPECT_EQ(HudText("Text_Lap"), "1/" + std::to_string(next.totalLaps));
}

} // namespace
