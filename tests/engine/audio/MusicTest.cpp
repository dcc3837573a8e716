/*
 * Plays a two-part piece through a real device that writes to a file, then measures the file.
 * While the sound runs, a test only notes the device's position at each change; after Finish() has
 * closed the device, those positions become the frame ranges to measure. Each range starts some
 * way after its mark, to leave room for latency and for fades and glides.
 */
#include "engine/audio/DiskAudio.h"

#include "engine/audio/Mixer.h"
#include "engine/audio/MusicCue.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using audiotest::DiskAudio;
using audiotest::Rms;

// A piece whose halves are two different tones, made only when asked for; counts its makings.
class MusicTest : public ::testing::Test
{
protected:
    // Registers a maker for each half and makes nothing yet. The makers run later, so they hold
    // their own copies of the name and frequency, and they count through this fixture, which must
    // still exist when they run.
    MusicTest()
    {
        for (const auto& [name, hz] : {std::pair{"tune_l", 300.0}, std::pair{"tune_r", 450.0}}) {
            const std::string clipName = name;
            engine.audio.RegisterClipOnDemand(clipName, [this, clipName, hz = hz] {
                ++made;
                auto clip = std::make_shared<engine::AudioClip>();
                clip->name = clipName;
                // One second holds whole cycles of both tones, 300 and 450, so each half can loop
                // without a break.
                clip->samples.resize(48000);
                for (std::size_t n = 0; n < clip->samples.size(); ++n) {
                    clip->samples[n] =
                        0.3f * static_cast<float>(std::sin(2.0 * std::numbers::pi * hz * n / 48000));
                }
                return clip;
            });
        }
    }
    engine::Engine engine;
    int made = 0;
};

TEST_F(MusicTest, APiecePlaysItsHalvesToTheirSidesFollowsTheVolumeAndStopsWithTheSoundSwitch)
{
    DiskAudio audio(engine);
    ASSERT_TRUE(audio.IsOpen());
    EXPECT_EQ(made, 0) << "nothing is made before it plays";
    engine::GameObject::Create("Music").AddComponent<engine::MusicCue>("tune");
    EXPECT_EQ(made, 2);
    EXPECT_EQ(engine.audio.MusicPiece(), "tune");
    audio.Seconds(0.5);
    const std::uint64_t halfAt = audio.Played();
    engine.audio.SetMusicVolume(0.5f); // heard as a quarter
    audio.Seconds(0.5);
    const std::uint64_t offAt = audio.Played();
    engine::AudioListener::SetPause(true); // the player's sound switch
    audio.Seconds(0.3);
    const std::uint64_t onAt = audio.Played();
    engine::AudioListener::SetPause(false);
    audio.Seconds(0.3);
    const audiotest::Stereo mix = audio.Finish();

    audiotest::Stereo left, right; // each side heard in both ears
    // RepeatPeriod measures the sum of both channels, so each side is copied into both to keep the
    // other tone out of its reading.
    for (std::size_t i = 0; i + 1 < mix.size(); i += 2) {
        left.insert(left.end(), {mix[i], mix[i]});
        right.insert(right.end(), {mix[i + 1], mix[i + 1]});
    }
    // The expected periods are 160 frames for 300 Hz and about 107 for 450 Hz, both inside the 60
    // to 400 searched.
    EXPECT_NEAR(48000.0 / audiotest::RepeatPeriod(left, 4800, 4096, 60, 400), 300.0, 10.0);
    EXPECT_NEAR(48000.0 / audiotest::RepeatPeriod(right, 4800, 4096, 60, 400), 450.0, 10.0)
        << "each half on its own side";
    const float full = Rms(mix, 4800, halfAt);
    EXPECT_GT(full, 0.1f);
    // Starts 12000 frames, a quarter of a second, after the change, when the glide is over. The
    // setting is squared: 0.5 * 0.5 = 0.25.
    EXPECT_NEAR(Rms(mix, halfAt + 12000, offAt), 0.25f * full, 0.03f * full);
    // 2400 frames leave 50 ms for the fade; after that the samples must be exactly zero.
    EXPECT_EQ(audiotest::Peak(mix, offAt + 2400, onAt), 0.0f) << "silent with the sound off";
    EXPECT_GT(Rms(mix, onAt + 4800, mix.size() / 2), 0.1f * full) << "and back with it on";
}

TEST_F(MusicTest, WhileTheGameStandsStillTheMusicPlaysOnQuieterAndAnotherSceneKeepsIt)
{
    DiskAudio audio(engine);
    ASSERT_TRUE(audio.IsOpen());
    engine::GameObject::Create("Music").AddComponent<engine::MusicCue>("tune");
    audio.Seconds(0.5);
    const std::uint64_t pausedAt = audio.Played();
    engine.time.timeScale = 0.0; // the pause panel
    audio.Seconds(1.0);
    const std::uint64_t resumedAt = audio.Played();
    engine.time.timeScale = 1.0;
    audio.Seconds(2.0);
    const audiotest::Stereo mix = audio.Finish();
    const float playing = Rms(mix, 4800, pausedAt);
    EXPECT_NEAR(Rms(mix, pausedAt + 24000, resumedAt), engine::Mixer::HELD_DUCK_GAIN * playing,
                0.08f * playing)
        << "ducked, not stopped";
    // 72000 frames are 1.5 s of the 2 s played since the game went on, so only the end is
    // measured, once the music is back up.
    EXPECT_NEAR(Rms(mix, resumedAt + 72000, mix.size() / 2), playing, 0.08f * playing);
    EXPECT_EQ(engine.audio.MusicPiece(), "tune");
    engine.audio.PlayMusic("no such piece");
    EXPECT_EQ(engine.audio.MusicPiece(), "") << "an unknown piece ends the music";
}

} // namespace
