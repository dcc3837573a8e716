#pragma once

#include <functional>
#include <memory>

namespace engine {
class Engine;
class SettingsStore;
} // namespace engine

namespace app {

class RaceSceneHook;
class Script;
struct Options;

// What a back end adds to a session as it starts.
struct SessionSetup
{
    // Called once the settings store is open, before the first scene loads.
    std::function<void(engine::SettingsStore&)> storeOpened;
};

// One run of the program from its command line to its report, shared by every back end: a blocking
// loop on the desktop, a frame callback in the browser.
class GameSession
{
public:
    // Sets the run up to its first frame. Nullptr, with outStatus, when the run is over before it
    // (--help, --dump-store, a bad flag, a race that cannot start).
    static std::unique_ptr<GameSession> Start(int argc, char** argv, int& outStatus,
                                              const SessionSetup& setup = {});
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // One headless frame (1/60 s of game time); false once the run is over.
    bool HeadlessFrame();
    bool IsOver() const;
    // Writes the report and closes the log; the run's exit status.
    int Finish();

    engine::Engine& GameEngine() { return *engine; }
    const Options& RunOptions() const { return *options; }

private:
    GameSession();

    std::unique_ptr<Options> options;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<RaceSceneHook> raceHook;
    std::unique_ptr<Script> script;
    double wallStart = 0.0; // steady-clock seconds at the start
    bool isOver = false;
};

// Runs the program; returns its exit status.
int Run(int argc, char** argv);

} // namespace app
