#include "engine/audio/MusicCue.h"

#include "engine/core/Engine.h"

namespace engine {

void MusicCue::OnEnable()
{
    Engine::Current().audio.PlayMusic(piece);
}

void MusicCue::LateUpdate()
{
    Engine& engine = Engine::Current();
    engine.audio.SetMusicDucked(engine.time.timeScale <= 0.0);
}

void MusicCue::OnDisable()
{
    Engine::Current().audio.SetMusicDucked(false);
}

} // namespace engine
