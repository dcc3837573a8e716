/*
 * Measures the generated effects, loops, engine notes and music as signals, to catch clips that
 * are silent, too loud, out of tune or broken at the loop point. The fixture registers and makes
 * the clips once per test, and Clip hands them out by name; the music test makes its pieces
 * directly and needs no engine. Clips hold one channel, so AsStereo doubles them for the measuring
 * functions, which take interleaved stereo. Sample counts and periods here assume 48000 samples a
 * second.
 */
#include "engine/audio/SignalMeasures.h"

#include "content/Scenes.h"
#include "content/sound/MusicClips.h"
#include "content/sound/SoundClips.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundMeasures.h"
#include "engine/vehicle/VehicleSound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// Writes each sample twice, left then right, so the result has twice as many floats but the same
// number of frames as the clip.
audiotest::Stereo AsStereo(const engine::AudioClip& clip)
{
    audiotest::Stereo stereo;
    for (float sample : clip.samples) {
        stereo.push_back(sample);
        stereo.push_back(sample);
    }
    return stereo;
}

// The loudest 100 ms of a clip, as RMS.
float LoudestTenth(const engine::AudioClip& clip)
{
    const audiotest::Stereo stereo = AsStereo(clip);
    const std::size_t frames = clip.samples.size();
    // 4800 samples are 100 ms at 48 kHz. A shorter clip shrinks the window to its own length and
    // is measured once, whole.
    const std::size_t window = std::min<std::size_t>(frames, 4800);
    float loudest = 0.0f;
    // Windows start 10 ms apart and overlap by nine tenths, so a short burst is not missed by
    // falling across two of them.
    for (std::size_t start = 0; start + window <= frames; start += 480) {
        loudest = std::max(loudest, audiotest::Rms(stereo, start, start + window));
    }
    return loudest;
}

// Registration has to come before MakeClips, which builds the clips the tests then look up.
class SoundContent : public ::testing::Test
{
protected:
    SoundContent()
    {
        content::RegisterSoundContent(engine);
        engine.audio.MakeClips();
    }
    engine::Engine engine;
    const engine::AudioClip& Clip(const char* name)
    {
        const auto clip = engine.audio.FindClip(name);
        if (!clip) {
            // Throwing fails the test with the clip's name, where dereferencing an empty result
            // would crash without saying which one was absent.
            throw std::runtime_error(std::string("no clip ") + name);
        }
        return *clip;
    }
};

TEST_F(SoundContent, EffectsAreShortAudibleWithinRangeAndEndQuietly)
{
    struct Case
    {
        const char* name;
        double minSeconds;
        double maxSeconds;
    };
    for (const Case& c :
         {Case{"nos", 0.3, 2.0}, Case{"click", 0.005, 0.2}, Case{"light", 0.05, 0.4}, Case{"go", 0.1, 1.0},
          Case{"won", 0.5, 2.5}, Case{"lost", 0.5, 2.5}, Case{"impact", 0.1, 1.0}, Case{"pop", 0.05, 0.3},
          Case{"whoosh", 0.3, 1.5}, Case{"focus", 0.01, 0.1}, Case{"back", 0.03, 0.3},
          Case{"purchase", 0.2, 1.0}, Case{"locked", 0.1, 0.5}}) {
        SCOPED_TRACE(c.name);
        const engine::AudioClip& clip = Clip(c.name);
        EXPECT_EQ(clip.name, c.name);
        EXPECT_GE(clip.Length(), c.minSeconds);
        EXPECT_LE(clip.Length(), c.maxSeconds);
        float peak = 0.0f;
        for (float sample : clip.samples) {
            ASSERT_TRUE(std::isfinite(sample));
            peak = std::max(peak, std::fabs(sample));
        }
        EXPECT_GT(peak, 0.1f) << "audible";
        EXPECT_LE(peak, 1.0f) << "within the sample range";
        // A last sample far from zero would drop to silence in one step, which is heard as a
        // click.
        EXPECT_LT(std::fabs(clip.samples.back()), 0.01f) << "ends without a click of its own";
    }
}

