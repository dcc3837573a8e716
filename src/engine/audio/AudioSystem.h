#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundSpace.h"
#include "engine/core/Object.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

class GameObject;

// A looping sound that its owner refreshes every frame: an engine note, tyre squeal.
struct LoopSound
{
    std::shared_ptr<const AudioClip> clip; // fixed for the life of the loop
    float volume = 1.0f;                   // 0..1
    float pitch = 1.0f;                    // playback rate; 1 plays as recorded
    float brightness = 1.0f;               // 0 dull .. 1 as recorded
    float startOffset = 0.0f;              // 0..1 into the clip where it starts, so equal loops do not phase
    float pan = 0.0f;                      // -1 left .. 1 right, before any placing
    bool isSpatial = false;                // heard from the listener at position, else straight on
    glm::vec3 position{0.0f};              // world, m
    glm::vec3 velocity{0.0f};              // world, m/s
};

// Clips by name, one-shots and loops on their way to the backend, the listener, the global pause,
// and a short record of the latest one-shots for tests.
class AudioSystem
{
public:
    struct Played
    {
        std::uint64_t sourceId;
        std::string clip;
        float volume;
    };
    static constexpr std::size_t HISTORY_LIMIT = 256; // one-shots remembered; older ones are forgotten

    AudioSystem() : backend(std::make_unique<NullAudioBackend>()) {}
    // Takes the backend; none puts back the silent one. The pause carries over.
    void SetBackend(std::unique_ptr<AudioBackend> newBackend);
    // Whether anything hears the sound (a device or a recording): headless runs have nothing.
    bool IsHeard() const { return backend->IsHeard(); }

    void RegisterClip(std::shared_ptr<const AudioClip> clip);
    // Registers a clip by name whose samples are made only when sound is first heard (a backend that
    // hears is set) or MakeClips() asks: headless runs never pay for synthesis. FindClip hands out
    // the clip at once; its samples stay empty until then.
    using ClipMaker = std::function<std::shared_ptr<AudioClip>()>;
    void RegisterClip(const std::string& name, ClipMaker make);
    // Makes the samples of every clip registered with a maker that has not been made yet.
    void MakeClips();
    std::shared_ptr<const AudioClip> FindClip(const std::string& name) const;
    // Like a clip with a maker, but made only when MakeClip asks for it by name (music: only the
    // pieces that play are made).
    void RegisterClipOnDemand(const std::string& name, ClipMaker make);
    // Makes the samples of this clip now if they wait for it.
    void MakeClip(const std::string& name);

    // Music: a piece is two loops, its left and its right half, started together on the music bus.
    // Naming the piece that plays does nothing; another piece takes over from it at once; an unknown
    // name or "" ends the music. The clips are piece + "_l" and piece + "_r".
    void PlayMusic(const std::string& piece);
    const std::string& MusicPiece() const { return musicPiece; }
    // The player's volumes as shares of the full slider, 0..1; heard as their square, so the slider's
    // middle is a quarter of the power.
    void SetMusicVolume(float share);
    void SetEffectsVolume(float share);
    float MusicVolume() const { return musicVolume; }
    float EffectsVolume() const { return effectsVolume; }
    // The music steps back (under a panel that stops the game), or comes forward again.
    void SetMusicDucked(bool ducked);
    bool IsMusicDucked() const { return isMusicDucked; }

    // One-shots, straight on or heard from the listener at a place in the world.
    void Play(std::uint64_t sourceId, const std::shared_ptr<const AudioClip>& clip, float volume);
    void PlayAt(std::uint64_t sourceId, const std::shared_ptr<const AudioClip>& clip, float volume,
                const glm::vec3& position);
    // The same with a whole mix (its pitch, brightness) and the source's velocity, for the Doppler shift.
    void PlayAt(std::uint64_t sourceId, const std::shared_ptr<const AudioClip>& clip, const VoiceMix& mix,
                const glm::vec3& position, const glm::vec3& velocity);
    void Stop(std::uint64_t sourceId);

    // Starts or updates a loop; the backend hears of it at the next Commit.
    void SetLoop(std::uint64_t loopId, const LoopSound& loop);
    void EndLoop(std::uint64_t loopId);
    std::size_t LoopCount() const { return loops.size(); }

    // The global pause of all audio (the player's sound setting).
    void SetPaused(bool paused);
    bool IsPaused() const { return isPaused; }
    // Silence while the window or the app is in the background. It stacks on the global pause, so
    // coming back never switches on sound that the player turned off.
    void SetSuspended(bool suspended);
    bool IsSuspended() const { return isSuspended; }

    // The object whose transform is the listener's ears (the camera). The latest set wins; clearing
    // one that is no longer the listener does nothing.
    void SetListener(const GameObject* ears);
    void ClearListener(const GameObject* ears);
    // The listener as it stands; without one, every sound is heard as if from where it plays.
    bool HasListener() const { return listener.IsAlive(); }
    ListenerPose Listener() const;

    // Once a frame, after the scene's LateUpdate: places every loop for the listener and hands the
    // loops to the backend. dt is the frame's real duration, for the listener's speed.
    void Commit(double dt);

    std::uint64_t NewSourceId() { return ++lastSourceId; }

    const std::deque<Played>& History() const { return history; }
    std::uint64_t PlayCount() const { return playCount; }

private:
    void Record(std::uint64_t sourceId, const AudioClip& clip, float volume);
    void ApplyPause();
    void ApplyLevels();
    void MakeMusic();
    VoiceMix Heard(const glm::vec3& position, const glm::vec3& velocity, const VoiceMix& mix) const;

    std::unique_ptr<AudioBackend> backend;
    std::map<std::string, std::shared_ptr<const AudioClip>> clips;
    std::map<std::string, std::pair<std::shared_ptr<AudioClip>, ClipMaker>> unmade;   // by name
    std::map<std::string, std::pair<std::shared_ptr<AudioClip>, ClipMaker>> onDemand; // by name
    std::unordered_map<std::uint64_t, LoopSound> loops;
    std::deque<Played> history;
    std::uint64_t playCount = 0;
    bool isPaused = false;
    bool isSuspended = false;
    std::uint64_t lastSourceId = 0;
    std::string musicPiece;
    std::shared_ptr<const AudioClip> musicLeft;
    std::shared_ptr<const AudioClip> musicRight;
    std::uint64_t musicLoop = 0; // the left half; the right half is the next id
    float musicVolume = 1.0f;
    float effectsVolume = 1.0f;
    bool isMusicDucked = false;
    Weak<GameObject> listener;
    ListenerPose listenerPose;
    bool hasListenerPose = false;
};

// The global pause of all audio.
struct AudioListener
{
    static void SetPause(bool paused);
    static bool IsPaused();
};

} // namespace engine
