#include "content/Scenes.h"
#include "content/sound/MusicClips.h"
#include "content/tracks/TrackBuilder.h"

#include "engine/Engine.h"
#include "engine/audio/MusicCue.h"
#include "engine/scene/GameObject.h"
#include "game/data/RaceScene.h"
#include "game/race/RaceLoader.h"
#include "game/race/RaceObjects.h"

#include <string>

namespace content {

namespace {

// A race scene: the track, then the loader that brings in the race. The track's geometry and
// collision are made in the background when the scene is loaded that way.
void BuildRaceScene(int trackNumber, const std::shared_ptr<void>& prepared)
{
    auto track = std::static_pointer_cast<const PreparedTrack>(prepared);
    const bool isBuilt =
        BuildTrack(track ? track : PrepareTrack(trackNumber, engine::Engine::Current().IsDrawn())) != nullptr;
    engine::GameObject::Create(RaceObjects::LOADER).AddComponent<RaceLoader>().isTrackRefused = !isBuilt;
    engine::GameObject::Create("Music").AddComponent<engine::MusicCue>(RaceMusicFor(trackNumber));
}

} // namespace

void RegisterRaceScenes(engine::Engine& engine)
{
    for (int track = 0; track < TRACK_COUNT; ++track) {
        engine.scenes.Register(
            RaceScene::Name(track),
            [track](const std::shared_ptr<void>& prepared) { BuildRaceScene(track, prepared); },
            [track, &engine](std::atomic<float>& progress) -> std::shared_ptr<void> {
                // The dressing too when the run draws: made here, off the main thread.
                std::shared_ptr<void> prepared = PrepareTrack(track, engine.IsDrawn());
                progress = 1.0f;
                return prepared;
            });
    }
}

} // namespace content
