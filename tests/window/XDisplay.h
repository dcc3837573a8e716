#pragma once

#include "engine/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace windowtest {

using enginetest::TempFolder;

// A program started by a test and ended by it, by its process id, if it is still running.
class Child
{
public:
    Child() = default;
    // Runs argv with extra environment entries; keepFd stays open in the child.
    Child(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv, int keepFd = -1)
    {
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) {
            env.emplace_back(*e);
        }
        env.insert(env.end(), extraEnv.begin(), extraEnv.end());
        std::vector<char*> args, envs;
        for (const std::string& a : argv) {
            args.push_back(const_cast<char*>(a.c_str()));
        }
        args.push_back(nullptr);
        for (const std::string& e : env) {
            envs.push_back(const_cast<char*>(e.c_str()));
        }
        envs.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (keepFd >= 0) {
            fcntl(keepFd, F_SETFD, 0);
        }
        if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), envs.data()) != 0) {
            pid = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
    }
    Child(Child&& other) noexcept : pid(other.pid) { other.pid = -1; }
    Child& operator=(Child&& other) noexcept
    {
        std::swap(pid, other.pid);
        return *this;
    }
    ~Child() { Stop(); }

    bool IsStarted() const { return pid > 0; }
    // Waits up to seconds for the program to end by itself; its exit status, or -1 when it did not.
    int Wait(double seconds)
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (pid > 0) {
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) {
                pid = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            if (std::chrono::steady_clock::now() > until) {
                return -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return -1;
    }
    // Asks the program to end (SIGTERM, which SDL turns into a quit) and waits; its exit status.
    int Quit(double seconds)
    {
        if (pid <= 0) {
            return -1;
        }
        kill(pid, SIGTERM);
        return Wait(seconds);
    }
    void Stop()
    {
        if (pid > 0) {
            kill(pid, SIGTERM);
            if (Wait(5.0) < 0 && pid > 0) {
                kill(pid, SIGKILL);
                waitpid(pid, nullptr, 0);
            }
            pid = -1;
        }
    }

private:
    pid_t pid = -1;
};

// Polls a condition every 50 ms of real time for at most seconds.
inline bool WaitUntil(double seconds, const std::function<bool()>& condition)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > until) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

inline bool HasProgram(const char* name)
{
    return std::system(("command -v " + std::string(name) + " >/dev/null 2>&1").c_str()) == 0;
}

// A virtual X display of its own (Xvfb, a screen larger than the window so there is desktop around
// it), and xdotool to press keys and click on it as a person would.
class XDisplay
{
public:
    XDisplay()
    {
        int fds[2];
        if (pipe(fds) != 0) {
            return;
        }
        server = Child({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1600x900x24",
                        "-nolisten", "tcp", "-noreset"},
                       {}, fds[1]);
        close(fds[1]);
        pollfd wait{fds[0], POLLIN, 0};
        std::string number;
        char c = 0;
        while (poll(&wait, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') {
            number += c;
        }
        close(fds[0]);
        if (!number.empty()) {
            name = ":" + number;
        }
    }

    bool IsUp() const { return server.IsStarted() && !name.empty(); }
    const std::string& Name() const { return name; }

    // Runs xdotool on this display; its standard output.
    std::string XDoTool(const std::string& arguments) const
    {
        TempFolder folder;
        const std::string command =
            "DISPLAY=" + name + " xdotool " + arguments + " >'" + (folder / "out") + "' 2>/dev/null";
        if (std::system(command.c_str()) != 0) {
            return "";
        }
        return TempFolder::Read(folder / "out");
    }

private:
    Child server;
    std::string name;
};

// The real game in a window on a display, with its own store, log and report, and a config folder
// of its own unless it is given one (so that runs one after the other can share it).
class WindowGame
{
public:
    WindowGame(const XDisplay& display, const std::string& arguments, const std::string& configFolder = "")
        : display(display)
    {
        const std::string command = "exec '" GRIDLIGHT_BINARY "' --store '" + (folder / "s.db") +
                                    "' --log '" + (folder / "log.txt") + "' --report '" +
                                    (folder / "report.json") + "' " + arguments + " >'" + (folder / "out") +
                                    "' 2>'" + (folder / "err") + "'";
        process = Child({"sh", "-c", command},
                        {"DISPLAY=" + display.Name(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
                         "XDG_CONFIG_HOME=" + (configFolder.empty() ? folder / "config" : configFolder),
                         "XDG_DATA_HOME=" + (folder / "data"), "LP_NUM_THREADS=2"});
    }

    // The game window's X id, once it is shown; empty when it never came.
    std::string Window(double seconds = 20.0)
    {
        if (window.empty()) {
            WaitUntil(seconds, [this] {
                const std::string found = display.XDoTool("search --onlyvisible --name Gridlight");
                window = found.substr(0, found.find('\n'));
                return !window.empty();
            });
        }
        return window;
    }
    bool WaitForLog(const std::string& line, double seconds)
    {
        return WaitUntil(seconds, [&] { return Log().find(line) != std::string::npos; });
    }
    // The window's size and place on the screen, as "WxH+X+Y"; empty without a window.
    std::string Geometry() const
    {
        const std::string out = display.XDoTool("getwindowgeometry --shell " + window);
        const auto value = [&](const std::string& key) {
            const std::size_t at = out.find(key + "=");
            return at == std::string::npos
                       ? std::string()
                       : out.substr(at + key.size() + 1, out.find('\n', at) - at - key.size() - 1);
        };
        return value("WIDTH") + "x" + value("HEIGHT") + "+" + value("X") + "+" + value("Y");
    }
    // Quits the game as the desktop would and waits; its exit status.
    int Quit(double seconds = 15.0) { return process.Quit(seconds); }
    std::string Log() const { return TempFolder::Read(folder / "log.txt"); }
    std::string Errors() const { return TempFolder::Read(folder / "err"); }
    // Waits for the game to end by itself and reads its report.
    nlohmann::json Finish(double seconds, int& outStatus)
    {
        outStatus = process.Wait(seconds);
        return nlohmann::json::parse(TempFolder::Read(folder / "report.json"), nullptr, false);
    }
    const TempFolder& Folder() const { return folder; }

private:
    const XDisplay& display;
    TempFolder folder;
    Child process;
    std::string window;
};

// A test with a virtual X display of its own, skipped where Xvfb or xdotool is missing.
class XDisplayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!HasProgram("Xvfb") || !HasProgram("xdotool")) {
            GTEST_SKIP() << "Xvfb or xdotool is not installed (scripts/install-deps.sh installs both)";
        }
        display = std::make_unique<XDisplay>();
        ASSERT_TRUE(display->IsUp()) << "Xvfb did not start";
    }

    std::unique_ptr<XDisplay> display;
};

} // namespace windowtest
