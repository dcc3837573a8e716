#include "app/RaceRun.h"
#include "content/Scenes.h"
#include "engine/Engine.h"
#include "engine/core/SettingsStore.h"
#include "engine/input/Input.h"
#include "engine/input/SdlEvents.h"
#include "engine/scene/GameObject.h"
#include "engine/vehicle/VehicleController.h"
#include "game/race/RaceManager.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The real first race, driven by a keyboard or a controller instead of fingers.
class PlayerDevices : public ::testing::Test
{
public:
    PlayerDevices() : engine(std::make_unique<engine::MemorySettingsStore>())
    {
        engine.log.SetEchoErrors(false);
        content::RegisterGame(engine);
    }
    // Runs frames, calling beforeFrame before each as a back end reads its events.
    void Seconds(
        double seconds, const std::function<void()>& beforeFrame = [] {})
    {
        for (int n = 0; n < static_cast<int>(seconds * 60 + 0.5); ++n) {
            beforeFrame();
            engine.Frame(1.0 / 60);
        }
    }
    engine::GameObject& Car()
    {
        return engine::GameObject::Find("RaceManager")
            ->GetComponent<RaceManager>()
            ->myCarController->gameObject();
    }
    // Metres the player's car went forward since it was released.
    float Forward(const glm::vec3& from, const glm::vec3& forward)
    {
        return glm::dot(Car().transform().Position() - from, forward);
    }

    engine::Engine engine;
};

TEST_F(PlayerDevices, UpArrowDrivesTheCarOffTheGrid)
{
    ASSERT_EQ(app::StartRace(engine, 0), app::RaceStart::STARTED);
    Seconds(4.1); // released at 4 s
    const glm::vec3 start = Car().transform().Position();
    const glm::vec3 forward = Car().transform().Forward();
    engine.input.QueueKeyDown(engine::Key::UP);
    Seconds(3.0);
    EXPECT_GT(Forward(start, forward), 10.0f);
    EXPECT_GT(Car().GetComponent<engine::VehicleController>()->SpeedKmh(), 30.0f);
}

// SDL's own virtual controller, plugged in before the race: its right trigger alone drives the car.
TEST_F(PlayerDevices, RightTriggerDrivesTheCarOffTheGrid)
{
    enginetest::SdlEvents sdl(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
    ASSERT_TRUE(sdl.IsReady());
    enginetest::VirtualPad pad;
    ASSERT_TRUE(pad.IsAttached()) << SDL_GetError();
    ASSERT_EQ(app::StartRace(engine, 0), app::RaceStart::STARTED);
    const auto readEvents = [&] { sdl.Pump(engine.input); };
    Seconds(4.1, readEvents);
    ASSERT_EQ(engine.input.ConnectedPads(), 1);
    const glm::vec3 start = Car().transform().Position();
    const glm::vec3 forward = Car().transform().Forward();
    pad.Set(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, enginetest::VirtualPad::TRIGGER_FULL);
    Seconds(3.0, readEvents);
    EXPECT_GT(Forward(start, forward), 10.0f);
    pad.Set(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, enginetest::VirtualPad::TRIGGER_LET_GO);
    Seconds(0.1, readEvents);
    EXPECT_EQ(Car().GetComponent<engine::VehicleController>()->input.throttle, 0.0f)
        << "let go with the trigger";
}

} // namespace
