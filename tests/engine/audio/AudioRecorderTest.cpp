/*
 * Records half a second of game frames holding one short tone, then reads the WAV file back and
 * checks its size, header and two samples.
 */
#include "engine/TempFolder.h"

#include "engine/Engine.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace {

TEST(AudioRecorder, WritesAFramesWorthOfMixedSoundPerFrameIntoAWavFile)
{
    enginetest::TempFolder folder;
    const std::string path = folder / "race.wav";
    {
        // The engine and its recorder end with this block, so the file is read only after they are
        // gone.
        engine::Engine engine;
        engine.AddSystem(std::make_unique<engine::AudioRecorder>(engine.audio, path));
        auto clip = std::make_shared<engine::AudioClip>();
        clip->name = "tone";
        // 0.1 s at a constant level, so the sample picked below need not be exact.
        clip->samples.assign(4800, 0.5f);
        engine::GameObject::Create("Source").AddComponent<engine::AudioSource>().PlayOneShot(clip);
        for (int i = 0; i < 30; ++i) {
            engine.Frame(1.0 / 60.0);
        }
    }
    const std::string bytes = enginetest::TempFolder::Read(path);
    // 48000 / 60 = 800 stereo frames of 4 bytes per game frame, 96044 bytes with the header.
    ASSERT_EQ(bytes.size(), 44u + 30u * 800u * 4u) << "half a second of 16-bit stereo after the header";
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
    std::uint32_t dataBytes = 0;
    std::memcpy(&dataBytes, bytes.data() + 40, 4);
    EXPECT_EQ(dataBytes, 30u * 800u * 4u);
    std::int16_t early = 0;
    std::int16_t late = 0;
    std::memcpy(&early, bytes.data() + 44 + 4 * 100, 2);
    // Frame 20000 is about 0.42 s in.
    std::memcpy(&late, bytes.data() + 44 + 4 * 20000, 2);
    EXPECT_NEAR(early, 0.5 * 0.7071 * 32767, 50) << "the one-shot, in the middle";
    EXPECT_EQ(late, 0) << "over after its 0.1 s";
}

} // namespace
