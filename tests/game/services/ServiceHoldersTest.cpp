/*
 * Tests the two holder components that are reached through a static instance, SFXManager and
 * SocialManager, inside a small two-scene engine. A recording backend takes the place of real
 * audio output, so a test sees which clip object PlaySound chose and how often. The fixture loads
 * scene 0, which creates the holders, and runs one frame before the test body uses an instance.
 * Switching between the scenes shows that the first holders stay and later copies are removed.
 */
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/GameObject.h"
#include "game/services/SFXManager.h"
#include "game/services/SocialManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Remembers which clip objects were played, so two clips of one name can be told apart.
class RecordingBackend : public engine::AudioBackend
{
public:
    // Keeps a reference, so the vector must outlive the backend; the fixture declares played
    // before the engine, which is therefore destroyed first.
    explicit RecordingBackend(std::vector<const engine::AudioClip*>& played) : played(played) {}
    void Play(std::uint64_t, const std::shared_ptr<const engine::AudioClip>& clip,
              const engine::VoiceMix&) override
    {
        // The address identifies the clip and owns nothing; a test that compares it holds the clip
        // itself.
        played.push_back(clip.get());
    }
    void Stop(std::uint64_t) override {}
    void SetPaused(bool) override {}

private:
    std::vector<const engine::AudioClip*>& played;
};

std::shared_ptr<engine::AudioClip> Clip(const std::string& name)
{
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = name;
    clip->samples.assign(480, 0.1f);
    return clip;
}

// A scene list whose scene 0 carries one holder of each kind, as the start-up scene does.
class ServiceHoldersTest : public ::testing::Test
{
protected:
    ServiceHoldersTest()
    {
        engine.log.SetEchoErrors(false);
        engine.audio.SetBackend(std::make_unique<RecordingBackend>(played));
        engine.scenes.Register("Holders", [](const std::shared_ptr<void>&) {
            engine::GameObject& sound = engine::GameObject::Create("SFXManager");
            sound.AddComponent<engine::AudioSource>();
            sound.AddComponent<SFXManager>();
            engine::GameObject::Create("SocialManager").AddComponent<SocialManager>();
        });
        engine.scenes.Register("Other", [](const std::shared_ptr<void>&) {});
        engine.scenes.LoadSceneNow(0);
        engine.Frame(1.0 / 60);
    }
    std::vector<const engine::AudioClip*> played;
    engine::Engine engine;
};

TEST_F(ServiceHoldersTest, PlaySoundFindsTheFirstClipWithExactlyThatName)
{
    const auto click = Clip("click");
    const auto nos = Clip("nos");
    const auto secondNos = Clip("nos");
    // List order decides between equal names, so nos must stand before secondNos.
    SFXManager::instance->listOfSounds = {click, nos, secondNos};
    struct Case
    {
        const char* name;
        const engine::AudioClip* expected;
        const char* why;
    };
    const Case cases[] = {
        {"nos", nos.get(), "the first of two clips named nos, not click"},
        {"click", click.get(), "the first in the list"},
        {"Nos", nullptr, "names are compared case-sensitively"},
        {"nos ", nullptr, "and exactly"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Cleared for each case, so that a miss is not hidden by the clip or log line of the case
        // before.
        played.clear();
        engine.log.Clear();
        SFXManager::instance->PlaySound(c.name);
        if (c.expected) {
            EXPECT_EQ(played, std::vector<const engine::AudioClip*>{c.expected});
        } else {
            EXPECT_TRUE(played.empty());
            EXPECT_TRUE(engine.log.Contains(std::string("Sound clip by the name ") + c.name +
                                            " not found in the list"));
        }
    }
}

TEST_F(ServiceHoldersTest, QuickRepeatsLayerInsteadOfReplacing)
{
    SFXManager::instance->listOfSounds = {Clip("nos")};
    SFXManager::instance->PlaySound("nos");
    // No frame runs between the two calls, so the second comes while the first has had no time to
    // end.
    SFXManager::instance->PlaySound("nos");
    EXPECT_EQ(played.size(), 2u);
    EXPECT_EQ(engine.audio.History().size(), 2u);
}

TEST_F(ServiceHoldersTest, ReloadingTheCarryingSceneKeepsOneOfEachAndTheFirstInstance)
{
    // Addresses from before the reloads, to tell the first holders from equal copies made later.
    SFXManager* firstSound = SFXManager::instance.Get();
    SocialManager* firstSocial = SocialManager::instance.Get();
    ASSERT_NE(firstSound, nullptr);
    ASSERT_NE(firstSocial, nullptr);
    // Each round runs scene 0's builder again and makes one more of each: without removal there
    // would be three after two rounds.
    for (int load = 0; load < 2; ++load) {
        engine.scenes.LoadScene(1);
        engine.Frame(1.0 / 60);
        engine.scenes.LoadScene(0);
        engine.Frame(1.0 / 60);
        engine.Frame(1.0 / 60);
    }
    EXPECT_EQ(engine.registry.Count<SFXManager>(true), 1);
    EXPECT_EQ(engine.registry.Count<SocialManager>(true), 1);
    EXPECT_EQ(SFXManager::instance.Get(), firstSound);
    EXPECT_EQ(SocialManager::instance.Get(), firstSocial);
    EXPECT_EQ(engine.registry.Count<engine::AudioSource>(true), 1) << "the duplicate's whole object went";
}

TEST_F(ServiceHoldersTest, LeaderboardIsAskedForEvenWithoutAnIdAndShareDoesNothing)
{
    SocialManager& social = *SocialManager::instance;
    social.gameTitle = "Gridlight";
    social.shareMessage = "Race me";
    social.sharePicture = "share.png";
    social.androidStoreLink = social.iosStoreLink = "store";
    const std::size_t linesBefore = engine.log.Lines().size();
    social.ShareLink();
    // All the share fields are filled in, so an unchanged log is not due to missing data.
    EXPECT_EQ(engine.log.Lines().size(), linesBefore);

    ASSERT_TRUE(social.leaderboardID.empty());
    social.ShowLeaderboard();
    // The cast is unchecked and holds only while Service() returns the desktop service.
    EXPECT_EQ(static_cast<DesktopSocialService&>(social.Service()).leaderboardRequests, 1);
    EXPECT_TRUE(engine.log.Contains("Social service: show the leaderboard"));
}

} // namespace
