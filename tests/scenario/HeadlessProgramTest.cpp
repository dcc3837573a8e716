/*
 * Starts the real headless program through the shell and judges it from outside, by exit status,
 * the two output streams, the report and the store it leaves. Run gathers status and output into a
 * RunResult, and Json turns the text into something the tests can query. Tests that pass the store
 * path twice rely on the file outliving the first process, while each test starts in a new
 * temporary folder.
 */
#include "engine/Engine.h"
#include "engine/TempFolder.h"
#include "engine/core/SqliteSettingsStore.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

#include <sys/wait.h>

namespace enginetest {
namespace {

namespace fs = std::filesystem;

// What one finished process left behind; the streams are read back from files, so they are
// complete by the time a test sees them.
struct RunResult
{
    // Stays apart from real exit codes, which run from 0 to 255.
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the real program with its data folder inside a temporary folder.
class HeadlessProgram : public ::testing::Test
{
protected:
    // Blocks until the program ends. Both streams go to fixed file names that the next call
    // overwrites, so the text is copied into the result before returning. The arguments are pasted
    // into a shell command, so callers must quote paths themselves.
    RunResult Run(const std::string& arguments) const
    {
        const std::string command = "XDG_DATA_HOME='" + folder.Path().string() + "' '" GRIDLIGHT_BINARY "' " +
                                    arguments + " >'" + (folder / "out") + "' 2>'" + (folder / "err") + "'";
        const int raw = std::system(command.c_str());
        RunResult result;
        // std::system returns a wait status, not an exit code. WEXITSTATUS has meaning only after
        // a normal exit, so an end by signal becomes -1.
        result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        result.out = TempFolder::Read(folder / "out");
        result.err = TempFolder::Read(folder / "err");
        return result;
    }
    static nlohmann::json Json(const std::string& text)
    {
        // Bad text yields a discarded value instead of an exception. Its is_object() is false, so
        // a test can fail with the raw output in its message.
        return nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    }

