#include "content/sound/CarSound.h"

#include "content/Scenes.h"
#include "content/sound/SoundClips.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/vehicle/VehicleSound.h"

namespace content {

namespace {

EngineKind KindFor(int carId)
{
    if (carId <= 2) {
        return EngineKind::FOUR;
    }
    return carId <= 5 ? EngineKind::SIX : EngineKind::EIGHT;
}

} // namespace

void AddCarSound(engine::GameObject& carRoot, int carId)
{
    engine::AudioSystem& audio = engine::Engine::Current().audio;
    const EngineClipRecipe& recipe = EngineRecipe(KindFor(carId));
    if (!audio.FindClip(recipe.name) || !audio.FindClip("skid") || !audio.FindClip("impact")) {
        RegisterSoundContent(engine::Engine::Current());
    }
    auto& sound = carRoot.AddComponent<engine::VehicleSound>();
    sound.engineClip = audio.FindClip(recipe.name);
    sound.engineClipHz = recipe.firingHz;
    sound.engineSettings.cylinders = recipe.cylinders;
    sound.engineSettings.idleRpm = recipe.idleRpm;
    sound.engineSettings.redlineRpm = recipe.redlineRpm;
    sound.skidClip = audio.FindClip("skid");
    sound.impactClip = audio.FindClip("impact");
}

} // namespace content
