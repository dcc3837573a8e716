#include "engine/EngineHarness.h"
#include "engine/audio/AudioSource.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace enginetest {
namespace {

// Writes down what reaches the device.
class RecordingBackend : public engine::AudioBackend
{
public:
    explicit RecordingBackend(Journal& journal) : journal(journal) {}
    void Play(std::uint64_t, const std::shared_ptr<const engine::AudioClip>& clip, const engine::VoiceMix&) override
    {
        journal.push_back("play " + clip->name);
    }
    void Stop(std::uint64_t) override { journal.push_back("stop"); }
    void SetPaused(bool paused) override { journal.push_back(paused ? "pause" : "resume"); }

private:
    Journal& journal;
};

std::shared_ptr<const engine::AudioClip> Clip(const std::string& name)
{
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = name;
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
    EXPECT_FLOAT_EQ(history[0].volume, 0.25f);
    EXPECT_FLOAT_EQ(history[1].volume, 1.0f);
    EXPECT_NE(history[0].sourceId, history[1].sourceId);
    EXPECT_DOUBLE_EQ(engine.audio.FindClip("coin")->Length(), 0.1);
}

TEST_F(Audio, GlobalPauseReachesTheDeviceEvenOneChosenLater)
{
    engine::AudioListener::SetPause(true);
    EXPECT_TRUE(engine::AudioListener::IsPaused());
    engine.audio.SetBackend(std::make_unique<RecordingBackend>(journal));
    engine::AudioSource& source = Make("Car").AddComponent<engine::AudioSource>();
    source.clip = Clip("engine");
    source.Play();
    source.Stop();
    engine::AudioListener::SetPause(false);
    EXPECT_THAT(journal, ElementsAre("pause", "play engine", "stop", "resume"));
}

} // namespace
} // namespace enginetest
