#pragma once

#include "engine/core/EngineSystem.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class AudioSystem;
class Mixer;
struct SdlLibrary;

struct AudioDeviceSettings
{
    // An SDL audio driver by name ("disk" for tests). Empty: the one SDL_AUDIODRIVER names, else the
    // first of SDL's drivers that opens, leaving out those that only complain on a machine without a
    // sound card.
    std::string driver;
    int bufferFrames = 512; // frames per device buffer: about 11 ms at 48 kHz
};

// The sound card: an SDL audio device at 48 kHz stereo float, filled by our own mixer on SDL's audio
// thread. While it is open it is the audio system's backend; every frame, after LateUpdate, it hands
// the frame's loops over. When no device opens, one information line says so and the game runs on
// silently. Made by a program that runs with a window; headless runs make none.
class AudioDevice : public EngineSystem
{
public:
    static constexpr SystemSlot SLOT = SystemSlot::AUDIO;
    static constexpr int SAMPLE_RATE = 48000;

    explicit AudioDevice(AudioSystem& audio, AudioDeviceSettings settings = {});
    ~AudioDevice() override;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    void LateFrame() override;

    bool IsOpen() const { return device != 0; }
    const std::string& DriverName() const { return driverName; }
    // Frames the device has taken so far, whether anything was heard or not.
    std::uint64_t FramesPlayed() const;

private:
    static void Fill(void* mixer, std::uint8_t* stream, int length);
    bool OpenWith(const std::string& driver, int bufferFrames, std::string& outProblem);

    AudioSystem& audio;
    std::unique_ptr<Mixer> mixer;
    const SdlLibrary* sdl = nullptr; // null when SDL cannot be loaded: no device then
    std::uint32_t device = 0;
    std::string driverName;
};

} // namespace engine
