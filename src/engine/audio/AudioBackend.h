#pragma once

#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <memory>

namespace engine {

// How one voice sounds in the mix, already placed for the listener.
struct VoiceMix
{
    float volume = 1.0f;     // linear gain, 0..1
    float pan = 0.0f;        // -1 full left .. 1 full right
    float pitch = 1.0f;      // playback rate; 1 plays as recorded
    float brightness = 1.0f; // 0 dull .. 1 as recorded (a low-pass that opens with it)
    bool isMusic = false;    // on the music bus (its own volume, ducked under stings), else effects
    float earDelay = 0.0f;   // s the left ear hears it after the right (negative: the right ear after)
};

// The player's volumes and the music's duck, for the whole mix.
struct MixLevels
{
    float music = 1.0f;         // gain of the music bus, 0..1
    float effects = 1.0f;       // gain of everything else, 0..1
    bool isMusicDucked = false; // held down under a panel that stops the game
};

// Where sound goes: a device, or nowhere. Called from the main thread only.
class AudioBackend
{
public:
    virtual ~AudioBackend() = default;
    // Plays the clip once, layered over whatever the source already plays.
    virtual void Play(std::uint64_t sourceId, const std::shared_ptr<const AudioClip>& clip,
                      const VoiceMix& mix) = 0;
    // Ends every one-shot of the source.
    virtual void Stop(std::uint64_t sourceId) = 0;
    // Silences all output (playing voices stand still) or lets it go on.
    virtual void SetPaused(bool paused) = 0;
    // A looping voice: the first call starts it startOffset (0..1) into the clip, later calls move its
    // mix; the device glides from one setting to the next.
    virtual void SetLoop(std::uint64_t /*loopId*/, const std::shared_ptr<const AudioClip>& /*clip*/,
                         const VoiceMix& /*mix*/, float /*startOffset*/)
    {
    }
    virtual void EndLoop(std::uint64_t /*loopId*/) {}
    virtual void SetLevels(const MixLevels& /*levels*/) {}
    // False for a backend that drops everything: sounds nobody hears need not be kept up to date.
    virtual bool IsHeard() const { return true; }
};

// Headless runs and machines without a sound device: every sound is dropped.
class NullAudioBackend : public AudioBackend
{
public:
    void Play(std::uint64_t, const std::shared_ptr<const AudioClip>&, const VoiceMix&) override {}
    void Stop(std::uint64_t) override {}
    void SetPaused(bool) override {}
    bool IsHeard() const override { return false; }
};

} // namespace engine
