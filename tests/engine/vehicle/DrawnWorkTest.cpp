/*
 * Runs the same four-car race with nothing attached, with a frame drawer, or with a sound device,
 * and compares what comes out. Race sets up the run, plays it and copies the results into a
 * RaceRecord; the tests then hold two records against each other. Lap counts and car positions
 * must not depend on who watches or listens, while the chassis, wheels and chase camera may stay
 * unmoved when nobody does.
 */
#include "../../content/tracks/TrackRaceHarness.h"
#include "../FrameDrawer.h"

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/ChaseCamera.h"
#include "engine/vehicle/VehicleController.h"

namespace {

// A device that hears everything and plays nothing, as a sound card would in a run that draws nothing.
class SilentDevice : public engine::AudioBackend
{
public:
    void Play(std::uint64_t, const std::shared_ptr<const engine::AudioClip>&,
              const engine::VoiceMix&) override
    {
    }
    void Stop(std::uint64_t) override {}
    void SetPaused(bool) override {}
};

enum class Run
{
    HEADLESS,
    DRAWN,
    HEARD
};

struct RaceRecord
{
    std::vector<glm::vec3> positions;
    std::vector<std::size_t> laps;
    glm::quat chassisTurn{1, 0, 0, 0}; // the first car's chassis against its root
    glm::vec3 wheelPlace{0.0f};        // its front-left wheel in the chassis
    glm::vec3 cameraPlace{0.0f};       // the chase camera following it
};

RaceRecord Race(Run run)
{
    contenttest::TrackRace race(1);
    // The drawer or the device goes in before the first car is added, so it is there for the whole
    // race.
    if (run == Run::DRAWN) {
        race.engine.AddSystem(std::make_unique<enginetest::FrameDrawer>());
    }
    if (run == Run::HEARD) {
        race.engine.audio.SetBackend(std::make_unique<SilentDevice>());
    }
    for (int slot = 0; slot < 4; ++slot) {
        race.AddCar(slot * 2, slot);
    }
    engine::GameObject& camera = engine::GameObject::Create("Camera");
    // The camera follows the first car, so it can be set up only once the cars exist.
    camera.AddComponent<engine::ChaseCamera>().target = race.cars[0].object;
    race.Run(1, 70.0);
    // The race, with its engine and cars, is destroyed when this function returns, so the record
    // holds plain values and no pointers.
    RaceRecord record;
    for (const contenttest::RaceCar& car : race.cars) {
        record.positions.push_back(car.object->transform().Position());
        record.laps.push_back(car.laps->lapTimes.size());
    }
    engine::GameObject* chassis =
        race.cars[0].object->GetComponent<engine::VehicleController>()->chassis.Get();
    // Local values measure the chassis against the car's root, so the heading and slope of the car
    // itself stay out of them.
    record.chassisTurn = chassis->transform().localRotation;
    record.wheelPlace = chassis->transform().Find("Wheel FL")->localPosition;
    record.cameraPlace = camera.transform().Position();
    return record;
}

TEST(DrawnWork, IsSkippedWhenNothingDrawsAndTheRaceComesOutTheSame)
{
    const RaceRecord headless = Race(Run::HEADLESS);
    const RaceRecord drawn = Race(Run::DRAWN);
    EXPECT_EQ(headless.laps, drawn.laps);
    ASSERT_EQ(headless.positions.size(), drawn.positions.size());
    for (std::size_t i = 0; i < headless.positions.size(); ++i) {
        // Compared without a tolerance: drawing that fed even a rounding difference back into the
        // physics would fail here.
        EXPECT_EQ(headless.positions[i], drawn.positions[i]) << "car " << i << " to the last bit";
    }
    EXPECT_GT(glm::length(drawn.cameraPlace), 1.0f) << "a drawn run's camera follows the car";
    // The camera is created at the origin, so zero means that nothing has moved it in the whole
    // race.
    EXPECT_EQ(headless.cameraPlace, glm::vec3(0.0f)) << "a headless run's stays put";
    EXPECT_NE(drawn.wheelPlace, headless.wheelPlace) << "drawn wheels ride the suspension";
    EXPECT_EQ(headless.chassisTurn, glm::quat(1, 0, 0, 0)) << "an undrawn chassis does not lean";
}

TEST(DrawnWork, TheCameraCarryingTheEarsFollowsTheCarWhenTheRaceIsOnlyHeard)
{
    const RaceRecord headless = Race(Run::HEADLESS);
    const RaceRecord heard = Race(Run::HEARD);
    // The lower bound shows the camera hangs back from the car rather than sitting in it; the
    // upper one shows it kept up.
    EXPECT_GT(glm::distance(heard.cameraPlace, heard.positions[0]), 0.5f);
    EXPECT_LT(glm::distance(heard.cameraPlace, heard.positions[0]), 30.0f)
        << "the ears stay near the car they follow, or its sound fades away down the track";
    EXPECT_EQ(headless.positions[0], heard.positions[0]) << "listening changes nothing in the race";
}

} // namespace
