#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/MixerBackend.h"
#include "engine/core/EngineCore.h"
#include "engine/core/Log.h"

#include "engine/platform/SdlLibrary.h"

#include <fmt/format.h>

#include <fstream>
#include <vector>

namespace engine {

namespace {

// Drivers that SDL opens only when named, and drivers built on ALSA, which prints its complaints to
// standard error when the machine has no sound card.
bool IsOnDemandOnly(const std::string& name)
{
    return name == "disk" || name == "dummy";
}

bool NeedsSoundCard(const std::string& name)
{
    return name == "alsa" || name == "sndio" || name == "jack";
}

bool HasSoundCard()
{
#if defined(__linux__) && !defined(__ANDROID__)
    std::ifstream cards("/proc/asound/cards");
    std::string line;
    while (std::getline(cards, line)) {
        const std::size_t first = line.find_first_not_of(' ');
        if (first != std::string::npos && line[first] >= '0' && line[first] <= '9') {
            return true;
        }
    }
    return false;
#else
    return true;
#endif
}

// Empty names mean "as SDL_AUDIODRIVER says".
std::vector<std::string> CandidateDrivers(const SdlLibrary& sdl, const std::string& requested)
{
    if (!requested.empty()) {
        return {requested};
    }
    if (const char* named = sdl.getenv("SDL_AUDIODRIVER"); named && *named) {
        return {""};
    }
    std::vector<std::string> names;
    const bool hasCard = HasSoundCard();
    for (int i = 0; i < sdl.GetNumAudioDrivers(); ++i) {
        const std::string name = sdl.GetAudioDriver(i);
        if (!IsOnDemandOnly(name) && (hasCard || !NeedsSoundCard(name))) {
            names.push_back(name);
        }
    }
    return names;
}

} // namespace

AudioDevice::AudioDevice(AudioSystem& audio, AudioDeviceSettings settings)
    : audio(audio), mixer(std::make_unique<Mixer>(SAMPLE_RATE))
{
    // Before the device opens: an open, still paused device already plays silence, so making clips
    // after opening would only delay the first sound.
    audio.MakeClips();
    std::string problem = "no audio driver to try";
    sdl = SdlLibrary::Load(problem);
    for (const std::string& driver :
         sdl ? CandidateDrivers(*sdl, settings.driver) : std::vector<std::string>()) {
        if (OpenWith(driver, settings.bufferFrames, problem)) {
            break;
        }
    }
    if (!IsOpen()) {
        Debug::Log("Sound: no audio device (" + problem + "); the game runs silently");
        return;
    }
    audio.SetBackend(std::make_unique<MixerBackend>(*mixer));
    sdl->PauseAudioDevice(device, 0);
    Debug::Log(fmt::format("Sound: {} audio at {} Hz, {}-frame buffers", driverName, SAMPLE_RATE,
                           settings.bufferFrames));
}

AudioDevice::~AudioDevice()
{
    if (!IsOpen()) {
        return;
    }
    audio.SetBackend(nullptr);
    sdl->CloseAudioDevice(device); // returns once the callback has finished its last buffer
    sdl->AudioQuit();
}

bool AudioDevice::OpenWith(const std::string& driver, int bufferFrames, std::string& outProblem)
{
    if (sdl->AudioInit(driver.empty() ? nullptr : driver.c_str()) != 0) {
        outProblem = sdl->GetError();
        return false;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = SAMPLE_RATE;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = static_cast<Uint16>(bufferFrames);
    wanted.callback = &AudioDevice::Fill;
    wanted.userdata = mixer.get();
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts to whatever the hardware takes, so the mixer's format is fixed.
    device = sdl->OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device == 0) {
        outProblem = sdl->GetError();
        sdl->AudioQuit();
        return false;
    }
    driverName = sdl->GetCurrentAudioDriver();
    return true;
}

void AudioDevice::Fill(void* mixer, std::uint8_t* stream, int length)
{
    const int frames = length / static_cast<int>(2 * sizeof(float));
    static_cast<Mixer*>(mixer)->Render(reinterpret_cast<float*>(stream), frames);
}

void AudioDevice::LateFrame()
{
    if (IsOpen()) {
        audio.Commit(EngineCore::Current().time.UnscaledDeltaTime());
    }
}

std::uint64_t AudioDevice::FramesPlayed() const
{
    return mixer->FramesRendered();
}

} // namespace engine
