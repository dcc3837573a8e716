#include "app/Autopilot.h"
#include "app/RaceRun.h"
#include "content/Scenes.h"
#include "engine/Engine.h"
#include "engine/core/SettingsStore.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/UiSystem.h"
#include "engine/vehicle/AiPath.h"
#include "engine/vehicle/VehicleController.h"
#include "game/race/RaceManager.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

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

} // namespace
