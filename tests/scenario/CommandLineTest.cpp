// The real program given inputs it cannot use: each is answered with a message and its exit status,
// and nothing on disk is lost or left half written.
#include "engine/Engine.h"
#include "engine/TempFolder.h"
#include "engine/core/SqliteSettingsStore.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <set>

#include <sys/wait.h>

namespace enginetest {
namespace {

namespace fs = std::filesystem;

struct RunResult
{
    // Stays -1 unless the shell exited normally, so it cannot be mistaken for an exit status.
    int status = -1;
    std::string out;
    std::string err;
};

// Fixture that runs the built program through the shell. GoogleTest makes a new fixture for each
// test, so no store or file carries over from one test to the next, though several runs inside one
// test share the folder.
class CommandLine : public ::testing::Test
{
protected:
    // Runs the program in the folder, with its data folder there too; {F} in the arguments is the folder.
    RunResult Run(std::string arguments, const std::string& environment = "") const
    {
        // Replaces every {F}, searching from the start each time; this ends because the folder's
        // path does not itself contain {F}.
        for (std::size_t at; (at = arguments.find("{F}")) != std::string::npos;) {
            arguments.replace(at, 3, folder.Path().string());
        }
        // XDG_DATA_HOME must be absolute: a relative one is ignored.
        const std::string command = "cd '" + folder.Path().string() + "' && XDG_DATA_HOME='" +
                                    (folder / "data") + "' " + environment + " '" GRIDLIGHT_BINARY "' " +
                                    arguments + " >'" + (outputs / "out") + "' 2>'" + (outputs / "err") + "'";
        // The shell splits the arguments, so a case can quote an empty or blank value ('' or '
        // 7'). Relative names such as s.db land in the folder because of the cd, and the
        // environment text becomes assignments for this one run.
        const int raw = std::system(command.c_str());
        RunResult result;
        // std::system returns a wait status, not the exit code: on Linux an exit with 2 comes back
        // as 512, and WEXITSTATUS turns it into 2 again.
        result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        result.out = TempFolder::Read(outputs / "out");
        result.err = TempFolder::Read(outputs / "err");
        return result;
    }
    // Names of all files and folders below the folder, relative to it. Contents are not compared,
    // so a test that cares about them reads the file as well.
    std::set<std::string> Files() const
    {
        std::set<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(folder.Path())) {
            names.insert(fs::relative(entry.path(), folder.Path()).string());
        }
        return names;
    }

    TempFolder folder;
    // Captured output has a folder of its own; inside the first one, out and err would show up in
    // Files() and upset the before and after comparisons.
    TempFolder outputs;
};

TEST_F(CommandLine, EveryUnusableInputIsAMessageAndItsStatus)
{
    struct Case
    {
        std::string arguments;
        std::function<void(const TempFolder&)> setUp;
        int status;
        std::string message; // on standard error
        const char* why;
    };
    const auto none = [](const TempFolder&) {};
    // The statuses follow a pattern: 2 for an argument that is refused, 1 for an output that
    // cannot be written, 0 where the game plays on without its store. /dev/zero can be read
    // without end and /dev/full fails each write for lack of space, so neither needs a prepared
    // file. The 303-character store name is past the 255 bytes that common Linux file systems
    // allow.
    const Case cases[] = {
        {"--headless --max-seconds inf", none, 2,
         "gridlight: --max-seconds: expects a number of zero or more, not inf", "a run that would never end"},
        {"--headless --max-seconds 1 --script {F}", none, 2,
         "gridlight: the script {F} is a folder, not a file", "a folder is no script"},
        {"--headless --max-seconds 1 --script /dev/zero", none, 2,
         "gridlight: the script /dev/zero is larger than 1 MiB", "a script without end"},
        {"--headless --max-seconds 1 --store s.db --report /dev/full", none, 1,
         "gridlight: cannot write the report to /dev/full (No space left on device)",
         "a report that is lost"},
        {"--headless --max-seconds 1 --store first-run.db --log /dev/full", none, 1,
         "gridlight: cannot write the log file /dev/full (No space left on device)",
         "a log that is lost (a first run logs its profile)"},
        {"--headless --race 50", none, 2, "--race 50: the ladder has levels 0 to 49", "no such level"},
        {"--headless --autopilot --autopilot-skill 3", none, 2,
         "gridlight: --autopilot-skill: expects a number from 0.5 to 1.5, not 3", "a bot past any skill"},
        {"--headless --challenge extreme", none, 2,
         "gridlight: --challenge: expects easy, normal or hard, not extreme", "no such challenge"},
        {"--headless --max-seconds 0 --seed 18446744073709551616", none, 2,
         "gridlight: --seed: expects a whole number from 0 to 18446744073709551615, not "
         "\"18446744073709551616\"",
         "a seed of 2^64"},
        {"--headless --max-seconds 0 --seed 99999999999999999999999", none, 2, "gridlight: --seed: expects",
         "a seed far past 2^64"},
        {"--headless --max-seconds 0 --seed ''", none, 2, "not \"\"", "an empty seed"},
        {"--headless --max-seconds 0 --seed -1", none, 2, "gridlight: --seed: expects", "a negative seed"},
        {"--headless --max-seconds 0 --seed ' 7'", none, 2, "not \" 7\"", "a seed with a blank"},
        {"--headless --max-seconds 0 --seed +7", none, 2, "not \"+7\"", "a seed with a sign"},
        {"--headless --max-seconds 0.1 --store " + std::string(300, 'n') + ".db", none, 0,
         "[error] Settings store " + std::string(300, 'n') +
             ".db cannot be opened (File name too long); settings will not be kept after this run\n",
         "a store name too long for the file system: the game runs on without keeping settings"},
    };
    // The rows share one folder. That is why the log row names a store of its own: it relies on a
    // first run, and s.db is already used by the row before it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        c.setUp(folder);
        const RunResult run = Run(c.arguments);
        EXPECT_EQ(run.status, c.status) << run.err;
        std::string message = c.message;
        // One replacement is enough, as no message holds {F} twice.
        if (const auto at = message.find("{F}"); at != std::string::npos) {
            message.replace(at, 3, folder.Path().string());
        }
        // A search, not a comparison: several rows give only the telling part of the message, such
        // as the quoted value.
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
        EXPECT_LT(run.err.size(), 1000u) << "a short message: " << run.err;
    }
}

