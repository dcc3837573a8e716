#pragma once

#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Where sound goes: a device, or nowhere.
class AudioBackend
{
public:
    virtual ~AudioBackend() = default;
    virtual void Play(std::uint64_t sourceId, const std::shared_ptr<const AudioClip>& clip, float volume) = 0;
    virtual void Stop(std::uint64_t sourceId) = 0;
    virtual void SetPaused(bool paused) = 0;
};

// Headless runs and machines without a sound device: every sound is dropped.
class NullAudioBackend : public AudioBackend
{
public:
    void Play(std::uint64_t, const std::shared_ptr<const AudioClip>&, float) override {}
    void Stop(std::uint64_t) override {}
    void SetPaused(bool) override {}
};

// Clips by name, the global pause, and a record of what was played for tests.
class AudioSystem
{
public:
    struct Played
    {
        std::uint64_t sourceId;
        std::string clip;
        float volume;
    };

    AudioSystem() : backend(std::make_unique<NullAudioBackend>()) {}
    void SetBackend(std::unique_ptr<AudioBackend> newBackend);

    void RegisterClip(std::shared_ptr<const AudioClip> clip);
    std::shared_ptr<const AudioClip> FindClip(const std::string& name) const;

    void Play(std::uint64_t sourceId, const std::shared_ptr<const AudioClip>& clip, float volume);
    void Stop(std::uint64_t sourceId);
    void SetPaused(bool paused);
    bool IsPaused() const { return isPaused; }
    std::uint64_t NewSourceId() { return ++lastSourceId; }

    const std::vector<Played>& History() const { return history; }

private:
    std::unique_ptr<AudioBackend> backend;
    std::map<std::string, std::shared_ptr<const AudioClip>> clips;
    std::vector<Played> history;
    bool isPaused = false;
    std::uint64_t lastSourceId = 0;
};

// The global pause of all audio.
struct AudioListener
{
    static void SetPause(bool paused);
    static bool IsPaused();
};

} // namespace engine
