#pragma once

#include "app/Backends.h"

#include <functional>
#include <memory>

namespace engine {
class Engine;
class FileLock;
class SettingsStore;
} // namespace engine

namespace app {

// What a back end adds to a session as it starts.
struct SessionSetup
{
    // Called once the settings store is open, before the first scene loads.
    std::function<void(engine::SettingsStore&)> storeOpened;
    // Whether the window opens where the last one was closed (a browser's page has no such place).
    bool isWindowPlacementKept = true;
};

// One run of the program from its command line to its report, shared by every back end: a blocking
// loop on the desktop, a frame callback in the browser.
class GameSession
{
public:
    // Sets the run up to its first frame: the drawing surface when it draws, the engine, the store,
    // the script, the first scene. Nullptr, with outStatus, when the run is over before it (--help,
    // --dump-store, a bad flag, no surface, a race that cannot start).
    static std::unique_ptr<GameSession> Start(int argc, char** argv, int& outStatus,
                                              const SessionSetup& setup = {});
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    GameRun& Run() { return *run; }
    const Options& RunOptions() const { return *options; }
    // The window or offscreen surface; null in a headless run.
    GlWindow* Surface() const { return surface.get(); }
    // Writes the report (with a drawn run's figures) and closes the log; the run's exit status, which
    // is status unless the report or log fail.
    int Finish(const nlohmann::json& drawing, int status);

private:
    GameSession();

    std::unique_ptr<Options> options;
    std::unique_ptr<engine::FileLock> profileLock; // held for the run: one copy of the game per profile
    // Declared before the engine, so it outlives the renderer's GL objects.
    std::unique_ptr<GlWindow> surface;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<RaceSceneHook> raceHook;
    std::unique_ptr<Script> script;
    std::unique_ptr<GameRun> run;
    double wallStart = 0.0; // steady-clock seconds at the start
};

// Runs the program; returns its exit status.
int Run(int argc, char** argv);

} // namespace app
