/*
 * Checks the two factors that shape an opponent's speed: a catch-up share that depends on its lead
 * over the player, and a pace set by level and challenge. The first tests call the functions
 * directly with numbers. The last one runs a real race and reads both factors from each opponent's
 * driver, which shows that the race passes them on.
 */
#include "game/race/RaceFixture.h"

#include "engine/vehicle/AiDriver.h"
#include "game/race/OpponentPace.h"
#include "game/race/PackCatchUp.h"

namespace racetest {
namespace {

using Challenge = PlayerSettings::Challenge;

TEST(PackCatchUpShare, EasesCarsAheadAndPushesCarsBehindWithinItsBounds)
{
    // In order: the largest ease for a car ahead, the largest push for one behind, and the gap in
    // metres at which either is reached in full.
    const PackCatchUp::Strength normal{0.06f, 0.05f, 80.0f};
    struct Case
    {
        float lead;
        PackCatchUp::Strength strength;
        float share;
        const char* why;
    };
    // The ramp starts 5 m from the player and ends at 80 m. A lead of 42.5 m gives (42.5 - 5) /
    // (80 - 5) = 0.5, so half of 0.06 comes off and the share is 0.97. Whatever strength is asked
    // for, the share stays between 0.8 and 1.2.
    const Case cases[] = {
        {0.0f, normal, 1.0f, "beside the player"},
        {4.0f, normal, 1.0f, "close ahead races at its own pace"},
        {-4.0f, normal, 1.0f, "close behind races at its own pace"},
        {42.5f, normal, 0.97f, "halfway to the full gap ahead: half the ease"},
        {-42.5f, normal, 1.025f, "halfway behind: half the push"},
        {80.0f, normal, 0.94f, "the full gap ahead"},
        {5000.0f, normal, 0.94f, "a lap ahead eases no more than the full gap"},
        {-5000.0f, normal, 1.05f, "a lap behind pushes no more than the full gap"},
        {-5000.0f, {0.5f, 0.9f, 80.0f}, 1.2f, "a push asked past the bound is held to it"},
        {5000.0f, {0.9f, 0.5f, 80.0f}, 0.8f, "so is an ease"},
        {-5000.0f, {-1.0f, -1.0f, 80.0f}, 1.0f, "no negative push"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_NEAR(PackCatchUp::Share(c.lead, c.strength), c.share, 1e-4f);
    }
}

TEST(OpponentPaceByChallenge, EasyIsSlowerAndHardFasterThanNormal)
{
    EXPECT_FLOAT_EQ(opponent_pace::ForChallenge(Challenge::NORMAL), 1.0f) << "normal is the tuned ladder";
    EXPECT_LT(opponent_pace::ForChallenge(Challenge::EASY), 1.0f);
    EXPECT_GT(opponent_pace::ForChallenge(Challenge::HARD), 1.0f);
    const auto easy = opponent_pace::CatchUpFor(Challenge::EASY);
    const auto hard = opponent_pace::CatchUpFor(Challenge::HARD);
    EXPECT_GT(easy.ease, hard.ease) << "easy opponents ahead wait more";
    EXPECT_LT(easy.push, hard.push) << "hard ones behind push more";
    // -1 and 50 lie just outside the ladder's levels 0 to 49; even there the pace has to stay
    // within half and one and a half times normal.
    for (int level : {-1, 0, 25, 49, 50}) {
        SCOPED_TRACE(level);
        const float pace = opponent_pace::ForLevel(level);
        EXPECT_GE(pace, 0.5f);
        EXPECT_LE(pace, 1.5f);
    }
}

using PackInRace = RaceFixture;

// The player stays on the grid: the whole pack pulls away, each opponent eases off as its lead grows,
// never by more than the challenge allows; and each drives at its level's and challenge's pace.
TEST_F(PackInRace, OpponentsAheadOfAStandingPlayerEaseOff)
{
    // Stored before StartRace, since the race takes up the challenge while it sets up.
    engine.settings->SetString(PlayerSettingKeys::CHALLENGE, "hard");
    StoreLevel(3);
    StartRace();
    RaceManager& race = Race();
    ASSERT_EQ(race.challenge, Challenge::HARD);
    // The start lights hold the cars for the first four seconds, which leaves about eight for the
    // pack to pull away.
    RunSeconds(12.0);
    const auto strength = opponent_pace::CatchUpFor(Challenge::HARD);
    int opponents = 0;
    for (const Car* car : race.raceCars) {
        const auto* driver = car->carType == Car::UserType::AI
                                 ? car->thisCarObject->GetComponent<engine::AiDriver>()
                                 : nullptr;
        // Skips the player's car. An opponent that lacks a driver would be skipped as well, which
        // the count after the loop would reveal.
        if (!driver) {
            continue;
        }
        ++opponents;
        EXPECT_FLOAT_EQ(driver->paceShare,
                        opponent_pace::ForLevel(3) * opponent_pace::ForChallenge(Challenge::HARD));
        EXPECT_LT(driver->catchUp, 1.0f) << "ahead of the player";
        // The small allowance covers float rounding for a car that has reached the full ease.
        EXPECT_GE(driver->catchUp, 1.0f - strength.ease - 1e-6f);
    }
    EXPECT_EQ(opponents, 4);
}

} // namespace
} // namespace racetest