TEST_F(SoundContent, LoopsCloseOnThemselvesAndEnginesRepeatAtTheirFiringRate)
{
    for (const char* name :
         {"skid", "engine4", "engine6", "engine8", "engine4_off", "engine6_off", "engine8_off", "intake",
          "whine", "road", "road_r", "kerb", "offroad", "scrape", "wind_l", "wind_r"}) {
        SCOPED_TRACE(name);
        const std::vector<float>& s = Clip(name).samples;
        // The seam from the last sample back to the first is judged by the clip's own steepest
        // step, so a noisy loop may have a larger jump there than a smooth one.
        float largestStep = 0.0f;
        for (std::size_t i = 1; i < s.size(); ++i) {
            largestStep = std::max(largestStep, std::fabs(s[i] - s[i - 1]));
        }
        EXPECT_LE(std::fabs(s.front() - s.back()), largestStep)
            << "going round is no bigger a step than any other";
    }
    for (int kind = 0; kind < content::ENGINE_KIND_COUNT; ++kind) {
        const content::EngineClipRecipe& recipe =
            content::EngineRecipe(static_cast<content::EngineKind>(kind));
        SCOPED_TRACE(recipe.name);
        // The period is in samples: a firing rate of 100 Hz gives 480, searched for between 288
        // and 768. Those limits leave out half and double the period, where a repeating note could
        // also seem to match, and the 2 % tolerance then allows 9.6 samples either way.
        const double period = 48000.0 / recipe.firingHz;
        double correlation = 0.0;
        const double found =
            audiotest::RepeatPeriod(AsStereo(Clip(recipe.name)), 4800, 4096, static_cast<int>(period * 0.6),
                                    static_cast<int>(period * 1.6), &correlation);
        EXPECT_NEAR(found, period, 0.02 * period);
        EXPECT_GT(correlation, 0.7) << "a clear note";
        const double offFound =
            audiotest::RepeatPeriod(AsStereo(Clip(recipe.offName)), 4800, 4096,
                                    static_cast<int>(period * 0.6), static_cast<int>(period * 1.6));
        EXPECT_NEAR(offFound, period, 0.02 * period)
            << "off the throttle at the same rate, so they cross-fade";
    }
}

TEST_F(SoundContent, OnTheThrottleTheEngineIsBrighterThanOffIt)
{
    for (int kind = 0; kind < content::ENGINE_KIND_COUNT; ++kind) {
        const content::EngineClipRecipe& recipe =
            content::EngineRecipe(static_cast<content::EngineKind>(kind));
        SCOPED_TRACE(recipe.name);
        // The spectral centroid rises as more of the sound lies in high frequencies; on the
        // throttle it must be at least 30 % higher, not just different.
        const double on = engine::SoundMeasures::MedianCentroidHz(AsStereo(Clip(recipe.name)), 48000);
        const double off = engine::SoundMeasures::MedianCentroidHz(AsStereo(Clip(recipe.offName)), 48000);
        EXPECT_GT(on, 1.3 * off);
    }
}

TEST_F(SoundContent, TheStartBeepsAndTheStingsDuckTheMusicAndNothingElseDoes)
{
    for (const char* name : {"light", "go", "won", "lost"}) {
        EXPECT_TRUE(Clip(name).ducksMusic) << name;
    }
    for (const char* name : {"nos", "click", "impact", "pop", "whoosh", "focus", "purchase"}) {
        EXPECT_FALSE(Clip(name).ducksMusic) << name;
    }
}

