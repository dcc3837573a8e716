#include "content/sound/CarSound.h"

#include "content/Scenes.h"
#include "content/sound/SoundClips.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/vehicle/VehicleSound.h"
#include "game/data/GameData.h"

#include <algorithm>
#include <memory>

namespace content {

namespace {

// A car's four ratings, each 0 to 20.
struct Ratings
{
    float topSpeed = 10.0f;
    float nitro = 8.0f;
    float handling = 7.0f;
    float brakes = 10.0f;
};

Ratings RatingsOf(int carId)
{
    const Car* car = GameData::instance ? GameData::instance->GetCarById(carId) : nullptr;
    std::unique_ptr<GameData> catalogue;
    if (!car) {
        // A template built before the catalogue holder exists (a test, a tool): the same table.
        catalogue = std::make_unique<GameData>();
        catalogue->AddDefaultCars();
        car = catalogue->GetCarById(carId);
    }
    return car ? Ratings{car->topSpeed, car->nitro, car->handling, car->brakes} : Ratings{};
}

// The faster the car, the more cylinders: four for the first of the ladder, six in the middle,
// eight for the racers.
EngineKind KindFor(const Ratings& ratings)
{
    if (ratings.topSpeed < 9.5f) {
        return EngineKind::FOUR;
    }
    return ratings.topSpeed < 12.5f ? EngineKind::SIX : EngineKind::EIGHT;
}

// The character the ratings give: the nimble and nitro-heavy cars are the sporty ones, with a raspier
// note, more intake and pops on a lift; the fastest carry a supercharger's whine; top speed raises
// the redline.
engine::EngineCharacter CharacterFor(const Ratings& ratings)
{
    const float sport = 0.5f * (ratings.handling + ratings.nitro); // 0..20
    engine::EngineCharacter character;
    character.intakeVolume = 0.08f + 0.01f * std::min(ratings.nitro, 15.0f);
    character.whineVolume = ratings.topSpeed >= 15.0f ? 0.05f + 0.03f * (ratings.topSpeed - 15.0f) : 0.0f;
    character.popChance = sport >= 6.0f ? std::min(1.0f, 0.35f + 0.06f * (sport - 6.0f)) : 0.0f;
    character.brightness =
        std::clamp(0.02f * (sport - 7.0f) - 0.01f * (ratings.brakes - 10.0f), -0.2f, 0.25f);
    return character;
}

} // namespace

void AddCarSound(engine::GameObject& carRoot, int carId)
{
    engine::AudioSystem& audio = engine::Engine::Current().audio;
    const Ratings ratings = RatingsOf(carId);
    const EngineClipRecipe& recipe = EngineRecipe(KindFor(ratings));
    if (!audio.FindClip(recipe.name) || !audio.FindClip("skid") || !audio.FindClip("whoosh")) {
        RegisterSoundContent(engine::Engine::Current());
    }
    auto& sound = carRoot.AddComponent<engine::VehicleSound>();
    sound.engineClip = audio.FindClip(recipe.name);
    sound.engineOffClip = audio.FindClip(recipe.offName);
    sound.engineClipHz = recipe.firingHz;
    sound.engineSettings.cylinders = recipe.cylinders;
    sound.engineSettings.idleRpm = recipe.idleRpm;
    sound.engineSettings.redlineRpm = recipe.redlineRpm + 60.0f * (ratings.topSpeed - 10.0f);
    sound.character = CharacterFor(ratings);
    sound.intakeClip = audio.FindClip("intake");
    sound.whineClip = audio.FindClip("whine");
    sound.popClip = audio.FindClip("pop");
    sound.skidClip = audio.FindClip("skid");
    sound.impactClip = audio.FindClip("impact");
    sound.roadClip = audio.FindClip("road");
    sound.roadRightClip = audio.FindClip("road_r");
    sound.roadVolume = 0.4f;
    sound.kerbClip = audio.FindClip("kerb");
    sound.offRoadClip = audio.FindClip("offroad");
    sound.scrapeClip = audio.FindClip("scrape");
    sound.whooshClip = audio.FindClip("whoosh");
    sound.offRoadObject = "Ground"; // the field the track is laid on
}

} // namespace content
