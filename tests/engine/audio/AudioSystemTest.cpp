/*
 * Exercises the audio system through AudioSource, AudioListener and direct calls. A fake backend
 * turns each device call into a line of text in the fixture's journal, so a test can compare the
 * whole sequence: a call too many or out of order fails as surely as a missing one. One-shots are
 * also checked through the history, which works without a recording backend. Loops take a
 * different path from one-shots: they are only noted when set and go out at Commit.
 */
#include "engine/audio/AudioSystem.h"
#include "engine/EngineHarness.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundListener.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace enginetest {
namespace {

// Writes down what reaches the device.
class RecordingBackend : public engine::AudioBackend
{
public:
    explicit RecordingBackend(Journal& journal) : journal(journal) {}
    void Play(std::uint64_t, const std::shared_ptr<const engine::AudioClip>& clip,
              const engine::VoiceMix&) override
    {
        journal.push_back("play " + clip->name);
    }
    void Stop(std::uint64_t) override { journal.push_back("stop"); }
    void SetPaused(bool paused) override { journal.push_back(paused ? "pause" : "resume"); }
    void SetLoop(std::uint64_t id, const std::shared_ptr<const engine::AudioClip>& clip,
                 const engine::VoiceMix& mix, float) override
    {
        journal.push_back("loop " + std::to_string(id) + " " + clip->name);
        lastMix = mix;
    }
    void EndLoop(std::uint64_t id) override { journal.push_back("end " + std::to_string(id)); }

    engine::VoiceMix lastMix;

private:
    // Held by reference, so the journal has to outlive the backend, which the audio system owns
    // once it is installed.
    Journal& journal;
};

std::shared_ptr<const engine::AudioClip> Clip(const std::string& name)
{
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = name;
    // 4800 samples of silence are the 0.1 s that the one-shot test reads back from Length() at
    // 48000 samples a second.
    clip->samples.assign(4800, 0.0f);
    return clip;
}

using Audio = EngineTest;

TEST_F(Audio, OneShotsAreRecordedWithTheirSourceAndVolume)
{
    engine.audio.RegisterClip(Clip("coin"));
    engine::AudioSource& horn = Make("Car").AddComponent<engine::AudioSource>();
    engine::AudioSource& menu = Make("Menu").AddComponent<engine::AudioSource>();
    horn.volume = 0.5f;
    horn.PlayOneShot(engine.audio.FindClip("coin"), 0.5f);
    menu.PlayOneShot(engine.audio.FindClip("coin"));
    horn.PlayOneShot(engine.audio.FindClip("missing")); // an unknown clip plays nothing

    const auto& history = engine.audio.History();
    ASSERT_EQ(history.size(), 2u);
    EXPECT_EQ(history[0].clip, "coin");
    // The source's volume and the shot's own scale multiply: 0.5 * 0.5 = 0.25. The menu source
    // sets neither and is recorded at 1.
    EXPECT_FLOAT_EQ(history[0].volume, 0.25f);
    EXPECT_FLOAT_EQ(history[1].volume, 1.0f);
    EXPECT_NE(history[0].sourceId, history[1].sourceId);
    EXPECT_DOUBLE_EQ(engine.audio.FindClip("coin")->Length(), 0.1);
}

TEST_F(Audio, GlobalPauseReachesTheDeviceEvenOneChosenLater)
{
    engine::AudioListener::SetPause(true);
    EXPECT_TRUE(engine::AudioListener::IsPaused());
    // Installed after the pause, so "pause" as the first line shows that SetBackend passes the
    // current state on to a new backend.
    engine.audio.SetBackend(std::make_unique<RecordingBackend>(journal));
    engine::AudioSource& source = Make("Car").AddComponent<engine::AudioSource>();
    source.clip = Clip("engine");
    source.Play();
    source.Stop();
    engine::AudioListener::SetPause(false);
    EXPECT_THAT(journal, ElementsAre("pause", "play engine", "stop", "resume"));
}

TEST_F(Audio, TheHistoryKeepsTheLatestOneShotsOnly)
{
    const auto clip = Clip("click");
    for (int i = 0; i < 10000; ++i) {
        // The volume carries the loop index, so a last entry of 9999 proves that the oldest
        // entries are the ones dropped, while PlayCount goes on counting past the limit.
        engine.audio.Play(1, clip, static_cast<float>(i));
    }
    EXPECT_EQ(engine.audio.History().size(), engine::AudioSystem::HISTORY_LIMIT);
    EXPECT_EQ(engine.audio.History().back().volume, 9999.0f);
    EXPECT_EQ(engine.audio.PlayCount(), 10000u);
}

TEST_F(Audio, ComingBackFromTheBackgroundKeepsTheSoundSettingsPause)
{
    engine.audio.SetBackend(std::make_unique<RecordingBackend>(journal));
    engine::AudioListener::SetPause(true); // sound switched off
    engine.audio.SetSuspended(true);       // the window loses focus
    engine.audio.SetSuspended(false);      // and gets it back
    engine::AudioListener::SetPause(false);
    // One line per call: installing the backend gives the first "resume". The third "pause" is the
    // point of the test, as regaining focus must not resume while the sound setting still pauses.
    EXPECT_THAT(journal, ElementsAre("resume", "pause", "pause", "pause", "resume"));
}

TEST_F(Audio, LoopsReachTheBackendAtCommitPlacedForTheListener)
{
    // Ownership passes to the audio system on the next line; the raw pointer stays only to read
    // lastMix and is valid while this backend is installed.
    auto* backend = new RecordingBackend(journal);
    engine.audio.SetBackend(std::unique_ptr<engine::AudioBackend>(backend));
    // Drops the "resume" that installing the backend wrote.
    journal.clear();
    engine::GameObject& camera = Make("Camera");
    camera.AddComponent<engine::SoundListener>();
    camera.transform().localPosition = {0, 0, -10};

    engine::LoopSound loop;
    loop.clip = Clip("engine");
    loop.isSpatial = true;
    loop.position = {20, 0, -10}; // 20 m to the camera's right
    engine.audio.SetLoop(5, loop);
    EXPECT_TRUE(journal.empty()) << "nothing reaches the device before the frame's commit";
    engine.audio.Commit(FRAME);
    EXPECT_THAT(journal, ElementsAre("loop 5 engine"));
    // Full volume reaches 6 m and then falls with distance: 6 / 20 = 0.3.
    EXPECT_NEAR(backend->lastMix.volume, 0.3f, 1e-3f);
    EXPECT_GT(backend->lastMix.pan, 0.5f);

    camera.SetActive(false); // no listener: heard as if from where it plays
    // SetLoop is not called again, yet the loop reaches the device a second time: a commit places
    // a running loop anew.
    engine.audio.Commit(FRAME);
    EXPECT_FLOAT_EQ(backend->lastMix.volume, 1.0f);
    engine.audio.EndLoop(5);
    // Ending the same loop twice is allowed and must give a single "end 5".
    engine.audio.EndLoop(5);
    engine.audio.Commit(FRAME);
    EXPECT_THAT(journal, ElementsAre("loop 5 engine", "loop 5 engine", "end 5"));
}

} // namespace
} // namespace enginetest
