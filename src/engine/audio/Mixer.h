#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/audio/SpscQueue.h"

#include <array>
#include <atomic>
#include <cstdint>

namespace engine {

// What the main thread asks of the mixer. Plain data, so it crosses threads by copy.
struct MixCommand
{
    enum class Type : std::uint8_t
    {
        PLAY,     // a one-shot of source id
        STOP,     // every one-shot of source id
        LOOP,     // start or move loop id
        END_LOOP, // fade loop id out
        PAUSE,    // isPaused: silence everything, or go on
        LEVELS    // levels: the bus volumes and the music's duck
    };
    Type type = Type::PLAY;
    bool isPaused = false;
    MixLevels levels;
    std::uint64_t id = 0;
    const AudioClip* clip = nullptr; // the sender keeps it alive for as long as the mixer may read it
    VoiceMix mix;
    float startOffset = 0.0f; // LOOP: where a new loop starts, 0..1 of the clip
};

// Mixes mono clips into interleaved stereo float frames on the sound device's thread. The main thread
// only posts commands; Render takes them at the start of every buffer. Render never allocates and
// never waits on the main thread. Voices go to one of two buses, music and effects, each with the
// player's volume; the music steps back while a clip that ducks it plays, or while it is held down.
// A limiter at the end keeps every sample within CEILING, low enough that the wave between the samples
// stays under -1 dBFS as well.
class Mixer
{
public:
    static constexpr int VOICE_COUNT = 96;
    static constexpr int MAX_BLOCK = 1024;         // frames mixed at a time; longer buffers go in blocks
    static constexpr float CEILING = 0.82f;        // about -1.7 dBFS
    static constexpr float DUCK_GAIN = 0.4f;       // the music under a start beep or a sting
    static constexpr float HELD_DUCK_GAIN = 0.45f; // the music under a panel that stops the game
    static constexpr int MIN_RAMP = 256;           // frames over which a mix change glides, at least
    static constexpr int QUEUE_CAPACITY = 2048;
    static constexpr int EAR_HISTORY = 64; // frames a voice remembers for its far ear's delay

    explicit Mixer(int sampleRate = 48000);
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    int SampleRate() const { return sampleRate; }

    // Main thread. False when the queue is full and the command is dropped.
    bool Post(const MixCommand& command) { return commands.Push(command); }

    // Device thread: takes the waiting commands and fills frameCount stereo frames.
    void Render(float* outFrames, int frameCount);

    // Any thread.
    std::uint64_t FramesRendered() const { return framesRendered.load(std::memory_order_acquire); }
    int ActiveVoices() const { return activeVoices.load(std::memory_order_relaxed); }

private:
    struct Voice
    {
        bool isActive = false;
        bool isLoop = false;
        bool isEnding = false; // fading out; freed once silent
        bool isMusic = false;
        bool ducksMusic = false;
        std::uint64_t id = 0;
        std::uint64_t order = 0; // when it started, for taking the oldest one-shot when all are busy
        const float* samples = nullptr;
        std::uint32_t length = 0;
        double position = 0.0; // in clip samples
        float baseRate = 1.0f; // clip rate over device rate
        float pitch = 1.0f;
        float pitchTarget = 1.0f;
        float gainLeft = 0.0f;
        float gainRight = 0.0f;
        float targetLeft = 0.0f;
        float targetRight = 0.0f;
        float lowpass = 1.0f; // one-pole coefficient; 1 lets everything through
        float lowpassTarget = 1.0f;
        float filterState = 0.0f;
        float earDelay = 0.0f; // frames; > 0 the left ear is late, < 0 the right ear
        float earDelayTarget = 0.0f;
        std::uint32_t historyAt = 0;
        std::array<float, EAR_HISTORY> history{}; // the voice's last frames, for the late ear
    };

    void Apply(const MixCommand& command);
    void Start(const MixCommand& command, bool isLoop);
    void Retarget(Voice& voice, const VoiceMix& mix) const;
    Voice* FindLoop(std::uint64_t id);
    Voice* FreeVoice();
    void MixBlock(float* out, int frameCount);
    void MixVoice(Voice& voice, float* out, int frameCount) const;
    // Moves a voice on that nobody can hear, without mixing it.
    void SkipVoice(Voice& voice, int frameCount) const;
    void AddBuses(float* out, int frameCount, bool isDucking);
    void Limit(float* out, int frameCount);

    const int sampleRate;
    const float limiterRelease; // per-frame decay of the limiter's envelope
    const int limiterHold;      // frames the envelope holds a peak before it decays
    const float pauseStep;      // change of the pause fade per frame

    SpscQueue<MixCommand, QUEUE_CAPACITY> commands;
    std::array<Voice, VOICE_COUNT> voices{};
    std::array<float, 2 * MAX_BLOCK> block{};
    std::array<float, 2 * MAX_BLOCK> musicBlock{};
    MixLevels levels;
    float musicGain = 1.0f;   // as it glides: volume times duck
    float effectsGain = 1.0f; // as it glides
    const float duckAttack;   // per-frame share of the way to a lower music gain
    const float duckRelease;  // ... and back up
    std::uint64_t startCount = 0;
    bool isPaused = false;
    float pauseGain = 1.0f; // fades to 0 on pause, back to 1 on resume
    float envelope = 0.0f;
    int holdLeft = 0;
    std::atomic<std::uint64_t> framesRendered{0};
    std::atomic<int> activeVoices{0};
};

} // namespace engine
