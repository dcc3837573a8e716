/*
 * Each call becomes a MixCommand with just the fields its type needs, and Send posts it to the
 * mixer's queue. Play and SetLoop take their clip through Keep first, so it is owned here before
 * the mixer can see the plain pointer. The callers get no result back; a command the queue refuses
 * shows only in the dropped count.
 */
#include "engine/audio/MixerBackend.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"

namespace engine {

// Nothing here erases an entry, so a clip lives at least as long as this backend. A clip handed
// over again leaves its entry as it is, and null passes through unstored.
const AudioClip* MixerBackend::Keep(const std::shared_ptr<const AudioClip>& clip)
{
    if (!clip) {
        return nullptr;
    }
    kept.try_emplace(clip.get(), clip);
    return clip.get();
}

// A refused command is lost, not retried. The first loss alone is logged, while dropped goes on
// counting.
void MixerBackend::Send(const MixCommand& command)
{
    if (mixer.Post(command)) {
        return;
    }
    // Only a device that stopped taking buffers lets the queue fill up.
    if (dropped++ == 0) {
        Debug::LogError("Sound: the mixer is not keeping up; sounds are dropped");
    }
}

void MixerBackend::Play(std::uint64_t sourceId, const std::shared_ptr<const AudioClip>& clip,
                        const VoiceMix& mix)
{
    MixCommand command;
    command.type = MixCommand::Type::PLAY;
    command.id = sourceId;
    command.clip = Keep(clip);
    command.mix = mix;
    Send(command);
}

void MixerBackend::Stop(std::uint64_t sourceId)
{
    MixCommand command;
    command.type = MixCommand::Type::STOP;
    command.id = sourceId;
    Send(command);
}

void MixerBackend::SetPaused(bool paused)
{
    MixCommand command;
    command.type = MixCommand::Type::PAUSE;
    command.isPaused = paused;
    Send(command);
}

void MixerBackend::SetLoop(std::uint64_t loopId, const std::shared_ptr<const AudioClip>& clip,
                           const VoiceMix& mix, float startOffset)
{
    MixCommand command;
    command.type = MixCommand::Type::LOOP;
    command.id = loopId;
    command.clip = Keep(clip);
    command.mix = mix;
    command.startOffset = startOffset;
    Send(command);
}

void MixerBackend::SetLevels(const MixLevels& levels)
{
    MixCommand command;
    command.type = MixCommand::Type::LEVELS;
    command.levels = levels;
    Send(command);
}

void MixerBackend::EndLoop(std::uint64_t loopId)
{
    MixCommand command;
    command.type = MixCommand::Type::END_LOOP;
    command.id = loopId;
    Send(command);
}

} // namespace engine
