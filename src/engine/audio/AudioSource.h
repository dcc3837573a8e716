#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <memory>

namespace engine {

struct AudioSourceSettings
{
    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f; // 0 to 1

    bool operator==(const AudioSourceSettings&) const = default;
};

// Plays clips on behalf of its object. One-shots overlap; Stop ends all of them.
class AudioSource : public ComponentWith<AudioSource, AudioSourceSettings>
{
public:
    AudioSource() = default;
    AudioSource(const AudioSource& other) : ComponentWith(other) {}

    void PlayOneShot(const std::shared_ptr<const AudioClip>& oneShot, float volumeScale = 1.0f);
    void Play() { PlayOneShot(clip); }
    void Stop();

private:
    std::uint64_t SourceId();
    std::uint64_t sourceId = 0;
};

} // namespace engine
