/*
 * Passes an object's sounds to the current engine's audio system under one id, which is requested
 * on first use.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/Engine.h"

namespace engine {

std::uint64_t AudioSource::SourceId()
{
    // NewSourceId counts from 1, so 0 means no id yet.
    if (sourceId == 0) {
        sourceId = Engine::Current().audio.NewSourceId();
    }
    return sourceId;
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& oneShot, float volumeScale)
{
    if (!oneShot) {
        return;
    }
    Engine::Current().audio.Play(SourceId(), oneShot, volume * volumeScale);
}

void AudioSource::Stop()
{
    Engine::Current().audio.Stop(SourceId());
}

} // namespace engine
