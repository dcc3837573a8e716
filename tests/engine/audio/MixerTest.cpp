/*
 * Drives one mixer by hand: commands go in through the backend, wait in a queue, and take effect
 * when the test itself renders. No device or clock is involved, so time passes only by the number
 * of frames rendered and results repeat exactly. Many tests render a block and throw it away
 * first, to let a fade or glide finish before they measure. A centred voice reaches each side at
 * cos(45°), about 0.707 of its level, which is why that factor stands in so many expectations.
 */
#include "engine/audio/SignalMeasures.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/MixerBackend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace {

using audiotest::Stereo;
constexpr int RATE = 48000;

// With a constant signal an output sample shows the gain directly, so a level can be read at a
// single frame. The clip is returned non-const so that a test can still set its flags.
std::shared_ptr<engine::AudioClip> Constant(float value, int length)
{
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = "constant";
    clip->samples.assign(static_cast<std::size_t>(length), value);
    return clip;
}

// One second of a sine whose period is a whole number of samples, so it loops without a seam.
std::shared_ptr<engine::AudioClip> Sine(double frequencyHz, float amplitude = 0.5f)
{
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = "sine";
    clip->samples.resize(RATE);
    for (int n = 0; n < RATE; ++n) {
        clip->samples[n] =
            amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * frequencyHz * n / RATE));
    }
    return clip;
}

