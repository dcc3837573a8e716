/*
 * Checks race sounds at two levels: which clips the game asks for, read from the engine's play
 * history, and what is really heard, read from the mix that DiskAudio records. The mix tests note
 * a position in the recording at the moment of an action and then measure loudness before and
 * after it. Finish comes last, as it hands over the recorded mix.
 */
#include "game/race_ui/RaceUiFixture.h"

#include "engine/audio/DiskAudio.h"

#include "engine/ui/UiSystem.h"
#include "game/services/SFXManager.h"

#include <string>
#include <vector>

namespace {

using audiotest::DiskAudio;

class RaceSound : public RaceUiFixture
{
protected:
    // Names of the clips played after the play counter stood at count, oldest first. The history
    // ends with the latest play, so entry i is play number total - size + i. With 10 plays and 4
    // entries kept, these are plays 6 to 9, and a count of 8 returns the last two.
    std::vector<std::string> PlayedSince(std::uint64_t count) const
    {
        std::vector<std::string> names;
        const auto& history = engine.audio.History();
        const std::uint64_t total = engine.audio.PlayCount();
        for (std::size_t i = 0; i < history.size(); ++i) {
            if (total - history.size() + i >= count) {
                names.push_back(history[i].clip);
            }
        }
        return names;
    }
};

TEST_F(RaceSound, ANitroPressIsInTheMixWithinTwoFrames)
{
    DiskAudio audio(engine);
    ASSERT_TRUE(audio.IsOpen());
    ASSERT_NO_FATAL_FAILURE(StartRace());
    audio.Seconds(0.3);
    hud->nosValue = 0.5f;
    ASSERT_TRUE(engine::UiSystem::Tap("RaceUI/IngamePanel/Button_NOS"));
    const std::uint64_t pressedAt = audio.Played(); // the sound of the frame that takes the press starts here
    audio.Frame();
    const std::uint64_t handedOver = audio.PlayedAfterLastFrame();
    ASSERT_TRUE(hud->isNOSOn);
    // Leaves enough sound for the burst check: 0.2 s is 9600 sample frames, and an onset at most
    // 1600 late plus the 4800 measured stays inside it.
    audio.Seconds(0.2);
    const audiotest::Stereo mix = audio.Finish();

    EXPECT_EQ(audiotest::Peak(mix, 0, pressedAt), 0.0f) << "nothing sounds before the press";
    const std::size_t onset = audiotest::FirstLoudFrame(mix, pressedAt, 0.01f);
    // At 48000 samples a second one frame at 60 fps is 800, so two are 1600.
    EXPECT_LE(onset, handedOver + 1600u) << "within two frames at 60 fps of the frame that took the press";
    EXPECT_GT(audiotest::Rms(mix, onset, onset + 4800), 0.02f) << "and it goes on as a burst";
}

// Needs no race: the Home scene already holds GAME and the sound player.
TEST_F(RaceSound, WithSoundSwitchedOffNothingIsHeardAndSwitchingItOnBringsSoundBack)
{
    DiskAudio audio(engine);
    ASSERT_TRUE(audio.IsOpen());
    GAME::instance->UpdateSound(false); // as the bottom bar's sound button does
    SFXManager::instance->PlaySound("nos");
    SFXManager::instance->PlaySound("light");
    audio.Seconds(0.4);
    const std::uint64_t switchedOnAt = audio.Played();
    GAME::instance->UpdateSound(true);
    SFXManager::instance->PlaySound("nos");
    audio.Seconds(0.3);
    const audiotest::Stereo mix = audio.Finish();

    EXPECT_EQ(audiotest::Peak(mix), audiotest::Peak(mix, switchedOnAt)) << "all that sounded came after";
    EXPECT_EQ(audiotest::Peak(mix, 0, switchedOnAt), 0.0f);
    const std::size_t onset = audiotest::FirstLoudFrame(mix, switchedOnAt, 0.01f);
    EXPECT_GT(audiotest::Rms(mix, onset, onset + 9600), 0.02f);
    // Switching sound off silences the output only, so the two unheard plays are counted as well.
    EXPECT_EQ(engine.audio.PlayCount(), 3u) << "the game played them all as usual";
}

TEST_F(RaceSound, EachStartLightBeepsTheReleaseBeepsAndEachEndHasItsSting)
{
    ASSERT_NO_FATAL_FAILURE(StartRace());
    // Taken after StartRace, so sounds from loading the scene or its first frame do not count.
    const std::uint64_t before = engine.audio.PlayCount();
    RunUntil(3.5);
    EXPECT_EQ(PlayedSince(before), (std::vector<std::string>{"light", "light", "light"}));
    RunUntil(4.1);
    EXPECT_EQ(PlayedSince(before), (std::vector<std::string>{"light", "light", "light", "go"}));

    hud->ShowWonPanel();
    EXPECT_EQ(engine.audio.History().back().clip, "won");
    hud->ShowLostPanel();
    EXPECT_EQ(engine.audio.History().back().clip, "lost");
    EXPECT_FALSE(HasError("Sound clip")) << "every one of them is a clip of the sound player";
}

} // namespace
