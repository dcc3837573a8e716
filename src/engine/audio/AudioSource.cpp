/*
 * Forwards a component's one-shots and stops to the AudioSystem under one id, drawn at first use.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/EngineCore.h"

namespace engine {

std::uint64_t AudioSource::SourceId()
{
    // Zero means no id yet; NewSourceId counts from 1. A copied source starts at zero too, so
    // stopping it leaves the original's sounds alone.
    if (sourceId == 0) {
        sourceId = EngineCore::Current().Part<AudioSystem>().NewSourceId();
    }
    return sourceId;
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& oneShot, float volumeScale)
{
    if (!oneShot) {
        return;
    }
    EngineCore::Current().Part<AudioSystem>().Play(SourceId(), oneShot, volume * volumeScale);
}

void AudioSource::Stop()
{
    EngineCore::Current().Part<AudioSystem>().Stop(SourceId());
}

} // namespace engine
