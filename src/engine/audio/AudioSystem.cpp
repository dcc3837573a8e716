/*
 * Keeps clips by name and forwards playback to a backend that is never null, so callers need no
 * check for a sound device.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/core/Engine.h"

namespace engine {

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> newBackend)
{
    backend = newBackend ? std::move(newBackend) : std::make_unique<NullAudioBackend>();
    // A new backend has not heard of an earlier pause, so it is told the current state.
    backend->SetPaused(isPaused);
}

void AudioSystem::RegisterClip(std::shared_ptr<const AudioClip> clip)
{
    if (clip) {
        // A later clip with the same name replaces the earlier one.
        clips[clip->name] = std::move(clip);
    }
}

std::shared_ptr<const AudioClip> AudioSystem::FindClip(const std::string& name) const
{
    auto found = clips.find(name);
    return found == clips.end() ? nullptr : found->second;
}

void AudioSystem::Play(std::uint64_t sourceId, const std::shared_ptr<const AudioClip>& clip, float volume)
{
    if (!clip) {
        return;
    }
    // Recorded before the backend is called, so sounds count even when paused or dropped.
    history.push_back({sourceId, clip->name, volume});
    backend->Play(sourceId, clip, volume);
}

void AudioSystem::Stop(std::uint64_t sourceId)
{
    backend->Stop(sourceId);
}

void AudioSystem::SetPaused(bool paused)
{
    isPaused = paused;
    backend->SetPaused(paused);
}

void AudioListener::SetPause(bool paused)
{
    Engine::Current().audio.SetPaused(paused);
}
bool AudioListener::IsPaused()
{
    return Engine::Current().audio.IsPaused();
}

} // namespace engine
