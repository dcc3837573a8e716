/*
 * Checks that the challenge setting is stored by name and read back, with NORMAL standing in for
 * an absent or unknown name. Write and Read are compared through the raw text under KEY.
 */
#include "HolderFixture.h"

#include "engine/core/SettingsStore.h"
#include "game/data/Challenge.h"

namespace {

using ChallengeSetting = HolderFixture;

TEST_F(ChallengeSetting, IsNormalUntilChosenAndKeepsWhatWasChosen)
{
    EXPECT_EQ(challenge_setting::Read(), Challenge::NORMAL) << "never set";
    EXPECT_EQ(ErrorCount(), 0);
    // NORMAL comes last because it is also the fallback: here it has to replace the stored HARD.
    for (Challenge challenge : {Challenge::EASY, Challenge::HARD, Challenge::NORMAL}) {
        SCOPED_TRACE(challenge_setting::Name(challenge));
        ASSERT_TRUE(challenge_setting::Write(challenge));
        EXPECT_EQ(engine::Settings::GetString(challenge_setting::KEY), challenge_setting::Name(challenge));
        EXPECT_EQ(challenge_setting::Read(), challenge);
    }
    EXPECT_FALSE(engine::Settings::HasKey("VZ_Difficulty")) << "the level's difficulty is another setting";
}

TEST_F(ChallengeSetting, AStoredValueThatNamesNoChallengeIsOneErrorAndNormal)
{
    // "Hard" shows that case matters, and "2" that a number is not taken for a choice.
    for (const char* stored : {"extreme", "", "Hard", "2"}) {
        SCOPED_TRACE(std::string("stored \"") + stored + "\"");
        // Errors add up over the loop, so each value is measured by the increase.
        const int before = ErrorCount();
        engine::Settings::SetString(challenge_setting::KEY, stored);
        EXPECT_EQ(challenge_setting::Read(), Challenge::NORMAL);
        EXPECT_EQ(ErrorCount(), before + 1);
        EXPECT_TRUE(HasErrorContaining(challenge_setting::KEY));
        EXPECT_EQ(engine::Settings::GetString(challenge_setting::KEY), stored)
            << "left for the player to change";
    }
}

} // namespace