// The challenge flag sets the profile's challenge, which later runs keep without the flag.
TEST_F(CommandLine, ChallengeFlagIsKeptInTheProfile)
{
    // The flag is given once. The second run leaves it out, so the dump shows that a run without
    // the flag does not reset the value.
    ASSERT_EQ(Run("--headless --max-seconds 0.1 --store c.db --challenge hard").status, 0);
    ASSERT_EQ(Run("--headless --max-seconds 0.1 --store c.db").status, 0);
    const RunResult dump = Run("--dump-store --store c.db");
    ASSERT_EQ(dump.status, 0) << dump.err;
    const nlohmann::json store = nlohmann::json::parse(dump.out, nullptr, false);
    // The empty default makes a missing key a failed comparison that prints the dump.
    EXPECT_EQ(store.value("GL_Challenge", ""), "hard") << dump.out;
}

// --quality is kept in the profile, where the settings panel finds it; a word it does not know is a
// message, and the profile is left as it was.
TEST_F(CommandLine, QualityIsKeptInTheProfileAndAnUnknownOneRefused)
{
    ASSERT_EQ(Run("--headless --max-seconds 0.1 --store q.db --quality low").status, 0);
    const RunResult kept = Run("--dump-store --store q.db");
    ASSERT_EQ(kept.status, 0) << kept.err;
    EXPECT_EQ(nlohmann::json::parse(kept.out).value("GL_Quality", ""), "low") << kept.out;

    // The store already holds "low" from the first run, so the last dump can tell a refusal from a
    // change: a fallback to some default or a stored "ultra" would both show.
    const RunResult refused = Run("--headless --max-seconds 0.1 --store q.db --quality ultra");
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find("--quality"), std::string::npos) << refused.err;
    EXPECT_EQ(nlohmann::json::parse(Run("--dump-store --store q.db").out).value("GL_Quality", ""), "low");
}

