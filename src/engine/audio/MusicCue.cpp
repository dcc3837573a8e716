/*
 * Requests the piece on enable and updates the duck from the time scale in each LateUpdate.
 */
#include "engine/audio/MusicCue.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/EngineCore.h"

namespace engine {

void MusicCue::OnEnable()
{
    EngineCore::Current().Part<AudioSystem>().PlayMusic(piece);
}

void MusicCue::LateUpdate()
{
    EngineCore& engine = EngineCore::Current();
    engine.Part<AudioSystem>().SetMusicDucked(engine.time.timeScale <= 0.0);
}

// Lifts the duck, since a disabled cue no longer updates it.
void MusicCue::OnDisable()
{
    EngineCore::Current().Part<AudioSystem>().SetMusicDucked(false);
}

} // namespace engine
