/*
 * Tries the audio device with a driver that does not exist, with whichever one is chosen by
 * default, and with SDL's disk driver, whose output can be measured. Sounds come from Tone and go
 * to the engine's audio; the device takes the state over once a frame, so a change is heard only
 * after the next hand-over. Positions in the mix are counted in frames, 48000 to a second.
 */
#include "engine/audio/DiskAudio.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using audiotest::DiskAudio;

// The peak is 0.3, which makes an RMS of about 0.21 before any mixing. 200 Hz over 1 s is a whole
// number of cycles, so the clip loops without a jump.
std::shared_ptr<engine::AudioClip> Tone(const std::string& name, double frequencyHz, double seconds)
{
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = name;
    clip->samples.resize(static_cast<std::size_t>(seconds * 48000));
    for (std::size_t n = 0; n < clip->samples.size(); ++n) {
        clip->samples[n] =
            0.3f * static_cast<float>(std::sin(2.0 * std::numbers::pi * frequencyHz * n / 48000));
    }
    return clip;
}

class AudioDeviceTest : public ::testing::Test
{
protected:
    AudioDeviceTest() { engine.log.SetEchoErrors(false); }
    // Devices given this engine's audio are locals of the tests, so they are gone before it is.
    engine::Engine engine;
};

TEST_F(AudioDeviceTest, WithoutADeviceTheGameGoesOnSilentlyWithOneInformationLine)
{
    engine::AudioDeviceSettings settings;
    settings.driver = "no-such-driver";
    {
        engine::AudioDevice device(engine.audio, settings);
        EXPECT_FALSE(device.IsOpen());
        engine::AudioSource& source =
            engine::GameObject::Create("Source").AddComponent<engine::AudioSource>();
        source.PlayOneShot(Tone("beep", 440.0, 0.1));
        // The device was not added to the engine as a system, so its part of the frame is called
        // by hand.
        device.LateFrame();
        engine.Frame(1.0 / 60.0);
    }
    ASSERT_EQ(engine.log.Lines().size(), 1u);
    EXPECT_EQ(engine.log.Lines()[0].level, engine::LogLevel::INFO);
    // rfind with position 0 can match only at the very start, so this tests a prefix.
    EXPECT_EQ(engine.log.Lines()[0].text.rfind("Sound: no audio device (", 0), 0u)
        << engine.log.Lines()[0].text;
    EXPECT_EQ(engine.audio.History().size(), 1u) << "the game's own record goes on";
}

TEST_F(AudioDeviceTest, ChoosingTheDriverItselfOpensOneOrSaysSoWithoutNoiseFromTheLibraries)
{
    // Left set, this variable would pick the driver and there would be no choice to test.
    unsetenv("SDL_AUDIODRIVER");
    // Capturing has to begin before the device opens, as audio libraries may print to stderr while
    // drivers are tried.
    testing::internal::CaptureStderr();
    {
        engine::AudioDevice device(engine.audio);
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // One line is due either way, whether a device opened or not.
    EXPECT_EQ(engine.log.Lines().size(), 1u);
}

TEST_F(AudioDeviceTest, TheGlobalPauseSilencesTheDeviceAndItsEndBringsTheSoundBack)
{
    DiskAudio audio(engine);
    ASSERT_TRUE(audio.IsOpen());
    engine::LoopSound hum;
    hum.clip = Tone("hum", 200.0, 1.0);
    engine.audio.SetLoop(1, hum);
    audio.Seconds(0.3);
    const std::uint64_t playingUntil = audio.Played();
    engine::AudioListener::SetPause(true); // as the window does when it loses focus
    audio.Frame();
    // The pause reaches the mixer with this frame's hand-over; a busy machine may stall the game
    // between the call and the hand-over while the device plays on, so silence counts from there.
    const std::uint64_t pausedAt = audio.PlayedAfterLastFrame();
    audio.Seconds(0.4);
    const std::uint64_t resumedAt = audio.Played();
    engine::AudioListener::SetPause(false);
    audio.Frame();
    const std::uint64_t playingFrom = audio.PlayedAfterLastFrame();
    audio.Seconds(0.3);
    const audiotest::Stereo mix = audio.Finish();

    // The first 2400 frames, 0.05 s, are left out to allow for the start.
    EXPECT_GT(audiotest::Rms(mix, 2400, playingUntil), 0.1f) << "playing before the pause";
    EXPECT_EQ(audiotest::Peak(mix, pausedAt + 1600, resumedAt), 0.0f)
        << "silent within two device buffers of the hand-over";
    EXPECT_GT(audiotest::Rms(mix, playingFrom + 1600, playingFrom + 9600), 0.1f) << "playing again after it";
}

TEST_F(AudioDeviceTest, AddedToTheEngineItHandsTheFramesLoopsOverByItself)
{
    enginetest::TempFolder folder;
    // Set before the device is made, because SDL's disk driver looks up its file name when it
    // opens.
    setenv("SDL_DISKAUDIOFILE", (folder / "mix.raw").c_str(), 1);
    {
        // The engine lives in this block so that it and its device are gone, and the file
        // complete, before the mix is read.
        engine::Engine game;
        engine::AudioDeviceSettings settings;
        settings.driver = "disk";
        auto& device = game.AddSystem(std::make_unique<engine::AudioDevice>(game.audio, settings));
        ASSERT_TRUE(device.IsOpen());
        engine::LoopSound hum;
        hum.clip = Tone("hum", 200.0, 1.0);
        game.audio.SetLoop(1, hum);
        // Waits for what the device has played, 12000 frames or 0.25 s, and not for a fixed count
        // of game frames. The limit of 2000 rounds at 5 ms each makes a stuck device fail after
        // about 10 s.
        for (int frame = 0; device.FramesPlayed() < 12000; ++frame) {
            ASSERT_LT(frame, 2000) << "the device played " << device.FramesPlayed() << " frames in 10 s";
            game.Frame(1.0 / 60.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    const std::string bytes = enginetest::TempFolder::Read(folder / "mix.raw");
    audiotest::Stereo mix(bytes.size() / sizeof(float));
    std::memcpy(mix.data(), bytes.data(), mix.size() * sizeof(float));
    // 0.1 s to 0.2 s into the sound, well within the 12000 frames waited for.
    EXPECT_GT(audiotest::Rms(mix, 4800, 9600), 0.1f);
}

} // namespace
