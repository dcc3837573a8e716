#pragma once

#include "engine/audio/AudioBackend.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace engine {

class Mixer;
struct MixCommand;

// The main thread's side of a mixer: turns the audio system's calls into mixer commands. It keeps
// every clip it has handed over alive, because the mixer reads clips by plain pointer; the set is
// the game's few clips, so it stays small.
class MixerBackend : public AudioBackend
{
public:
    explicit MixerBackend(Mixer& mixer) : mixer(mixer) {}

    void Play(std::uint64_t sourceId, const std::shared_ptr<const AudioClip>& clip,
              const VoiceMix& mix) override;
    void Stop(std::uint64_t sourceId) override;
    void SetPaused(bool paused) override;
    void SetLoop(std::uint64_t loopId, const std::shared_ptr<const AudioClip>& clip, const VoiceMix& mix,
                 float startOffset) override;
    void EndLoop(std::uint64_t loopId) override;
    void SetLevels(const MixLevels& levels) override;

    // Commands the mixer's queue had no room for.
    std::uint64_t DroppedCommands() const { return dropped; }

private:
    const AudioClip* Keep(const std::shared_ptr<const AudioClip>& clip);
    void Send(const MixCommand& command);

    Mixer& mixer;
    std::unordered_map<const AudioClip*, std::shared_ptr<const AudioClip>> kept;
    std::uint64_t dropped = 0;
};

} // namespace engine
