/*
 * Renders each game frame's length of sound with its own mixer and appends it to a WAV file as
 * 16-bit samples. The constructor writes a header with zero sizes and sets a backend on that
 * mixer; LateFrame commits the loops, renders and writes; the destructor writes the header again
 * with the final sizes.
 */
#include "engine/audio/AudioRecorder.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/MixerBackend.h"
#include "engine/core/EngineCore.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace engine {

namespace {

constexpr int CHANNELS = 2;
constexpr int BYTES_PER_SAMPLE = 2;

void Put32(std::ofstream& out, std::uint32_t value)
{
    // Lowest byte first on every platform, as WAV wants: 48000 (0x0000BB80) goes out as 80 BB 00
    // 00.
    const char bytes[4] = {static_cast<char>(value), static_cast<char>(value >> 8),
                           static_cast<char>(value >> 16), static_cast<char>(value >> 24)};
    out.write(bytes, 4);
}

void Put16(std::ofstream& out, std::uint16_t value)
{
    const char bytes[2] = {static_cast<char>(value), static_cast<char>(value >> 8)};
    out.write(bytes, 2);
}

} // namespace

AudioRecorder::AudioRecorder(AudioSystem& audio, const std::string& path)
    : audio(audio), mixer(std::make_unique<Mixer>(SAMPLE_RATE)),
      file(path, std::ios::binary | std::ios::trunc)
{
    if (!file) {
        Debug::LogError("Sound: cannot write the recording " + path);
        return;
    }
    WriteHeader();
    audio.SetBackend(std::make_unique<MixerBackend>(*mixer));
}

AudioRecorder::~AudioRecorder()
{
    if (!file.is_open()) {
        return;
    }
    // The backend was built on the mixer, so it has to go before the mixer does.
    audio.SetBackend(nullptr);
    WriteHeader(); // now with the sizes
    file.close();
}

void AudioRecorder::WriteHeader()
{
    const auto dataBytes = static_cast<std::uint32_t>(framesWritten * CHANNELS * BYTES_PER_SAMPLE);
    const std::streampos end = file.tellp();
    file.seekp(0);
    file.write("RIFF", 4);
    // The RIFF size leaves out the file's first 8 bytes: 44 header bytes less 8, plus the samples.
    Put32(file, 36 + dataBytes);
    file.write("WAVEfmt ", 8);
    Put32(file, 16);
    Put16(file, 1); // integer samples
    Put16(file, CHANNELS);
    Put32(file, SAMPLE_RATE);
    Put32(file, SAMPLE_RATE * CHANNELS * BYTES_PER_SAMPLE);
    Put16(file, CHANNELS * BYTES_PER_SAMPLE);
    Put16(file, 8 * BYTES_PER_SAMPLE);
    file.write("data", 4);
    Put32(file, dataBytes);
    // With nothing written yet, the position already stands right behind the header, where the
    // samples begin.
    if (framesWritten > 0) {
        file.seekp(end);
    }
}

void AudioRecorder::LateFrame()
{
    if (!file.is_open()) {
        return;
    }
    const double dt = EngineCore::Current().time.UnscaledDeltaTime();
    audio.Commit(dt);
    // The fraction of a frame carries over, so rounding does not add up: 484.8 owed frames write
    // 484, and the 0.8 joins the next frame's share.
    owedFrames += dt * SAMPLE_RATE;
    const int frames = static_cast<int>(owedFrames);
    owedFrames -= frames;
    if (frames <= 0) {
        return;
    }
    std::vector<float> mixed(static_cast<std::size_t>(CHANNELS * frames));
    const auto start = std::chrono::steady_clock::now();
    mixer->Render(mixed.data(), frames);
    mixingSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    for (float sample : mixed) {
        peak = std::max(peak, std::fabs(sample));
        const auto value = static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
        Put16(file, static_cast<std::uint16_t>(value));
    }
    framesWritten += static_cast<std::uint64_t>(frames);
}

} // namespace engine
