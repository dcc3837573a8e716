/*
 * Holds the game's side of sound and passes it to whichever backend is set. One-shots go to the
 * backend at once, placed for the listener if they have a position; loops and music are stored and
 * sent at each Commit, after it has refreshed the listener's pose. Samples are made late and
 * filled into clip objects that callers may already hold. SetBackend sends pause and levels again,
 * because a new backend has not heard the earlier calls.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/EngineCore.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace engine {

namespace {
constexpr float MAX_LISTENER_SPEED = 120.0f; // m/s; a camera that jumps is not a camera that flies
} // namespace

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> newBackend)
{
    backend = newBackend ? std::move(newBackend) : std::make_unique<NullAudioBackend>();
    // Made here, on the main thread, before any clip can reach a mixer that reads it.
    if (backend->IsHeard()) {
        MakeClips();
        MakeMusic();
    }
    ApplyPause();
    ApplyLevels();
}

void AudioSystem::RegisterClip(const std::string& name, ClipMaker make)
{
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clips[name] = clip;
    // Both maps share one clip object, so samples filled in through this entry later appear in
    // every pointer FindClip has handed out.
    unmade[name] = {std::move(clip), std::move(make)};
    if (backend->IsHeard()) {
        MakeClips();
    }
}

void AudioSystem::MakeClips()
{
    for (auto& [name, entry] : unmade) {
        auto& [clip, make] = entry;
        std::shared_ptr<AudioClip> made = make();
        if (!made || made->name != name) {
            Debug::LogError("The maker of clip " + name + " made " + (made ? made->name : "nothing"));
            // The clip stays empty, and the clear below drops its maker too, so a failed maker is
            // not asked again. Mixer::Start ignores a clip with fewer than two samples.
            continue;
        }
        clip->sampleRate = made->sampleRate;
        clip->ducksMusic = made->ducksMusic;
        clip->samples = std::move(made->samples);
    }
    unmade.clear();
}

void AudioSystem::RegisterClipOnDemand(const std::string& name, ClipMaker make)
{
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clips[name] = clip;
    onDemand[name] = {std::move(clip), std::move(make)};
}

void AudioSystem::MakeClip(const std::string& name)
{
    auto found = onDemand.find(name);
    if (found == onDemand.end()) {
        return;
    }
    auto& [clip, make] = found->second;
    std::shared_ptr<AudioClip> made = make();
    if (made && made->name == name) {
        clip->sampleRate = made->sampleRate;
        clip->ducksMusic = made->ducksMusic;
        clip->samples = std::move(made->samples);
    } else {
        Debug::LogError("The maker of clip " + name + " made " + (made ? made->name : "nothing"));
    }
    // Last, because clip and make refer into this entry. It goes after a failure as well, so a
    // maker is not tried twice.
    onDemand.erase(found);
}

void AudioSystem::MakeMusic()
{
    // Before the mixer hears of the clips: it must never read samples while they are being made.
    if (musicLeft && musicRight) {
        MakeClip(musicLeft->name);
        MakeClip(musicRight->name);
    }
}

void AudioSystem::PlayMusic(const std::string& piece)
{
    if (piece == musicPiece) {
        return;
    }
    if (musicLeft) {
        // Music is not in loops, so its two halves are ended at the backend directly.
        backend->EndLoop(musicLoop);
        backend->EndLoop(musicLoop + 1);
    }
    auto left = FindClip(piece + "_l");
    auto right = FindClip(piece + "_r");
    // One missing half ends the music altogether; a lone side is not played.
    if (piece.empty() || !left || !right) {
        musicPiece.clear();
        musicLeft = musicRight = nullptr;
        return;
    }
    musicPiece = piece;
    musicLeft = std::move(left);
    musicRight = std::move(right);
    // Two ids in a row, since the right half is addressed as musicLoop + 1: after id 7 the halves
    // get 8 and 9. Fresh ids let the old piece fade out in the mixer while the new one starts.
    musicLoop = NewSourceId();
    NewSourceId();
    if (backend->IsHeard()) {
        MakeMusic();
    }
}

void AudioSystem::SetMusicVolume(float share)
{
    musicVolume = std::clamp(share, 0.0f, 1.0f);
    ApplyLevels();
}

void AudioSystem::SetEffectsVolume(float share)
{
    effectsVolume = std::clamp(share, 0.0f, 1.0f);
    ApplyLevels();
}

void AudioSystem::SetMusicDucked(bool ducked)
{
    if (ducked != isMusicDucked) {
        isMusicDucked = ducked;
        ApplyLevels();
    }
}

void AudioSystem::ApplyLevels()
{
    MixLevels levels;
    // Squared shares become gains: 0.5 is sent as 0.25, and Mixer::AddBuses multiplies the samples
    // by it.
    levels.music = musicVolume * musicVolume;
    levels.effects = effectsVolume * effectsVolume;
    levels.isMusicDucked = isMusicDucked;
    backend->SetLevels(levels);
}

void AudioSystem::RegisterClip(std::shared_ptr<const AudioClip> clip)
{
    if (clip) {
        // A finished clip takes the name over from a maker still waiting in unmade.
        unmade.erase(clip->name);
        clips[clip->name] = std::move(clip);
    }
}

std::shared_ptr<const AudioClip> AudioSystem::FindClip(const std::string& name) const
{
    auto found = clips.find(name);
    return found == clips.end() ? nullptr : found->second;
}

void AudioSystem::Record(std::uint64_t sourceId, const AudioClip& clip, float volume)
{
    // Keeps counting past HISTORY_LIMIT, while the history holds the newest entries. The volume is
    // the caller's, before any placing.
    ++playCount;
    history.push_back({sourceId, clip.name, volume});
    if (history.size() > HISTORY_LIMIT) {
        history.pop_front();
    }
}

void AudioSystem::Play(std::uint64_t sourceId, const std::shared_ptr<const AudioClip>& clip, float volume)
{
    if (!clip) {
        return;
    }
    Record(sourceId, *clip, volume);
    VoiceMix mix;
    mix.volume = volume;
    backend->Play(sourceId, clip, mix);
}

void AudioSystem::PlayAt(std::uint64_t sourceId, const std::shared_ptr<const AudioClip>& clip, float volume,
                         const glm::vec3& position)
{
    if (!clip) {
        return;
    }
    Record(sourceId, *clip, volume);
    VoiceMix mix;
    mix.volume = volume;
    backend->Play(sourceId, clip, Heard(position, glm::vec3(0.0f), mix));
}

void AudioSystem::PlayAt(std::uint64_t sourceId, const std::shared_ptr<const AudioClip>& clip,
                         const VoiceMix& mix, const glm::vec3& position, const glm::vec3& velocity)
{
    if (!clip) {
        return;
    }
    Record(sourceId, *clip, mix.volume);
    backend->Play(sourceId, clip, Heard(position, velocity, mix));
}

void AudioSystem::Stop(std::uint64_t sourceId)
{
    backend->Stop(sourceId);
}

void AudioSystem::SetLoop(std::uint64_t loopId, const LoopSound& loop)
{
    if (loop.clip) {
        loops[loopId] = loop;
    } else {
        EndLoop(loopId);
    }
}

void AudioSystem::EndLoop(std::uint64_t loopId)
{
    // An id can be in loops before the backend has heard of it, when a loop is set and ended
    // between two Commits; Mixer finds no such voice and ignores the end.
    if (loops.erase(loopId) > 0) {
        backend->EndLoop(loopId);
    }
}

void AudioSystem::SetPaused(bool paused)
{
    isPaused = paused;
    ApplyPause();
}

void AudioSystem::SetSuspended(bool suspended)
{
    isSuspended = suspended;
    ApplyPause();
}

void AudioSystem::ApplyPause()
{
    backend->SetPaused(isPaused || isSuspended);
}

void AudioSystem::SetListener(const GameObject* ears)
{
    listener = const_cast<GameObject*>(ears);
    // The next Commit then takes no speed from the jump between the old ears and the new ones.
    hasListenerPose = false;
}

void AudioSystem::ClearListener(const GameObject* ears)
{
    if (listener.Get() == ears) {
        listener = nullptr;
        hasListenerPose = false;
    }
}

ListenerPose AudioSystem::Listener() const
{
    // Until a Commit has stored a pose, the transform is read live and no velocity is filled in.
    // Afterwards one-shots use the last committed pose, even if the camera has moved since.
    if (!hasListenerPose) {
        ListenerPose pose;
        if (const GameObject* ears = listener.Get()) {
            const Transform& t = ears->transform();
            pose.position = t.Position();
            pose.forward = t.Forward();
            pose.right = t.Right();
        }
        return pose;
    }
    return listenerPose;
}

VoiceMix AudioSystem::Heard(const glm::vec3& position, const glm::vec3& velocity, const VoiceMix& mix) const
{
    if (!HasListener()) {
        return mix;
    }
    return SoundSpace::Place(Listener(), PlacedSound{position, velocity, mix});
}

void AudioSystem::Commit(double dt)
{
    if (const GameObject* ears = listener.Get()) {
        const Transform& t = ears->transform();
        ListenerPose pose;
        pose.position = t.Position();
        pose.forward = t.Forward();
        pose.right = t.Right();
        // Speed needs an earlier pose and a duration to divide by. At 60 frames a second a 0.5 m
        // step is 30 m/s and counts, while a 50 m cut would be 3000 m/s and is taken as standing
        // still.
        if (hasListenerPose && dt > 0.0) {
            const glm::vec3 moved = (pose.position - listenerPose.position) / static_cast<float>(dt);
            const float speed = glm::length(moved);
            pose.velocity = speed > MAX_LISTENER_SPEED ? glm::vec3(0.0f) : moved;
        }
        listenerPose = pose;
        hasListenerPose = true;
    } else {
        hasListenerPose = false;
    }
    for (const auto& [id, loop] : loops) {
        VoiceMix mix;
        mix.volume = loop.volume;
        mix.pitch = loop.pitch;
        mix.brightness = loop.brightness;
        mix.pan = loop.pan;
        if (loop.isSpatial) {
            mix = Heard(loop.position, loop.velocity, mix);
        }
        backend->SetLoop(id, loop.clip, mix, loop.startOffset);
    }
    if (musicLeft && musicRight) {
        VoiceMix mix;
        mix.isMusic = true;
        // Mixer::Retarget turns pan -1 into gains 1 and 0, and pan 1 into the reverse, so neither
        // half leaks into the other's side.
        mix.pan = -1.0f;
        backend->SetLoop(musicLoop, musicLeft, mix, 0.0f);
        mix.pan = 1.0f;
        backend->SetLoop(musicLoop + 1, musicRight, mix, 0.0f);
    }
}

void AudioListener::SetPause(bool paused)
{
    EngineCore::Current().Part<AudioSystem>().SetPaused(paused);
}

bool AudioListener::IsPaused()
{
    return EngineCore::Current().Part<AudioSystem>().IsPaused();
}

} // namespace engine