    TempFolder folder;
    // Built from folder, and members are initialised in the order of declaration, so it has to
    // stay below it.
    std::string store = folder / "store.db";
};

TEST_F(HeadlessProgram, FiveGameSecondsAre300FramesAnd250PhysicsSteps)
{
    const RunResult run = Run("--headless --max-seconds 5 --report -");
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json report = Json(run.out);
    ASSERT_TRUE(report.is_object()) << run.out;
    // Five seconds at 60 frames a second give 300 frames, and at 50 physics steps a second 250
    // steps; the two rates are independent.
    EXPECT_EQ(report["frames"], 300);
    EXPECT_EQ(report["physicsSteps"], 250);
    EXPECT_EQ(report["gameSeconds"], 5.0);
    EXPECT_EQ(report["frameSeconds"], 5.0);
    EXPECT_GT(report["wallSeconds"].get<double>(), 0.0);
    EXPECT_TRUE(report["scene"].is_string());
    // No --store was passed, so this also checks the default location under XDG_DATA_HOME, which
    // Run points at the temporary folder.
    EXPECT_TRUE(fs::exists(folder / "gridlight/settings.db")) << "the store lives in the user's data folder";
}

TEST_F(HeadlessProgram, GameSecondsStandStillWhileThePauseRunsAndFrameSecondsGoOn)
{
    // Each + time counts from the step before it. The pause therefore opens 2 seconds into the
    // track and closes 3 seconds later, which is the whole difference expected between the two
    // clocks.
    std::ofstream(folder / "pause.txt") << "@0 wait-scene Track0 30\n"
                                           "+2 tap RaceUI/IngamePanel/Button_Pause\n"
                                           "+3 tap RaceUI/PausePanel/Box/Button_Resume\n"
                                           "+1 quit\n";
    const RunResult run = Run("--headless --race 0 --seed 1 --store '" + store + "' --script '" +
                              (folder / "pause.txt") + "' --until quit --report -");
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json report = Json(run.out);
    ASSERT_TRUE(report.is_object()) << run.out;
    ASSERT_EQ(report["script"]["error"], "");
    EXPECT_EQ(report["frameSeconds"].get<double>() - report["gameSeconds"].get<double>(), 3.0)
        << "three seconds of frames in the pause";
}

TEST_F(HeadlessProgram, ReportCanGoToAFile)
{
    const RunResult run = Run("--headless --max-seconds 0.5 --seed 3 --store '" + store + "' --report '" +
                              (folder / "report.json") + "'");
    ASSERT_EQ(run.status, 0) << run.err;
    // Half a second at 60 frames a second.
    EXPECT_EQ(Json(TempFolder::Read(folder / "report.json"))["frames"], 30);
}

TEST_F(HeadlessProgram, BadFlagOrValueIsAClearMessageAndStatusTwo)
{
    // In turn: an unknown flag, a value that is no number, a negative duration, a seed that is no
    // number, a flag without its value, and an argument that is no flag.
    const char* cases[] = {
        "--headless --bogus",     "--headless --max-seconds abc", "--headless --max-seconds -1",
        "--headless --seed lots", "--headless --report",          "--headless stray",
    };
    for (const char* arguments : cases) {
        SCOPED_TRACE(arguments);
        const RunResult run = Run(arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.out.empty()) << run.out;
        EXPECT_NE(run.err.find("gridlight: "), std::string::npos) << run.err;
        EXPECT_LT(run.err.size(), 300u) << "one short message: " << run.err;
    }
}

TEST_F(HeadlessProgram, HelpAndVersionExitCleanly)
{
    const RunResult help = Run("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--max-seconds"), std::string::npos);
    const RunResult version = Run("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "gridlight " GRIDLIGHT_VERSION "\n");
}

TEST_F(HeadlessProgram, SettingsSurviveIntoLaterProcesses)
{
    {
        // The inner block destroys the settings and then the engine, in reverse order of
        // declaration, before the program opens the same file.
        engine::Engine engine;
        auto settings = engine::SqliteSettingsStore::Open(store);
        settings->SetInt("coins", 1500000);
        settings->SetString("name", "Player \"1\"");
        settings->SetInt("a.first", -1);
    }
    ASSERT_EQ(Run("--headless --max-seconds 1 --store '" + store + "'").status, 0);
    const RunResult dump = Run("--dump-store --store '" + store + "'");
    ASSERT_EQ(dump.status, 0) << dump.err;
    const nlohmann::json keys = Json(dump.out);
    ASSERT_TRUE(keys.is_object()) << dump.out;
    EXPECT_EQ(keys["coins"], 1500000) << "integers as numbers";
    EXPECT_EQ(keys["name"], "Player \"1\"") << "texts as strings";
    EXPECT_EQ(keys["a.first"], -1);
    // Checked on the raw text because the parsed object keeps its keys sorted by itself and would
    // hide the order in which they were written.
    EXPECT_LT(dump.out.find("\"a.first\""), dump.out.find("\"coins\"")) << "sorted by key";
}

TEST_F(HeadlessProgram, DamagedStoreIsSetAsideAndTheGameRunsOn)
{
    TempFolder::Write(store, "not a database, just a damaged file\n");
    const std::string log = folder / "game.log";
    const RunResult run = Run("--headless --max-seconds 1 --store '" + store + "' --log '" + log + "'");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string errorLine = "[error] Settings store " + store + " is unreadable";
    EXPECT_NE(run.err.find(errorLine), std::string::npos) << run.err;
    EXPECT_NE(TempFolder::Read(log).find(errorLine), std::string::npos) << "the log file has it too";

    // Name and content must both match, so the test asks for exactly one copy that still holds the
    // original bytes, not merely a renamed or emptied file.
    int setAside = 0;
    for (const auto& entry : fs::directory_iterator(folder.Path())) {
        if (entry.path().filename().string().rfind("store.db.damaged-", 0) == 0 &&
            TempFolder::Read(entry.path().string()) == "not a database, just a damaged file\n") {
            ++setAside;
        }
    }
    EXPECT_EQ(setAside, 1);

    // A second process on the same path shows that the replacement store opens without another
    // complaint.
    const RunResult dump = Run("--dump-store --store '" + store + "'");
    EXPECT_EQ(dump.status, 0);
    EXPECT_TRUE(Json(dump.out).is_object());
    EXPECT_TRUE(dump.err.empty()) << "the new store is sound: " << dump.err;
}

} // namespace
} // namespace enginetest
