#pragma once

#include "engine/core/EngineSystem.h"

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

namespace engine {

class AudioSystem;
class Mixer;

// Mixes the game's sound in step with its frames, with no device, into a 16-bit stereo WAV file at
// 48 kHz: the frame's duration of sound after every frame, so a run faster than real time can be
// listened to afterwards. The same mixer as the sound card's; it is the audio system's backend while
// it lives, and the file is complete once it is destroyed.
class AudioRecorder : public EngineSystem
{
public:
    static constexpr SystemSlot SLOT = SystemSlot::AUDIO;
    static constexpr int SAMPLE_RATE = 48000;

    AudioRecorder(AudioSystem& audio, const std::string& path);
    ~AudioRecorder() override;
    AudioRecorder(const AudioRecorder&) = delete;
    AudioRecorder& operator=(const AudioRecorder&) = delete;

    void LateFrame() override;

    bool IsWriting() const { return file.is_open(); }
    std::uint64_t FramesWritten() const { return framesWritten; }
    double MixingSeconds() const { return mixingSeconds; } // CPU time spent in the mixer
    float Peak() const { return peak; }                    // loudest sample so far, 0..1

private:
    void WriteHeader();

    AudioSystem& audio;
    std::unique_ptr<Mixer> mixer;
    std::ofstream file;
    double owedFrames = 0.0;
    std::uint64_t framesWritten = 0;
    double mixingSeconds = 0.0;
    float peak = 0.0f;
};

} // namespace engine
