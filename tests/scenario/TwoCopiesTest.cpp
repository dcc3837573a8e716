// Two copies of the real program on one store: the second is refused while the first runs, so neither
// writes back over the other's commits, and the store can still be read meanwhile.
#include "engine/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace enginetest {
namespace {

// Starts the program in the background; its process id.
pid_t StartProgram(const std::string& store)
{
    const pid_t child = fork();
    if (child == 0) {
        if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr)) {
            _exit(126);
        }
        execl(GRIDLIGHT_BINARY, GRIDLIGHT_BINARY, "--headless", "--store", store.c_str(), "--max-seconds",
              "1000000", static_cast<char*>(nullptr));
        _exit(127);
    }
    return child;
}

int RunProgram(const std::string& arguments, const std::string& out, const std::string& err)
{
    const std::string command = "'" GRIDLIGHT_BINARY "' " + arguments + " >'" + out + "' 2>'" + err + "'";
    const int raw = std::system(command.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

TEST(TwoCopies, SecondCopyOnTheSameStoreIsRefusedAndTheStoreStillReads)
{
    TempFolder folder;
    const std::string store = folder / "settings.db";
    const pid_t first = StartProgram(store);
    // The first copy is on the store once its first-run profile is there.
    bool isUp = false;
    for (int i = 0; i < 400 && !isUp; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
        isUp = RunProgram("--dump-store --store '" + store + "'", folder / "dump.json",
                          folder / "dump.err") == 0 &&
               TempFolder::Read(folder / "dump.json").find("isLevel0Unlocked") != std::string::npos;
    }
    ASSERT_TRUE(isUp) << TempFolder::Read(folder / "dump.err");

    const int second = RunProgram("--headless --max-seconds 1 --store '" + store + "'", folder / "second.out",
                                  folder / "second.err");
    const std::string message = TempFolder::Read(folder / "second.err");
    kill(first, SIGTERM);
    int ignored = 0;
    waitpid(first, &ignored, 0);

    EXPECT_EQ(second, 1);
    EXPECT_NE(message.find("gridlight: the profile " + store +
                           " is in use by another copy of the game (process " + std::to_string(first) +
                           "); close that one first"),
              std::string::npos)
        << message;
    const nlohmann::json dump = nlohmann::json::parse(TempFolder::Read(folder / "dump.json"), nullptr, false);
    EXPECT_EQ(dump.value("VZ_CarsOwned", ""), "0,") << "--dump-store reads while the first copy runs";

    EXPECT_EQ(RunProgram("--headless --max-seconds 0.1 --store '" + store + "'", folder / "third.out",
                         folder / "third.err"),
              0)
        << "the lock goes with the copy that held it: " << TempFolder::Read(folder / "third.err");
}

} // namespace
} // namespace enginetest
