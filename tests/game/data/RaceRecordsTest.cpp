/*
 * Checks how the lap times of a race become stored best times. Offer takes a level, the laps
 * driven, the laps the race asks for and the challenge, compares the sum and the fastest lap with
 * the store, and returns the records before and after. Load reads the store again, so the tests
 * can hold the returned outcome against what was kept.
 */
#include "game/data/HolderFixture.h"

#include "game/data/RaceRecords.h"

#include <cstdint>

using RaceRecordsTest = HolderFixture;
using Challenge = PlayerSettings::Challenge;

TEST_F(RaceRecordsTest, AFasterRaceIsANewRecordAndASlowerOneLeavesIt)
{
    const RaceRecords::Outcome first = RaceRecords::Offer(4, {61.234, 58.5}, 2, Challenge::NORMAL);
    EXPECT_TRUE(first.isNewRace);
    EXPECT_TRUE(first.isNewLap);
    EXPECT_FALSE(first.before.race.has_value());
    EXPECT_EQ(first.after.race, (RaceRecord::Best{11973, Challenge::NORMAL}))
        << "61.234 + 58.5, once rounded";
    // The lap record is the faster of the two laps: 58.5 s is 5850 hundredths.
    EXPECT_EQ(first.after.lap, (RaceRecord::Best{5850, Challenge::NORMAL}));
    EXPECT_EQ(store->commits.size(), 1u) << "both records in one commit";

    // 62.0 + 58.0 is 12000 hundredths, slower than 11973, but the 5800 lap beats 5850, so the two
    // records change independently.
    const RaceRecords::Outcome slower = RaceRecords::Offer(4, {62.0, 58.0}, 2, Challenge::HARD);
    EXPECT_FALSE(slower.isNewRace);
    EXPECT_TRUE(slower.isNewLap);
    EXPECT_EQ(slower.after.lap, (RaceRecord::Best{5800, Challenge::HARD})) << "set at the challenge it was";
    EXPECT_EQ(RaceRecords::Load(4), slower.after);
    EXPECT_EQ(RaceRecords::Load(5), RaceRecord()) << "records are per level";

    const RaceRecords::Outcome faster = RaceRecords::Offer(4, {59.0, 59.0}, 2, Challenge::EASY);
    EXPECT_TRUE(faster.isNewRace);
    EXPECT_EQ(store->Find("GL_Record4_Race"), engine::SettingValue(std::int64_t{11800}));
    EXPECT_EQ(store->Find("GL_Record4_RaceChallenge"), engine::SettingValue(std::string("easy")));
}

TEST_F(RaceRecordsTest, AnUnfinishedRaceOffersItsLapsOnly)
{
    // One lap of three: its 40 s must not pass for a race time.
    const RaceRecords::Outcome outcome = RaceRecords::Offer(0, {40.0}, 3, Challenge::NORMAL);
    EXPECT_FALSE(outcome.isNewRace);
    EXPECT_TRUE(outcome.isNewLap);
    EXPECT_FALSE(RaceRecords::Load(0).race.has_value());
}

TEST_F(RaceRecordsTest, ADamagedRecordIsOneErrorLineAndReadsAsNone)
{
    store->SetString("GL_Record2_Race", "fast");
    // A negative time is of the right type but still refused, which makes the second of the two
    // errors.
    store->SetInt("GL_Record2_Lap", -5);
    EXPECT_EQ(RaceRecords::Load(2), RaceRecord());
    EXPECT_EQ(ErrorCount(), 2);
    EXPECT_TRUE(HasErrorContaining("GL_Record2_Race holds the text \"fast\""));
    const RaceRecords::Outcome outcome = RaceRecords::Offer(2, {70.0, 70.0}, 2, Challenge::NORMAL);
    EXPECT_TRUE(outcome.isNewRace) << "a new time writes over the damaged one";
    EXPECT_EQ(RaceRecords::Load(2).race, (RaceRecord::Best{14000, Challenge::NORMAL}));
}

TEST_F(RaceRecordsTest, ARecordThatIsNotKeptIsNoNewRecord)
{
    store->isRejecting = true;
    const RaceRecords::Outcome outcome = RaceRecords::Offer(1, {50.0, 50.0}, 2, Challenge::NORMAL);
    // A record counts as new only once the store has taken it.
    EXPECT_FALSE(outcome.isNewRace);
    EXPECT_FALSE(outcome.isNewLap);
    EXPECT_EQ(RaceRecords::Load(1), RaceRecord());
}

TEST_F(RaceRecordsTest, TimesShowMinutesSecondsAndHundredths)
{
    EXPECT_EQ(RaceRecords::Format(6543), "1:05.43");
    EXPECT_EQ(RaceRecords::Format(5), "0:00.05");
    EXPECT_EQ(RaceRecords::Format(std::nullopt), "--:--.--");
    // 1234.6 hundredths rounds up to 1235; cutting the fraction off would give 1234.
    EXPECT_EQ(RaceRecords::ToHundredths(12.346), 1235);
}
