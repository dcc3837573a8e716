#include "app/Autopilot.h"
#include "app/RaceRun.h"
#include "content/Scenes.h"
#include "content/startup/StartupScene.h"
#include "engine/Engine.h"
#include "engine/core/SettingsStore.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/UiSystem.h"
#include "engine/vehicle/AiPath.h"
#include "engine/vehicle/VehicleController.h"
#include "game/data/GameData.h"
#include "game/data/Level.h"
#include "game/data/ProfileKeys.h"
#include "game/race/RaceManager.h"
#include "game/race/RoadSpot.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <string>

namespace {

class AutopilotRace : public ::testing::Test
{
public:
    AutopilotRace() : engine(std::make_unique<engine::MemorySettingsStore>())
    {
        engine.log.SetEchoErrors(false);
        content::RegisterGame(engine);
    }
    void Seconds(double seconds)
    {
        // Adding 0.5 rounds to the nearest frame, so 4.5 s gives 270 frames even if the product
        // falls just short of it.
        for (int n = 0; n < static_cast<int>(seconds * 60 + 0.5); ++n) {
            engine.Frame(1.0 / 60);
        }
    }

    engine::Engine engine;
};

// Nose against the barrier, where the reset button only lifts the car (before the first waypoint):
// it has to back off to get going again.
TEST_F(AutopilotRace, BacksOffABarrierItIsPressedAgainst)
{
    ASSERT_EQ(app::StartRace(engine, 0), app::RaceStart::STARTED);
    engine::GameObject::Create("Bot").AddComponent<app::Autopilot>();
    Seconds(4.5);
    RaceManager* manager = engine::GameObject::Find("RaceManager")->GetComponent<RaceManager>();
    ASSERT_TRUE(manager && manager->myCarController && manager->myCarController->canControl);
    const engine::AiPath& path =
        *engine::GameObject::Find(engine::AiPath::OBJECT_NAME)->GetComponent<engine::AiPath>();
    engine::GameObject& car = manager->myCarController->gameObject();
    const int start = path.Nearest(car.transform().Position());
    const int index = path.Wrap(start + 20);
    const glm::vec3 direction = path.Direction(index);
    const glm::vec3 right = glm::normalize(glm::cross(glm::vec3(0, 1, 0), direction));
    // Facing straight into the right-hand barrier, a little short of it.
    const glm::vec3 place =
        path.Point(index) + right * (path.HalfWidth(index) - 1.0f) + glm::vec3(0, 0.5f, 0);
    car.GetComponent<engine::Rigidbody>()->Teleport(place, glm::quatLookAt(-right, glm::vec3(0, 1, 0)));
    Seconds(12.0);
    const int reached = path.Nearest(car.transform().Position());
    EXPECT_GT(path.Wrap(reached - index), 30) << "it drove on along the road";
    EXPECT_LT(path.Wrap(reached - index), path.Count() / 2);
    EXPECT_GT(manager->myCarController->SpeedKmh(), 30.0f);
}

// Two thumbs, as on a phone: the right one stays on a pedal while the left one steers and lifts.
TEST_F(AutopilotRace, HoldsAPedalWithOneThumbAndSteersWithTheOther)
{
    ASSERT_EQ(app::StartRace(engine, 0), app::RaceStart::STARTED);
    engine::GameObject::Create("Bot").AddComponent<app::Autopilot>();
    Seconds(4.5);
    const auto name = [this](int thumb) {
        const engine::Button* button = engine.ui.HeldBy(thumb);
        return button ? button->gameObject().name : std::string("none");
    };
    int steeringOnPedal = 0;
    int straightOnPedal = 0;
    for (int frame = 0; frame < 20 * 60; ++frame) {
        engine.Frame(1.0 / 60);
        const std::string pedal = name(app::Autopilot::PEDAL_THUMB);
        const std::string steering = name(app::Autopilot::STEERING_THUMB);
        if (pedal != "Button_Throttle" && pedal != "Button_Brake") {
            continue;
        }
        steeringOnPedal += steering == "Button_Left" || steering == "Button_Right";
        straightOnPedal += steering == "none";
    }
    EXPECT_GT(steeringOnPedal, 120) << "frames steering with a pedal held";
    EXPECT_GT(straightOnPedal, 120) << "frames running straight with the steering thumb lifted";
}

// Its buttons steer through the car's steering ramp, which builds full lock up over a moment, and full lock
// holds only so much of a corner: a bot that drove as if the wheels went straight to full lock and held
// any corner ran wide onto the grass within 20 s on most tracks. In the fastest car, on every track, it
// keeps to the road.
TEST_F(AutopilotRace, KeepsToTheRoadOnEveryTrackInTheFastestCar)
{
    constexpr int FASTEST_CAR = 9;
    constexpr double RACED = 30.0;    // s after the release
    constexpr double OFF_LIMIT = 0.5; // s off the road surface at most
    engine.settings->SetInt(ProfileKeys::CAR, FASTEST_CAR);
    engine.settings->SetString(ProfileKeys::CARS_OWNED, std::to_string(FASTEST_CAR) + ",");
    content::AddLongLivedHolders();
    const auto& levels = GameData::instance->levels;
    for (int track = 0; track < 8; ++track) {
        SCOPED_TRACE("track " + std::to_string(track));
        const auto first = std::find_if(levels.begin(), levels.end(),
                                        [track](const auto& level) { return level->trackNumber == track; });
        ASSERT_NE(first, levels.end());
        engine.random.Seed(1);
        ASSERT_EQ(app::StartRace(engine, static_cast<int>(first - levels.begin())), app::RaceStart::STARTED);
        engine::GameObject::Create("Bot").AddComponent<app::Autopilot>();
        RaceManager* manager = nullptr;
        for (int frame = 0; frame < 10 * 60 &&
                            !(manager && manager->myCarController && manager->myCarController->canControl);
             ++frame) {
            engine.Frame(1.0 / 60);
            engine::GameObject* object = engine::GameObject::Find("RaceManager");
            manager = object ? object->GetComponent<RaceManager>() : nullptr;
        }
        ASSERT_TRUE(manager && manager->myCarController && manager->myCarController->canControl);
        const engine::AiPath* path = RoadSpot::FindPath();
        ASSERT_NE(path, nullptr);
        double offRoad = 0.0;
        float driven = 0.0f;
        int hint = -1;
        glm::vec3 was = manager->myCarController->transform().Position();
        for (int frame = 0; frame < static_cast<int>(RACED * 60); ++frame) {
            engine.Frame(1.0 / 60);
            const glm::vec3 position = manager->myCarController->transform().Position();
            driven += glm::distance(position, was);
            was = position;
            const RoadSpot spot = RoadSpot::Of(*path, position, hint);
            hint = spot.index;
            offRoad += spot.IsOnRoad() ? 0.0 : 1.0 / 60;
        }
        EXPECT_LE(offRoad, OFF_LIMIT) << "seconds off the road";
        EXPECT_GT(driven, 600.0f) << "metres driven: it raced";
    }
}

} // namespace