// Half a second of repeatable noise: equal seeds give equal samples, so two calls with one seed
// make interchangeable clips. Noise suits delay checks because, unlike a sine, it does not match
// itself again one period later.
std::shared_ptr<engine::AudioClip> Noise(std::uint32_t seed)
{
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = "noise";
    clip->samples.resize(RATE / 2);
    for (float& sample : clip->samples) {
        // The unsigned multiplication wraps modulo 2^32 by design. The upper 24 bits, 0 to 2^24 -
        // 1, divided by 2^23 and lowered by 1 give values from -1 to just under 1, and a float
        // holds 24 bits exactly.
        seed = seed * 1664525u + 1013904223u;
        sample = static_cast<float>(seed >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }
    return clip;
}

// The main thread's side and the device's side of one mixer, driven by hand.
class MixerTest : public ::testing::Test
{
protected:
    engine::Engine engine; // for the log
    engine::Mixer mixer{RATE};
    // Built from the mixer, so it must stay declared after it; it is then also destroyed first.
    engine::MixerBackend backend{mixer};

    Stereo Render(int frames)
    {
        Stereo out(2 * static_cast<std::size_t>(frames), 123.0f); // the mixer must overwrite it all
        mixer.Render(out.data(), frames);
        return out;
    }
    static engine::VoiceMix Mix(float volume, float pan = 0.0f, float pitch = 1.0f)
    {
        engine::VoiceMix mix;
        mix.volume = volume;
        mix.pan = pan;
        mix.pitch = pitch;
        return mix;
    }
};

TEST_F(MixerTest, OneShotsLayerAndStopEndsOnlyTheSourcesOwn)
{
    const auto clip = Constant(0.1f, RATE);
    backend.Play(1, clip, Mix(1.0f));
    backend.Play(1, clip, Mix(1.0f)); // a quick repeat layers over the first
    backend.Play(2, clip, Mix(1.0f, 1.0f));
    Stereo out = Render(512);
    // 0.1 * 0.707 is about 0.0707, so the left reads 0.1414 for two centred voices. The hard-right
    // voice adds its full 0.1 on the right only, giving 0.2414.
    const float centre = 0.1f * std::cos(std::numbers::pi_v<float> / 4.0f);
    EXPECT_NEAR(out[2 * 100], 2.0f * centre, 1e-4f) << "left: two of source 1, none of source 2 (hard right)";
    EXPECT_NEAR(out[2 * 100 + 1], 2.0f * centre + 0.1f, 1e-4f) << "right: both";

    backend.Stop(1);
    Render(4096); // the stopped voices fade out
    out = Render(512);
    EXPECT_NEAR(out[2 * 100], 0.0f, 1e-4f);
    EXPECT_NEAR(out[2 * 100 + 1], 0.1f, 1e-4f) << "source 2 plays on";
    EXPECT_EQ(mixer.ActiveVoices(), 1);
}

TEST_F(MixerTest, AOneShotEndsWithItsClipAndALoopGoesRoundWithoutASeam)
{
    backend.Play(1, Constant(0.2f, 1000), Mix(1.0f));
    backend.SetLoop(7, Sine(100.0), Mix(1.0f), 0.0f);
    Stereo out = Render(RATE);
    EXPECT_EQ(mixer.ActiveVoices(), 1) << "the one-shot is over, the loop runs";
    // The sine's largest step is 2π·100/48000·0.5·gain; a seam at the loop's end would be far larger.
    float largestStep = 0.0f;
    // Starts at frame 2000, well past the one-shot's end at frame 1000, whose own drop would count
    // as a step. The sine's steps stay near 0.0046, so the limit of 0.006 leaves little room.
    for (std::size_t i = 2 * 2000; i + 2 < out.size(); i += 2) {
        largestStep = std::max(largestStep, std::fabs(out[i + 2] - out[i]));
    }
    EXPECT_LT(largestStep, 0.006f);
}

TEST_F(MixerTest, ASourceToOneSideReachesTheFarEarLateAndMovesThereByAGlide)
{
    struct Case
    {
        float fromDelay; // s, as the loop starts
        float earDelay;  // s, where it is set to go
        int leftLag;     // frames the left channel runs behind the right
        const char* why;
    };
    const Case cases[] = {
        {0.0005f, 0.0005f, 24, "on the right: the left ear hears it 24 frames later"},
        {-0.0005f, -0.0005f, -24, "on the left: the right ear hears it later"},
        {0.0f, 0.0f, 0, "straight ahead: both ears at once"},
        {0.0f, 0.0005f, 24, "a car moving to the right: the delay glides there"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A new mixer for each case keeps the delay and voices of the last one out.
        engine::Mixer side{RATE};
        engine::MixerBackend sideBackend{side};
        engine::VoiceMix mix = Mix(0.5f);
        mix.earDelay = c.fromDelay;
        sideBackend.SetLoop(1, Noise(7), mix, 0.0f);
        Stereo first(2 * 2048);
        side.Render(first.data(), 2048);
        mix.earDelay = c.earDelay;
        sideBackend.SetLoop(1, Noise(7), mix, 0.0f);
        Stereo out(2 * 4096);
        side.Render(out.data(), 4096);
        float largestMiss = 0.0f;
        float largestStraightMiss = 0.0f;
        // The first 2048 frames are left out so that the glide to the new delay is over.
        for (int i = 2048; i < 4096; ++i) {
            const int late = c.leftLag >= 0 ? 2 * i : 2 * i + 1;
            // Picks the same moment of the sound in the other ear. With a lag of 24 the late left
            // sample 2 * i is held against the right one at frame i - 24; with -24 the late right
            // sample is held against the left at i - 24. Since i starts at 2048, the index cannot
            // go below zero.
            const int early = c.leftLag >= 0 ? 2 * (i - c.leftLag) + 1 : 2 * (i + c.leftLag);
            largestMiss = std::max(largestMiss, std::fabs(out[late] - out[early]));
            largestStraightMiss = std::max(largestStraightMiss, std::fabs(out[2 * i] - out[2 * i + 1]));
        }
        EXPECT_LT(largestMiss, 1e-4f) << "one ear plays the other's sound, that much later";
        // Silence would pass the check above with a miss of 0, so this one demands real sound that
        // differs between the ears. With no lag both ears are equal and there is nothing to
        // demand.
        if (c.leftLag != 0) {
            EXPECT_GT(largestStraightMiss, 0.05f) << "the ears hear different moments";
        }
    }
}

TEST_F(MixerTest, ALoopFollowsItsPitchAndGlidesToANewVolume)
{
    backend.SetLoop(7, Sine(100.0), Mix(0.2f), 0.0f);
    Render(4096);
    backend.SetLoop(7, Sine(100.0), Mix(1.0f, 0.0f, 1.5f), 0.0f);
    // Taken straight after the change, without a settling block, because the glide itself is what
    // is measured.
    const Stereo glide = Render(512);
    Render(4096);
    const Stereo settled = Render(4096);

    // 150 Hz at 48 kHz repeats every 320 frames.
    double correlation = 0.0;
    // The lags tried, 200 to 600, hold one period of 320 but not two, so a multiple cannot be
    // picked by mistake.
    EXPECT_NEAR(audiotest::RepeatPeriod(settled, 0, 4096, 200, 600, &correlation), 320.0, 1.0);
    EXPECT_GT(correlation, 0.99);
    EXPECT_NEAR(audiotest::Peak(settled), 0.5f * std::cos(std::numbers::pi_v<float> / 4.0f), 0.01f);
    float largestStep = 0.0f;
    for (std::size_t i = 0; i + 2 < glide.size(); i += 2) {
        largestStep = std::max(largestStep, std::fabs(glide[i + 2] - glide[i]));
    }
    // At full volume the 150 Hz sine moves by at most about 0.007 a frame, while a jump from 0.2
    // to 1.0 could add up to 0.28 at its crest.
    EXPECT_LT(largestStep, 0.01f) << "a louder setting comes in as a glide, not a jump";
}

TEST_F(MixerTest, TheLimiterHoldsAnyPileOfSoundUnderTheCeilingAndLeavesAQuietMixAlone)
{
    backend.SetLoop(1, Sine(100.0, 0.2f), Mix(1.0f), 0.0f);
    Stereo quiet = Render(8192);
    EXPECT_NEAR(audiotest::Peak(quiet, 4096), 0.2f * std::cos(std::numbers::pi_v<float> / 4.0f), 1e-3f);

    for (std::uint64_t id = 2; id < 40; ++id) {
        // The remainder of the id, less one, spreads the loops over hard left, centre and hard
        // right, so both channels are overloaded.
        backend.SetLoop(id, Noise(static_cast<std::uint32_t>(id)), Mix(1.0f, (id % 3) - 1.0f), 0.0f);
    }
    for (int i = 0; i < 8; ++i) {
        // Eight of these sounding at once would alone add up to about 5.7 in each channel.
        backend.Play(100 + i, Constant(1.0f, 2000), Mix(1.0f));
    }
    const Stereo loud = Render(RATE);
    EXPECT_LE(audiotest::Peak(loud), engine::Mixer::CEILING);
    EXPECT_GT(audiotest::Rms(loud, 0, RATE), 0.1f) << "loud stays loud, only held under the ceiling";
}

TEST_F(MixerTest, PauseFadesToSilenceAndResumeGoesOnWithoutWhatWasStartedMeanwhile)
{
    backend.SetLoop(1, Sine(100.0), Mix(1.0f), 0.0f);
    Render(4096);
    backend.SetPaused(true);
    const Stereo fading = Render(512);
    EXPECT_GT(audiotest::Peak(fading, 0, 10), 0.05f) << "the fade starts where the sound was";
    EXPECT_EQ(audiotest::Peak(fading, 400), 0.0f) << "silent within 5 ms";
    backend.Play(2, Constant(0.3f, RATE), Mix(1.0f)); // heard by nobody, so never played
    EXPECT_EQ(audiotest::Peak(Render(4096)), 0.0f);

    backend.SetPaused(false);
    const Stereo resumed = Render(4096);
    EXPECT_NEAR(audiotest::Peak(resumed, 1024), 0.5f * std::cos(std::numbers::pi_v<float> / 4.0f), 0.01f);
    // The clip started during the pause lasts a whole second, so it would still be counted here
    // had it been kept.
    EXPECT_EQ(mixer.ActiveVoices(), 1);
}

TEST_F(MixerTest, MusicFollowsItsOwnVolumeAndStepsBackUnderADuckingClipOrAHeldDuck)
{
    // With the music hard left and the effect hard right, each output channel shows one bus alone,
    // and no centre factor applies: a 0.4 sine at full gain peaks at 0.4.
    engine::VoiceMix music = Mix(1.0f, -1.0f); // the music's left half, hard left
    music.isMusic = true;
    backend.SetLoop(1, Sine(100.0, 0.4f), music, 0.0f);
    backend.SetLoop(2, Sine(100.0, 0.4f), Mix(1.0f, 1.0f), 0.0f); // an effect, hard right
    Render(4096);
    // Sets the levels, lets the glide run out and returns the peak of the left (music) and right
    // (effects) channels. The 4800 frames measured hold ten periods of the 100 Hz sine, so its
    // crest is always among them.
    const auto levels = [&](float musicGain, float effectsGain, bool isHeld) {
        engine::MixLevels mix;
        mix.music = musicGain;
        mix.effects = effectsGain;
        mix.isMusicDucked = isHeld;
        backend.SetLevels(mix);
        Render(RATE / 2); // the glide between levels is over well within half a second
        const Stereo out = Render(4800);
        std::vector<float> left, right;
        for (std::size_t i = 0; i < out.size(); i += 2) {
            left.push_back(std::fabs(out[i]));
            right.push_back(std::fabs(out[i + 1]));
        }
        return std::pair{*std::max_element(left.begin(), left.end()),
                         *std::max_element(right.begin(), right.end())};
    };
    const auto [fullMusic, fullEffect] = levels(1.0f, 1.0f, false);
    EXPECT_NEAR(fullMusic, 0.4f, 0.01f);
    const auto [halfMusic, sameEffect] = levels(0.5f, 1.0f, false);
    EXPECT_NEAR(halfMusic, 0.2f, 0.01f) << "the music bus takes its volume";
    EXPECT_NEAR(sameEffect, fullEffect, 0.01f) << "and leaves the effects alone";
    const auto [heldMusic, heldEffect] = levels(1.0f, 0.25f, true);
    EXPECT_NEAR(heldMusic, 0.4f * engine::Mixer::HELD_DUCK_GAIN, 0.01f) << "held down under a panel";
    EXPECT_NEAR(heldEffect, 0.25f * fullEffect, 0.01f);
    // The result is not needed; the call puts full levels back and releases the held duck, so that
    // the next drop comes from the sting alone.
    levels(1.0f, 1.0f, false);

    // The sting is silent on purpose: it adds nothing to the output, so the left channel shows
    // only what the duck does to the music. It lasts 48000 frames, which covers the 7200 waited
    // and the 4800 measured.
    auto sting = Constant(0.0f, RATE);
    sting->ducksMusic = true;
    backend.Play(3, sting, Mix(1.0f));
    Render(7200); // 150 ms: the duck is down by then
    const Stereo ducked = Render(4800);
    float duckedPeak = 0.0f;
    for (std::size_t i = 0; i < ducked.size(); i += 2) {
        duckedPeak = std::max(duckedPeak, std::fabs(ducked[i]));
    }
    EXPECT_NEAR(duckedPeak, 0.4f * engine::Mixer::DUCK_GAIN, 0.02f) << "under a sting";
    Render(RATE * 2); // the sting ends, and the music comes back
    const auto [backMusic, backEffect] = levels(1.0f, 1.0f, false);
    EXPECT_NEAR(backMusic, 0.4f, 0.01f);
}

TEST_F(MixerTest, AFullQueueDropsCommandsWithOneErrorLineInsteadOfWaiting)
{
    engine.log.SetEchoErrors(false);
    const auto clip = Constant(0.1f, RATE);
    // Nothing renders inside this loop, so nothing empties the queue: QUEUE_CAPACITY commands fit
    // and exactly the last ten are dropped, with one error line for all ten.
    for (int i = 0; i < engine::Mixer::QUEUE_CAPACITY + 10; ++i) {
        backend.Play(1, clip, Mix(0.01f));
    }
    EXPECT_EQ(backend.DroppedCommands(), 10u);
    EXPECT_EQ(engine.log.ErrorCount("the mixer is not keeping up"), 1);
    Render(512);
    EXPECT_EQ(mixer.ActiveVoices(), engine::Mixer::VOICE_COUNT) << "every voice busy, the newest ones kept";
}

} // namespace
