/*
 * Runs the game by command line to check that a recorded race can be run again with the same
 * outcome and without touching the player's profile or stored replays. Each test first drives an
 * autopilot race with a fixed seed through the fixture, which leaves last.glreplay in the test's
 * folder. Later runs use that same folder, so the order of calls matters: whatever must stay
 * unchanged is read after the race and before the run under test. Reports are then compared as
 * JSON once the fields that may differ have been dropped.
 */
#include "ProgramRun.h"

#include "engine/physics/PhysicsVersion.h"
#include "game/data/ReplayFile.h"

#include <filesystem>
#include <fstream>

namespace enginetest {
namespace {

// The report's fields that tell how long the run took or what it paid; everything else must repeat.
// payoutKept too: a replay pays nothing, so it has no payout to keep.
const char* const TIMING_AND_COINS[] = {"frames",      "gameSeconds",  "frameSeconds",
                                        "wallSeconds", "physicsSteps", "coinsBefore",
                                        "coinsAfter",  "payoutKept",   "drawing"};

// Takes the report by value, so the caller's copy keeps its coin and time fields for later checks.
nlohmann::json WithoutTimingAndCoins(nlohmann::json report)
{
    for (const char* key : TIMING_AND_COINS) {
        // Erasing a key that an object lacks does nothing, so a report without one of these fields
        // still compares. A value that is no JSON object makes erase throw.
        report.erase(key);
    }
    return report;
}

void WriteBytes(const std::filesystem::path& path, const std::string& bytes)
{
    // The stream is a temporary: it is flushed and closed at the end of this statement, so a run
    // started next sees the whole file. Binary mode keeps the bytes as given.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

class ReplayRun : public ProgramRun
{
protected:
    std::filesystem::path Replays() const { return folder.Path() / "gridlight" / "replays"; }
    // Drives a whole race and returns the bytes of the replay it left, which the next finished
    // race may replace. It returns a value, so it can only use EXPECT: after a failed run the
    // caller still goes on and must check what it got.
    std::string Race(int level, int seed, const std::string& name) const
    {
        EXPECT_EQ(Run("--headless --race " + std::to_string(level) + " --autopilot --seed " +
                          std::to_string(seed) + " --until finish --max-seconds 900 --report -",
                      name),
                  0)
            << Errors(name);
        return TempFolder::Read(Replays() / "last.glreplay");
    }
    // Returns the store as the program itself prints it, so two profiles compare as plain text.
    // The name also picks the output file, and using it again is fine once the earlier text has
    // been returned.
    std::string Profile(const std::string& name) const
    {
        EXPECT_EQ(Run("--dump-store", name), 0) << Errors(name);
        return TempFolder::Read(folder / (name + ".out"));
    }
};

TEST_F(ReplayRun, AReplayedRaceGivesTheSameReportAndLeavesTheProfileAndTheReplaysAsTheyWere)
{
    struct Case
    {
        int level;
        int seed;
        const char* why;
    };
    const Case cases[] = {
        {0, 3, "the first level, a few opponents"},
        {23, 1, "the middle of the ladder"},
        {47, 2, "a full grid of the hardest opponents"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const std::string name = "race" + std::to_string(c.level);
        const std::string kept = Race(c.level, c.seed, name);
        const nlohmann::json raced = Report(name);
        ASSERT_TRUE(raced.is_object());
        ASSERT_FALSE(kept.empty()) << "the race's end kept its replay";
        const double minutes = raced["gameSeconds"].get<double>() / 60.0;
        // The limit grows with the race: 90 game seconds are 1.5 minutes, which allows 30720
        // bytes.
        EXPECT_LE(static_cast<double>(kept.size()) / minutes, 20.0 * 1024.0) << kept.size() << " bytes";
        const std::string record =
            TempFolder::Read(Replays() / ("record-" + std::to_string(c.level) + ".glreplay"));
        // Taken after the race has been paid and stored, so a difference later can only come from
        // the replay run.
        const std::string before = Profile(name + "-before");

        const std::string replay = name + "-replay";
        ASSERT_EQ(Run("--headless --until finish --max-seconds 900 --report - --replay '" +
                          (Replays() / "last.glreplay").string() + "'",
                      replay),
                  0)
            << Errors(replay);
        const nlohmann::json replayed = Report(replay);
        // The coin fields are dropped here, so the next two checks cover them on their own.
        EXPECT_EQ(WithoutTimingAndCoins(replayed), WithoutTimingAndCoins(raced));
        EXPECT_EQ(replayed["coinsAfter"], replayed["coinsBefore"]) << "a replay pays nothing";
        EXPECT_EQ(Profile(name + "-after"), before) << "nothing unlocked, paid or stored";
        // The file replayed is also the one a race's end writes, so equal bytes show that the
        // replay did not record itself over its source.
        EXPECT_EQ(TempFolder::Read(Replays() / "last.glreplay"), kept) << "the replay kept no replay";
        EXPECT_EQ(TempFolder::Read(Replays() / ("record-" + std::to_string(c.level) + ".glreplay")), record);
    }
}

// Drawing only reads the game: the first seconds of a replay drawn offscreen are those of the replay
// run headless (the whole race drawn takes minutes on a software renderer).
TEST_F(ReplayRun, ADrawnReplayRunsAsTheHeadlessOne)
{
    Race(5, 7, "race");
    // Both runs get this same string, so they differ only in how they are drawn. Twelve seconds
    // stop them well before a race's end.
    const std::string replay = "--until finish --max-seconds 12 --report - --replay '" +
                               (Replays() / "last.glreplay").string() + "'";
    ASSERT_EQ(Run("--headless " + replay, "headless"), 0) << Errors("headless");
    ASSERT_EQ(Run("--offscreen --size 320x180 " + replay, "drawn"), 0) << Errors("drawn");
    const nlohmann::json headless = Report("headless");
    // Without this, two reports of a car that never moved would agree and prove nothing.
    EXPECT_GT(headless["playerDistance"].get<double>(), 50.0) << "the replay drives the car";
    EXPECT_EQ(WithoutTimingAndCoins(Report("drawn")), WithoutTimingAndCoins(headless));
}

TEST_F(ReplayRun, AReplayThatCannotBeRunIsRefusedAndChangesNothing)
{
    const std::string good = Race(2, 4, "race");
    ASSERT_FALSE(good.empty());
    std::string damaged = good;
    // Flips the lowest bit of the middle byte, for example 0x41 to 0x40. The length stays the
    // same, so only a check of the content can notice it.
    damaged[good.size() / 2] = static_cast<char>(damaged[good.size() / 2] ^ 0x01);
    std::string why;
    // Decoding the good file and encoding it again with another version gives a file that is whole
    // in every other way, so the version alone is the reason to refuse it.
    std::optional<Replay> other = ReplayFile::Decode(good, engine::PhysicsVersion::Current(), why);
    ASSERT_TRUE(other) << why;
    other->physicsVersion += 1;
    struct Case
    {
        std::string bytes;
        const char* says;
        const char* why;
    };
    // The cut case needs a replay longer than 100 bytes: with a shorter one the unsigned
    // subtraction would wrap and substr would return the file whole.
    const Case cases[] = {
        {damaged, "damaged", "one byte changed"},
        {good.substr(0, good.size() - 100), "truncated", "its end cut off"},
        {ReplayFile::Encode(*other), "physics version", "recorded by a build with other physics"},
        {"{\"level\": 3}\n", "not a Gridlight replay", "a file of another kind"},
    };
    const std::string profile = Profile("before");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const std::filesystem::path path = folder.Path() / "refused.glreplay";
        WriteBytes(path, c.bytes);
        // Status 2 is the refusal; the message is checked as well, so that one kind of bad file is
        // not refused for another's reason.
        EXPECT_EQ(Run("--headless --until finish --replay '" + path.string() + "'", "refused"), 2);
        const std::string errors = Errors("refused");
        EXPECT_NE(errors.find(c.says), std::string::npos) << errors;
        EXPECT_NE(errors.find(path.string()), std::string::npos) << "names the file: " << errors;
        EXPECT_EQ(Profile("after"), profile);
        EXPECT_EQ(TempFolder::Read(Replays() / "last.glreplay"), good);
    }
    EXPECT_EQ(Run("--headless --replay '" + (folder.Path() / "none.glreplay").string() + "'", "missing"), 2);
    // This replay is a good one, so the refusal comes from giving it together with --race.
    EXPECT_EQ(Run("--headless --race 1 --replay '" + (Replays() / "last.glreplay").string() + "'", "both"), 2)
        << "a replay drives its own race";
}

} // namespace
} // namespace enginetest

namespace enginetest {
namespace {

// The ghost is looks only: a race beside the level's record race runs as the same race without it.
TEST_F(ReplayRun, TheGhostDrivesBesideTheRaceAndChangesNothingInIt)
{
    Race(4, 2, "record");
    // The ghost needs a stored record to drive, so the test stops here if the first race left
    // none.
    ASSERT_FALSE(TempFolder::Read(Replays() / "record-4.glreplay").empty());
    const std::string race =
        "--headless --race 4 --autopilot --seed 6 --until finish --max-seconds 900 --report - ";
    ASSERT_EQ(Run(race + "--ghost off --log '" + (folder / "off.log") + "'", "off"), 0) << Errors("off");
    ASSERT_EQ(Run(race + "--ghost on --log '" + (folder / "on.log") + "'", "on"), 0) << Errors("on");
    // The two log checks show that the runs really differed in the ghost; otherwise their equal
    // reports would say nothing about it.
    EXPECT_EQ(TempFolder::Read(folder / "off.log").find("The ghost drives"), std::string::npos);
    EXPECT_NE(TempFolder::Read(folder / "on.log").find("The ghost drives the record race of level 4"),
              std::string::npos)
        << "the ghost was there";
    EXPECT_EQ(WithoutTimingAndCoins(Report("on")), WithoutTimingAndCoins(Report("off")));
}

} // namespace
} // namespace enginetest

namespace enginetest {
namespace {

// "Watch replay" on the end panel runs the race just driven again, here at double speed from the
// watch's bar: the same race, every car where it finished, and nothing paid a second time.
TEST_F(ReplayRun, WatchingTheRaceFromItsEndPanelShowsTheSameRaceAndPaysNothing)
{
    Race(3, 5, "raced");
    const nlohmann::json raced = Report("raced");
    ASSERT_TRUE(raced.is_object());
    // The scripted run repeats this level and seed, so it should end on the same panel, and the
    // tap can name that panel in advance.
    const std::string panel = raced["result"] == "won" ? "WonPanel" : "LostPanel";
    const std::filesystem::path script = folder.Path() / "watch.txt";
    WriteBytes(script, "+0 wait-for RaceUI/WonPanel|RaceUI/LostPanel 600\n"
                       "+0.5 tap RaceUI/" +
                           panel +
                           "/Box/Button_WatchReplay\n"
                           "+0.5 wait-for RaceUI/ReplayBar 10\n"
                           "+0 tap RaceUI/ReplayBar/Button_WatchDouble\n"
                           "+0 wait-for RaceUI/WonPanel|RaceUI/LostPanel 600\n"
                           "+0 quit\n");
    // Runs until quit, not finish, because the program must live on past the first race's end to
    // watch it; the script's last step ends it.
    ASSERT_EQ(
        Run("--headless --race 3 --autopilot --seed 5 --until quit --max-seconds 900 --report - --script '" +
                script.string() + "'",
            "watched"),
        0)
        << Errors("watched");
    const nlohmann::json watched = Report("watched");
    // Six is the number of script lines, from the first wait to quit; change both together.
    EXPECT_EQ(watched["script"]["done"], 6) << watched["script"];
    for (const char* key : {"result", "place", "cars", "level", "laps"}) {
        EXPECT_EQ(watched[key], raced[key]) << key;
    }
    // Stops on a different lap count, so the loop below never indexes past the shorter list.
    ASSERT_EQ(watched["playerLapTimes"].size(), raced["playerLapTimes"].size());
    for (std::size_t i = 0; i < raced["playerLapTimes"].size(); ++i) {
        EXPECT_NEAR(watched["playerLapTimes"][i].get<double>(), raced["playerLapTimes"][i].get<double>(),
                    1e-6);
    }
    EXPECT_EQ(watched["coinsAfter"], watched["coinsBefore"]) << "the watched race paid nothing";
    const int payout = raced["coinsAfter"].get<int>() - raced["coinsBefore"].get<int>();
    // The watched run starts from the coins the first run left and drives the race itself before
    // watching. With 100 coins before and 350 after, the payout is 250, so the watch must begin at
    // 600 and, by the check above, end there.
    EXPECT_EQ(watched["coinsBefore"], raced["coinsAfter"].get<int>() + payout) << "the race itself paid once";
    // Both races' frames: the first as long as the race, the watched one half as long at 2x.
    const double raceSeconds = raced["gameSeconds"].get<double>();
    // For a race of 120 s the two take about 120 + 60 = 180 s, under the limit of 210; watching at
    // normal speed would take 240 and fail.
    EXPECT_LT(watched["frameSeconds"].get<double>(), raceSeconds * 1.75);
}

} // namespace
} // namespace enginetest