// Three paths that are no store: one that does not exist, a text file and a folder. The dump must
// fail on each with status 1 without creating the missing one or touching the others.
TEST_F(CommandLine, DumpOfAMissingOrForeignFileChangesNothing)
{
    fs::create_directories(folder / "keep");
    TempFolder::Write(folder / "notes.txt", "my own notes\n");
    // Taken after the setup and before the first run, so any difference at the end comes from the
    // program.
    const auto before = Files();
    struct Case
    {
        std::string store;
        std::string message;
    };
    const Case cases[] = {
        {"missing/settings.db",
         "gridlight: --dump-store: there is no settings store at missing/settings.db\n"},
        {"notes.txt",
         "gridlight: --dump-store: notes.txt is not a sound settings store (file is not a database)\n"},
        {"keep", "gridlight: --dump-store: keep is not a file\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.store);
        const RunResult run = Run("--dump-store --store " + c.store);
        EXPECT_EQ(run.status, 1);
        // Compared whole, so an extra log line on standard error fails the test too.
        EXPECT_EQ(run.err, c.message);
        EXPECT_TRUE(run.out.empty());
    }
    EXPECT_EQ(Files(), before) << "nothing made, moved aside or removed";
    // The list of names would not notice a file overwritten in place.
    EXPECT_EQ(TempFolder::Read(folder / "notes.txt"), "my own notes\n");
}

TEST_F(CommandLine, DumpShowsValuesOfAnyKindAndNamesTheKeysItEscaped)
{
    const std::string store = folder / "store.db";
    // The engine opens the store first, so the settings table is there for the raw INSERT below.
    engine::SqliteSettingsStore::Open(store)->SetInt("VZ_Coins", 700);
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(store.c_str(), &raw), SQLITE_OK);
    // Raw SQL puts in what text and whole numbers cannot: a cast from blob to TEXT keeps its bytes
    // unchecked, so both a value and a key can hold an FF byte that is not UTF-8. The other rows
    // cover a blob, a fraction and NULL.
    ASSERT_EQ(sqlite3_exec(raw,
                           "INSERT INTO settings VALUES('VZ_CarsOwned', CAST(x'302cff2c' AS TEXT)), "
                           "('blob', x'00ff'), ('real', 2.5), ('null', NULL), (CAST(x'6bff' AS TEXT), 1)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(raw);
    // Taken once the raw connection is closed, so files SQLite may keep beside an open database
    // are not part of the list.
    const auto before = Files();

    const RunResult run = Run("--dump-store --store store.db");
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json dump = nlohmann::json::parse(run.out, nullptr, false);
    ASSERT_TRUE(dump.is_object()) << run.out;
    // The C++ "\\xFF" is four characters, a real backslash and xFF. In the text value 30 2c ff 2c
    // only the third byte is escaped, giving "0,\xFF,", while both bytes of the blob are.
    // Comparing parsed objects leaves the order of the keys in the output free.
    const nlohmann::json expected = {{"VZ_Coins", 700},      {"VZ_CarsOwned", "0,\\xFF,"},
                                     {"blob", "\\x00\\xFF"}, {"real", 2.5},
                                     {"null", nullptr},      {"k\\xFF", 1}};
    EXPECT_EQ(dump, expected);
    // One line for each escaped entry and none for the other three. The last is there for its key,
    // as its value is the plain number 1.
    EXPECT_EQ(run.err,
              "gridlight: --dump-store: VZ_CarsOwned holds bytes that are not UTF-8 text; they are "
              "shown as \\xNN\n"
              "gridlight: --dump-store: blob holds bytes that are not UTF-8 text; they are shown as \\xNN\n"
              "gridlight: --dump-store: k\\xFF holds bytes that are not UTF-8 text; they are shown as "
              "\\xNN\n");
    EXPECT_EQ(Files(), before) << "a cleanly closed store is read without a trace";
}

// Gives the program a track file that parses as JSON but has a coordinate out of range, then
// follows that one fault through the exit status, the log and the report.
TEST_F(CommandLine, RaceThatCannotStartEndsTheRunWithNoResultAndAnError)
{
    fs::create_directories(folder / "assets/tracks");
    std::string track = TempFolder::Read(GRIDLIGHT_SOURCE_DIR "/assets/tracks/track0.json");
    // Swaps the first all-zero point, 15 characters long, for one with a huge x. If the shipped
    // track no longer has that text, find returns npos and replace throws, so the test fails
    // instead of running with a good track.
    track.replace(track.find("[0.0, 0.0, 0.0]"), 15, "[1e30, 0.0, 0.0]");
    TempFolder::Write(folder / "assets/tracks/track0.json", track);

    // The assets folder named here holds nothing but the altered track.
    const RunResult run = Run("--headless --race 0 --until finish --store s.db --report report.json",
                              "GRIDLIGHT_ASSETS=" + (folder / "assets"));
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.err.find("gridlight: the race cannot start; the run ends\n"), std::string::npos) << run.err;
    // Counts the "[error]" marks; stepping on by one from each hit keeps the search from finding
    // the same one again.
    std::size_t errorLines = 0;
    for (std::size_t at = run.err.find("[error]"); at != std::string::npos;
         at = run.err.find("[error]", at + 1)) {
        ++errorLines;
    }
    EXPECT_EQ(errorLines, 1u) << "one cause line, no second one naming what is missing in its wake: "
                              << run.err;
    // The report is written for a failed race too, with result "none" and place 0.
    const nlohmann::json report =
        nlohmann::json::parse(TempFolder::Read(folder / "report.json"), nullptr, false);
    ASSERT_TRUE(report.is_object());
    EXPECT_EQ(report["result"], "none");
    EXPECT_EQ(report["place"], 0);
    // The error has to name the file, the field and the value. 1e30 from the track is printed as
    // 1e+30.
    EXPECT_EQ(report["error"], "Bad track file " + (folder / "assets/tracks/track0.json") +
                                   ": \"points\"[0] x must be a number from -5000 to 5000, not 1e+30");
    EXPECT_LE(report["frames"].get<int>(), 2) << "it ends as soon as the race fails to set up";
}

} // namespace
} // namespace enginetest
