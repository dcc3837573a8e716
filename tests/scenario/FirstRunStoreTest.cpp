// Runs the real program headless on a fresh store and reads the store back through the program.
#include "engine/core/SqliteSettingsStore.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

struct RunResult
{
    // Holds what pclose returns, which is a wait status and not a plain exit code. Zero still
    // means a clean exit with code 0, and -1 means the pipe could not be opened or closed.
    int status;
    std::string output;
};

// Arguments reach the shell unquoted, so they must not contain spaces or shell characters that
// should be taken literally. Error output is dropped, which leaves only standard output in the
// result.
RunResult RunProgram(const std::string& arguments)
{
    const std::string command = std::string(GRIDLIGHT_BINARY) + " " + arguments + " 2>/dev/null";
    RunResult result{-1, ""};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        return result;
    }
    std::array<char, 4096> buffer{};
    // Reads until fread returns 0, appending just the bytes received. Draining the pipe before
    // pclose matters, because a child blocked on a full pipe would never exit.
    while (std::size_t count = fread(buffer.data(), 1, buffer.size(), pipe)) {
        result.output.append(buffer.data(), count);
    }
    result.status = pclose(pipe);
    return result;
}

class FirstRunStoreTest : public ::testing::Test
{
protected:
    // The process id and the test name together keep parallel test processes, and the tests within
    // one process, out of each other's folders.
    FirstRunStoreTest()
        : folder(std::filesystem::temp_directory_path() /
                 ("gridlight-firstrun-" + std::to_string(getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name()))
    {
        // Process ids are reused, so a folder left by an interrupted run may already exist and
        // would spoil the empty store.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    ~FirstRunStoreTest() override { std::filesystem::remove_all(folder); }

    std::string StorePath() const { return (folder / "store.db").string(); }
    std::string LogPath() const { return (folder / "log.txt").string(); }
    std::string ReadLog() const
    {
        std::ifstream file(LogPath());
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    // Starts a second process, so it sees only what the first one really wrote to disk. Text that
    // isn't JSON becomes a discarded value instead of an exception, and then fails the caller's
    // comparison.
    nlohmann::json DumpStore() const
    {
        const RunResult dump = RunProgram("--store " + StorePath() + " --dump-store");
        EXPECT_EQ(dump.status, 0);
        return nlohmann::json::parse(dump.output, nullptr, false);
    }

    std::filesystem::path folder;
};

} // namespace

// The whole object is compared, so an additional key such as VZ_Coins fails the test just as a
// missing one does.
TEST_F(FirstRunStoreTest, OneSecondOnAnEmptyStoreLeavesExactlyTheFirstRunProfile)
{
    const RunResult run =
        RunProgram("--headless --store " + StorePath() + " --max-seconds 1 --log " + LogPath());
    ASSERT_EQ(run.status, 0);

    const nlohmann::json expected = {
        {"VZ_CarsOwned", "0,"}, {"VZ_Car", 0},          {"VZ_AvatarsOwned", "0,"},
        {"VZ_Avatar", 0},       {"VZ_SoundEnabled", 1}, {"isLevel0Unlocked", 1},
    };
    EXPECT_EQ(DumpStore(), expected);
    const std::string log = ReadLog();
    EXPECT_NE(log.find("[info] Cars owned by the user are 0,\n"), std::string::npos) << log;
    EXPECT_NE(log.find("[info] Avatars owned by the user are 0,\n"), std::string::npos) << log;
    EXPECT_EQ(log.find("[error]"), std::string::npos) << log;
}

TEST_F(FirstRunStoreTest, StoredProfileIsResolvedAgainstTheCatalogueAndKept)
{
    {
        // The inner block ends the handle's life before the program opens the same file.
        const auto store = engine::SqliteSettingsStore::Open(StorePath());
        store->SetString("VZ_CarsOwned", "0,9,4,");
        store->SetInt("VZ_Car", 9);
        store->SetString("VZ_AvatarsOwned", "0,19,");
        store->SetInt("VZ_Avatar", 19);
        store->SetInt("VZ_Coins", 2500);
        // Zero is the opposite of the first-run value 1, so a start that wrote its defaults over
        // stored settings would show up here. Likewise "0,9,4," is out of numeric order and must
        // come back unsorted. The one key the run may add is isLevel0Unlocked.
        store->SetInt("VZ_SoundEnabled", 0);
    }
    const RunResult run =
        RunProgram("--headless --store " + StorePath() + " --max-seconds 1 --log " + LogPath());
    ASSERT_EQ(run.status, 0);

    const nlohmann::json expected = {
        {"VZ_CarsOwned", "0,9,4,"}, {"VZ_Car", 9},          {"VZ_AvatarsOwned", "0,19,"}, {"VZ_Avatar", 19},
        {"VZ_Coins", 2500},         {"VZ_SoundEnabled", 0}, {"isLevel0Unlocked", 1},
    };
    EXPECT_EQ(DumpStore(), expected);
    const std::string log = ReadLog();
    EXPECT_EQ(log.find("[error]"), std::string::npos) << "every stored id was found in the catalogue:\n"
                                                      << log;
    EXPECT_EQ(log.find("Cars owned by the user are"), std::string::npos) << "a stored list is not rewritten";
}
