/*
 * Mixes a pool of voices into interleaved stereo floats. Render first empties the command queue,
 * where Apply starts voices or sets new targets for them, then mixes block by block. In a block
 * each active voice glides towards its targets and adds itself to the effects or the music bus;
 * AddBuses joins the two with their volumes and ducking, Limit holds the sum under the ceiling,
 * and the pause fade comes last. Voices are freed while mixing, when a one-shot runs out or a
 * stopped sound has faded.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float LIMITER_RELEASE_SECONDS = 0.15f;
constexpr float LIMITER_HOLD_SECONDS = 0.01f;
constexpr float PAUSE_FADE_SECONDS = 0.005f; // short enough to feel instant, long enough not to click
constexpr float SILENT = 1e-5f;
constexpr float DUCK_ATTACK_SECONDS = 0.03f;
constexpr float DUCK_RELEASE_SECONDS = 0.45f;
constexpr float EAR_DELAY_GLIDE = 0.02f; // frames of delay changed per frame: no pitch wobble, no click

// Part of the remaining distance to cover in each frame so that about 63% is covered after the
// given time. 0.03 s at 48 kHz is 1440 frames, a share of about 0.0007.
float Share(float seconds, int sampleRate)
{
    return 1.0f - std::exp(-1.0f / (seconds * static_cast<float>(sampleRate)));
}

// The low-pass cutoff runs from 200 Hz (brightness 0) to 16 kHz (brightness 1), evenly in pitch.
float LowpassCoefficient(float brightness, int sampleRate)
{
    const float b = std::clamp(brightness, 0.0f, 1.0f);
    // A coefficient of 1 makes the filter follow its input exactly, so full brightness leaves the
    // clip unchanged.
    if (b >= 0.999f) {
        return 1.0f;
    }
    // 80 is 16000 / 200; brightness 0.5 lands at about 1789 Hz.
    const float cutoffHz = 200.0f * std::pow(80.0f, b);
    return 1.0f - std::exp(-2.0f * std::numbers::pi_v<float> * cutoffHz / static_cast<float>(sampleRate));
}

} // namespace

Mixer::Mixer(int sampleRate)
    : sampleRate(sampleRate),
      limiterRelease(std::exp(-1.0f / (LIMITER_RELEASE_SECONDS * static_cast<float>(sampleRate)))),
      limiterHold(static_cast<int>(LIMITER_HOLD_SECONDS * static_cast<float>(sampleRate))),
      pauseStep(1.0f / (PAUSE_FADE_SECONDS * static_cast<float>(sampleRate))),
      duckAttack(Share(DUCK_ATTACK_SECONDS, sampleRate)), duckRelease(Share(DUCK_RELEASE_SECONDS, sampleRate))
{
}

void Mixer::Render(float* outFrames, int frameCount)
{
    MixCommand command;
    while (commands.Pop(command)) {
        Apply(command);
    }
    for (int done = 0; done < frameCount;) {
        const int count = std::min(MAX_BLOCK, frameCount - done);
        MixBlock(outFrames + 2 * done, count);
        done += count;
    }
    int active = 0;
    for (const Voice& voice : voices) {
        active += voice.isActive ? 1 : 0;
    }
    activeVoices.store(active, std::memory_order_relaxed);
    framesRendered.fetch_add(static_cast<std::uint64_t>(frameCount), std::memory_order_release);
}

void Mixer::Apply(const MixCommand& command)
{
    switch (command.type) {
    case MixCommand::Type::PLAY:
        // What is started while nothing is heard would only come out late and stale.
        if (!isPaused) {
            Start(command, false);
        }
        break;
    case MixCommand::Type::STOP:
        for (Voice& voice : voices) {
            // The voice is not freed here: it fades to zero and MixVoice frees it, so the stop
            // does not click. Loops play on even under the same id.
            if (voice.isActive && !voice.isLoop && voice.id == command.id) {
                voice.isEnding = true;
                voice.targetLeft = voice.targetRight = 0.0f;
            }
        }
        break;
    case MixCommand::Type::LOOP:
        // One command both starts and updates a loop. If no voice was free, the next LOOP for this
        // id tries again. Unlike one-shots, loops also start during a pause, ready for its end.
        if (Voice* voice = FindLoop(command.id)) {
            Retarget(*voice, command.mix);
        } else {
            Start(command, true);
        }
        break;
    case MixCommand::Type::END_LOOP:
        if (Voice* voice = FindLoop(command.id)) {
            voice->isEnding = true;
            voice->targetLeft = voice->targetRight = 0.0f;
        }
        break;
    case MixCommand::Type::PAUSE:
        isPaused = command.isPaused;
        break;
    case MixCommand::Type::LEVELS:
        levels = command.levels;
        break;
    }
}

void Mixer::Retarget(Voice& voice, const VoiceMix& mix) const
{
    // Equal power across the stereo field: a sound panned across keeps its loudness.
    const float angle = (std::clamp(mix.pan, -1.0f, 1.0f) + 1.0f) * 0.25f * std::numbers::pi_v<float>;
    const float volume = std::clamp(mix.volume, 0.0f, 4.0f);
    // Pan 0 gives an angle of 45 degrees and about 0.707 of the volume on each side; pan -1 gives
    // 1 and 0.
    voice.targetLeft = volume * std::cos(angle);
    voice.targetRight = volume * std::sin(angle);
    voice.pitchTarget = std::clamp(mix.pitch, 0.05f, 8.0f);
    voice.lowpassTarget = LowpassCoefficient(mix.brightness, sampleRate);
    // Leaves room for the extra older frame that MixVoice reads to interpolate.
    const float mostDelay = static_cast<float>(EAR_HISTORY - 2);
    voice.earDelayTarget = std::clamp(mix.earDelay * static_cast<float>(sampleRate), -mostDelay, mostDelay);
}

void Mixer::Start(const MixCommand& command, bool isLoop)
{
    const AudioClip* clip = command.clip;
    if (!clip || clip->samples.size() < 2 || clip->sampleRate <= 0) {
        return;
    }
    Voice* voice = FreeVoice();
    if (!voice) {
        return;
    }
    *voice = Voice{};
    voice->isActive = true;
    voice->isLoop = isLoop;
    voice->isMusic = command.mix.isMusic;
    voice->ducksMusic = clip->ducksMusic;
    voice->id = command.id;
    voice->order = ++startCount;
    // A bare pointer: the clip's samples must stay alive and in place for as long as the voice
    // plays.
    voice->samples = clip->samples.data();
    voice->length = static_cast<std::uint32_t>(clip->samples.size());
    // A 44.1 kHz clip in a 48 kHz mixer advances 0.91875 samples per frame at pitch 1.
    voice->baseRate = static_cast<float>(clip->sampleRate) / static_cast<float>(sampleRate);
    Retarget(*voice, command.mix);
    voice->pitch = voice->pitchTarget;
    voice->lowpass = voice->lowpassTarget;
    voice->earDelay = voice->earDelayTarget;
    if (isLoop) {
        // A loop fades in from silence; a one-shot starts as its clip does.
        const float offset = std::clamp(command.startOffset, 0.0f, 1.0f);
        voice->position = std::floor(offset * static_cast<float>(voice->length - 1));
    } else {
        voice->gainLeft = voice->targetLeft;
        voice->gainRight = voice->targetRight;
    }
}

Mixer::Voice* Mixer::FindLoop(std::uint64_t id)
{
    for (Voice& voice : voices) {
        // A fading loop is passed over, so a loop set again under its id gets a voice of its own.
        if (voice.isActive && voice.isLoop && !voice.isEnding && voice.id == id) {
            return &voice;
        }
    }
    return nullptr;
}

Mixer::Voice* Mixer::FreeVoice()
{
    Voice* oldest = nullptr;
    for (Voice& voice : voices) {
        if (!voice.isActive) {
            return &voice;
        }
        // Loops are not taken over; with loops in all voices the result is null and Start drops
        // the sound.
        if (!voice.isLoop && (!oldest || voice.order < oldest->order)) {
            oldest = &voice;
        }
    }
    // Every voice busy: the oldest one-shot gives way, to a loop or to a newer one-shot.
    return oldest;
}

void Mixer::MixBlock(float* out, int frameCount)
{
    const int samples = 2 * frameCount;
    // Once the fade is over the voices stand still, so they resume where they stopped.
    if (isPaused && pauseGain <= 0.0f) {
        std::fill(out, out + samples, 0.0f);
        return;
    }
    std::fill(block.begin(), block.begin() + samples, 0.0f);
    std::fill(musicBlock.begin(), musicBlock.begin() + samples, 0.0f);
    bool isDucking = false;
    for (Voice& voice : voices) {
        if (!voice.isActive) {
            continue;
        }
        isDucking = isDucking || voice.ducksMusic;
        const bool isSilent = std::fabs(voice.gainLeft) < SILENT && std::fabs(voice.gainRight) < SILENT &&
                              std::fabs(voice.targetLeft) < SILENT && std::fabs(voice.targetRight) < SILENT;
        // SkipVoice wraps the position, so a silent one-shot goes through MixVoice instead, where
        // it can reach its end.
        if (isSilent && voice.isLoop) {
            SkipVoice(voice, frameCount);
        } else {
            MixVoice(voice, voice.isMusic ? musicBlock.data() : block.data(), frameCount);
        }
    }
    AddBuses(block.data(), frameCount, isDucking);
    Limit(block.data(), frameCount);
    // The fade comes after the limiter, so pausing does not disturb the envelope. min and max stop
    // exactly at the target, which the test for a finished pause above relies on.
    const float pauseTarget = isPaused ? 0.0f : 1.0f;
    for (int i = 0; i < frameCount; ++i) {
        if (pauseGain != pauseTarget) {
            pauseGain = pauseTarget > pauseGain ? std::min(pauseTarget, pauseGain + pauseStep)
                                                : std::max(pauseTarget, pauseGain - pauseStep);
        }
        out[2 * i] = block[2 * i] * pauseGain;
        out[2 * i + 1] = block[2 * i + 1] * pauseGain;
    }
}

void Mixer::MixVoice(Voice& voice, float* out, int frameCount) const
{
    // Blocks shorter than MIN_RAMP cover part of the way: half of MIN_RAMP goes half the distance.
    // This keeps a tiny block from making a gain jump.
    const float ramp = 1.0f / static_cast<float>(std::max(frameCount, MIN_RAMP));
    const float stepLeft = (voice.targetLeft - voice.gainLeft) * ramp;
    const float stepRight = (voice.targetRight - voice.gainRight) * ramp;
    const float stepPitch = (voice.pitchTarget - voice.pitch) * ramp;
    voice.lowpass += (voice.lowpassTarget - voice.lowpass) * std::min(1.0f, frameCount * ramp);

    const float* samples = voice.samples;
    const std::uint32_t length = voice.length;
    const double end = static_cast<double>(length);
    const float lowpass = voice.lowpass;
    float left = voice.gainLeft;
    float right = voice.gainRight;
    float pitch = voice.pitch;
    float state = voice.filterState;
    double position = voice.position;
    float earDelay = voice.earDelay;
    const float earTarget = voice.earDelayTarget;
    std::uint32_t at = voice.historyAt;
    float* history = voice.history.data();
    // The mask wraps an index correctly only if EAR_HISTORY is a power of two.
    constexpr std::uint32_t WRAP = EAR_HISTORY - 1;
    for (int i = 0; i < frameCount; ++i) {
        const auto index = static_cast<std::uint32_t>(position);
        const float fraction = static_cast<float>(position - static_cast<double>(index));
        const float a = samples[index];
        // Behind the last sample a loop blends into its first and a one-shot into silence.
        const float b = index + 1 < length ? samples[index + 1] : (voice.isLoop ? samples[0] : 0.0f);
        state += lowpass * (a + (b - a) * fraction - state);
        history[at & WRAP] = state;
        // A change of 30 frames takes 1500 frames to glide, about 31 ms at 48 kHz.
        earDelay += std::clamp(earTarget - earDelay, -EAR_DELAY_GLIDE, EAR_DELAY_GLIDE);
        const float lag = std::fabs(earDelay);
        const auto whole = static_cast<std::uint32_t>(lag);
        const float part = lag - static_cast<float>(whole);
        // A lag of 2.5 averages the frames 2 and 3 back.
        const float newer = history[(at - whole) & WRAP];
        const float late = newer + (history[(at - whole - 1) & WRAP] - newer) * part;
        ++at;
        // A positive delay holds back the left ear, a negative one the right; the other side gets
        // the undelayed sound.
        out[2 * i] += (earDelay > 0.0f ? late : state) * left;
        out[2 * i + 1] += (earDelay < 0.0f ? late : state) * right;
        left += stepLeft;
        right += stepRight;
        pitch += stepPitch;
        position += static_cast<double>(voice.baseRate * pitch);
        if (position >= end) {
            if (!voice.isLoop) {
                voice.isActive = false;
                return;
            }
            // Keeps the overshoot, so the loop stays in time: 1000.4 in a clip of 1000 samples
            // goes on at 0.4.
            position = std::fmod(position, end);
        }
    }
    voice.gainLeft = left;
    voice.gainRight = right;
    voice.pitch = pitch;
    // Flushed before it decays into denormal floats, which can slow the processor.
    voice.filterState = std::fabs(state) < 1e-12f ? 0.0f : state;
    voice.position = position;
    voice.earDelay = earDelay;
    voice.historyAt = at;
    if (voice.isEnding && std::fabs(left) < SILENT && std::fabs(right) < SILENT) {
        voice.isActive = false;
    }
}

void Mixer::SkipVoice(Voice& voice, int frameCount) const
{
    voice.pitch = voice.pitchTarget;
    voice.filterState = 0.0f;
    const double end = static_cast<double>(voice.length);
    // The position moves on unheard, so the loop comes back at the place it would have reached.
    voice.position =
        std::fmod(voice.position + static_cast<double>(voice.baseRate * voice.pitch) * frameCount, end);
    if (voice.isEnding) {
        voice.isActive = false;
    }
}

void Mixer::AddBuses(float* out, int frameCount, bool isDucking)
{
    float duck = isDucking ? DUCK_GAIN : 1.0f;
    if (levels.isMusicDucked) {
        duck = std::min(duck, HELD_DUCK_GAIN);
    }
    const float musicTarget = std::clamp(levels.music, 0.0f, 1.0f) * duck;
    const float effectsTarget = std::clamp(levels.effects, 0.0f, 1.0f);
    // Music drops with a time constant of 0.03 s and returns with one of 0.45 s.
    const float musicShare = musicTarget < musicGain ? duckAttack : duckRelease;
    float music = musicGain;
    float effects = effectsGain;
    for (int i = 0; i < frameCount; ++i) {
        music += (musicTarget - music) * musicShare;
        effects += (effectsTarget - effects) * duckAttack;
        out[2 * i] = effects * out[2 * i] + music * musicBlock[2 * i];
        out[2 * i + 1] = effects * out[2 * i + 1] + music * musicBlock[2 * i + 1];
    }
    musicGain = music;
    effectsGain = effects;
}

void Mixer::Limit(float* out, int frameCount)
{
    // The envelope jumps to every new peak at once, so no sample ever leaves the ceiling; it holds
    // briefly and lets go slowly, so the gain does not follow the waveform.
    for (int i = 0; i < frameCount; ++i) {
        const float peak = std::max(std::fabs(out[2 * i]), std::fabs(out[2 * i + 1]));
        if (peak >= envelope) {
            envelope = peak;
            holdLeft = limiterHold;
        } else if (holdLeft > 0) {
            --holdLeft;
        } else {
            // After the hold the envelope shrinks by a factor of e per 0.15 s, but not below the
            // present peak.
            envelope = std::max(peak, envelope * limiterRelease);
        }
        if (envelope > CEILING) {
            // The clamp only catches the last bit of rounding.
            const float gain = CEILING / envelope;
            // One gain for both channels keeps the stereo balance: a peak at twice CEILING halves
            // left and right alike.
            out[2 * i] = std::clamp(out[2 * i] * gain, -CEILING, CEILING);
            out[2 * i + 1] = std::clamp(out[2 * i + 1] * gain, -CEILING, CEILING);
        }
    }
}

} // namespace engine
