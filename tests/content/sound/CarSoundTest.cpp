/*
 * Loads every car template of the catalogue, collects its sound settings and checks them against
 * each other and against what a few chosen cars should sound like. The settings are gathered
 * first, in order of car id, because the later checks index the list by id.
 */
#include "content/Scenes.h"
#include "content/cars/CarDescription.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/vehicle/VehicleSound.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The ten cars of the catalogue, as their templates give them their sound.
TEST(CarSound, TheTenCarsSoundApartAndTheirCharacterFollowsTheirRatings)
{
    engine::Engine engine;
    content::RegisterCarContent(engine);
    std::vector<engine::VehicleSoundSettings> cars;
    for (int id = 0; id < content::CAR_COUNT; ++id) {
        const engine::GameObject* car = engine::Resources::Load("Cars/" + std::to_string(id));
        ASSERT_NE(car, nullptr);
        const auto* sound = car->GetComponent<engine::VehicleSound>();
        ASSERT_NE(sound, nullptr);
        // The assertions above end the test at a missing car or sound; skipping one instead would
        // shift every later car to the wrong index.
        cars.push_back(sound->GetSettings());
        EXPECT_TRUE(sound->engineClip && sound->engineOffClip && sound->intakeClip && sound->roadClip &&
                    sound->whooshClip)
            << "car " << id << " has every layer";
    }
    for (std::size_t a = 0; a < cars.size(); ++a) {
        // Stopping at b < a takes each pair once and never compares a car with itself: ten cars
        // make 45 pairs.
        for (std::size_t b = 0; b < a; ++b) {
            // Two cars may share an engine clip, as long as their character or engine settings
            // differ.
            const bool isSame = cars[a].engineClip == cars[b].engineClip &&
                                cars[a].character == cars[b].character &&
                                cars[a].engineSettings == cars[b].engineSettings;
            EXPECT_FALSE(isSame) << "cars " << a << " and " << b << " sound alike";
        }
    }
    struct Case
    {
        int id;
        int cylinders;
        bool hasWhine;
        bool pops;
        const char* why;
    };
    for (const Case& c : {Case{0, 4, false, false, "the first car: a plain four"},
                          Case{3, 6, false, true, "a nimble six with nitro: sporty"},
                          Case{6, 8, false, false, "a straight-line eight that neither handles nor boosts"},
                          Case{9, 8, true, true, "the fastest: supercharged, and sporty"}}) {
        SCOPED_TRACE(c.why);
        const engine::VehicleSoundSettings& car = cars[static_cast<std::size_t>(c.id)];
        EXPECT_EQ(car.engineSettings.cylinders, c.cylinders);
        // A volume or chance of zero means the car lacks that trait, so each is compared with zero
        // and then with the expected flag.
        EXPECT_EQ(car.character.whineVolume > 0.0f, c.hasWhine);
        EXPECT_EQ(car.character.popChance > 0.0f, c.pops);
    }
    EXPECT_GT(cars[9].engineSettings.redlineRpm, cars[6].engineSettings.redlineRpm)
        << "more top speed, more revs";
}

} // namespace