TEST(MusicContent, EveryPieceLoopsWithoutASeamIsWideAndDiffersFromTheOthers)
{
    std::vector<content::MusicHalves> pieces;
    for (int index = 0; index < content::MUSIC_PIECE_COUNT; ++index) {
        // All pieces are made before any check, as each is compared with the ones before it.
        pieces.push_back(content::MakeMusic(index));
    }
    for (int index = 0; index < content::MUSIC_PIECE_COUNT; ++index) {
        const content::MusicHalves& piece = pieces[static_cast<std::size_t>(index)];
        SCOPED_TRACE(content::MusicPieceName(index));
        ASSERT_TRUE(piece.left && piece.right);
        EXPECT_EQ(piece.left->name, std::string(content::MusicPieceName(index)) + "_l");
        // Halves of unequal length would drift further apart on each round, and the interleaving
        // below reads both with one index.
        ASSERT_EQ(piece.left->samples.size(), piece.right->samples.size()) << "the halves go round together";
        EXPECT_GT(piece.left->Length(), 8.0);
        EXPECT_LT(piece.left->Length(), 30.0);
        audiotest::Stereo stereo;
        for (std::size_t n = 0; n < piece.left->samples.size(); ++n) {
            stereo.push_back(piece.left->samples[n]);
            stereo.push_back(piece.right->samples[n]);
        }
        EXPECT_LT(engine::SoundMeasures::SamplePeak(stereo), 0.95f);
        EXPECT_GT(audiotest::Rms(stereo, 0, stereo.size() / 2), 0.05f) << "it is music, not a murmur";
        // Two identical halves would correlate at 1.
        EXPECT_LT(engine::SoundMeasures::Correlation(stereo, 0, stereo.size() / 2), 0.95) << "not mono";
        // Each half loops by itself, so the seam is checked on both and not on the interleaved
        // signal.
        for (const auto& half : {piece.left, piece.right}) {
            const std::vector<float>& s = half->samples;
            float largestStep = 0.0f;
            for (std::size_t i = 1; i < s.size(); ++i) {
                largestStep = std::max(largestStep, std::fabs(s[i] - s[i - 1]));
            }
            EXPECT_LE(std::fabs(s.front() - s.back()), largestStep) << "going round is no bigger a step";
        }
        for (int other = 0; other < index; ++other) {
            EXPECT_NE(pieces[static_cast<std::size_t>(other)].left->samples, piece.left->samples);
        }
    }
    EXPECT_STREQ(content::RaceMusicFor(0), "race1");
    EXPECT_STRNE(content::RaceMusicFor(1), content::RaceMusicFor(2)) << "neighbouring tracks differ";
}

TEST_F(SoundContent, TheReleaseBeepsHigherThanALightAndNoEffectOutshoutsAnEngineAtFullThrottle)
{
    const auto pitchOf = [&](const char* name) {
        // The period is searched between 20 and 200 samples, which covers pitches from 2400 Hz
        // down to 240 Hz.
        return 48000.0 / audiotest::RepeatPeriod(AsStereo(Clip(name)), 480, 2048, 20, 200);
    };
    EXPECT_NEAR(pitchOf("go") / pitchOf("light"), 2.0, 0.05) << "an octave up";

    const engine::VehicleSound car;
    float quietestEngine = 1.0f;
    for (const char* name : {"engine4", "engine6", "engine8"}) {
        // The quietest engine sets the limit, at the volume a default VehicleSound plays it; an
        // effect that stays below it stays below the other engines too.
        quietestEngine = std::min(quietestEngine, LoudestTenth(Clip(name)) * car.engineVolume);
    }
    struct Case
    {
        const char* name;
        float volume; // as the game plays it at most
    };
    for (const Case& c :
         {Case{"nos", 1.0f}, Case{"light", 1.0f}, Case{"go", 1.0f}, Case{"won", 1.0f}, Case{"lost", 1.0f},
          Case{"click", 1.0f}, Case{"impact", car.impactVolume}, Case{"skid", car.skidVolume}}) {
        SCOPED_TRACE(c.name);
        EXPECT_LE(LoudestTenth(Clip(c.name)) * c.volume, quietestEngine);
    }
}

} // namespace
