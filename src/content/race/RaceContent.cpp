#include "content/Scenes.h"
#include "content/race/RaceUiLayout.h"
#include "content/race/SpeedFeel.h"
#include "content/race/TrackMapPicture.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundListener.h"
#include "engine/audio/WindSound.h"
#include "engine/render/Camera.h"
#include "engine/render/ChaseCamera.h"
#include "engine/render/ScreenEffect.h"
#include "engine/scene/GameObject.h"
#include "game/race/RaceLoader.h"
#include "game/race/RaceManager.h"
#include "game/race/RaceObjects.h"

namespace content {

namespace {

// The race a race scene brings in: the controller, the HUD with its panels, and the camera that
// follows the player's car, which is also where the race is heard from. The controller comes first,
// so the HUD finds it when it starts.
void BuildRaceTemplate(engine::GameObject& root)
{
    engine::GameObject::Create(RaceObjects::MANAGER, &root.transform()).AddComponent<RaceManager>();
    BuildRaceUi(root);
    engine::GameObject& camera = engine::GameObject::Create(RaceObjects::CAMERA, &root.transform());
    camera.AddComponent<engine::Camera>().fieldOfViewDeg = 58.0f;
    engine::ChaseCamera& chase = camera.AddComponent<engine::ChaseCamera>();
    chase.scale = 2.2f; // the race's camera distances are those of smaller cars than ours
    chase.speedWideningDeg = 12.0f;
    camera.AddComponent<engine::SoundListener>();
    camera.AddComponent<engine::ScreenEffect>();
    camera.AddComponent<SpeedFeel>();
    engine::WindSound& wind = camera.AddComponent<engine::WindSound>();
    const engine::AudioSystem& audio = engine::Engine::Current().audio;
    wind.leftClip = audio.FindClip("wind_l");
    wind.rightClip = audio.FindClip("wind_r");
    wind.volume = 1.0f; // at racing speed the air is a large part of what the driver hears
}

} // namespace

void RegisterRaceContent(engine::Engine& engine)
{
    engine.resources.RegisterTemplate(RaceLoader::RACE_TEMPLATE, BuildRaceTemplate);
    RegisterTrackMapPictures(engine);
}

} // namespace content
