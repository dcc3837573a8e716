#include "app/App.h"

#include "app/Backends.h"
#include "app/GlWindow.h"
#include "app/Options.h"
#include "app/RaceRun.h"
#include "app/Report.h"
#include "app/Script.h"
#include "content/Scenes.h"
#include "engine/core/Engine.h"
#include "engine/core/SqliteSettingsStore.h"
#include "engine/platform/DataFolder.h"

#include <chrono>
#include <iostream>

namespace app {

int Run(int argc, char** argv)
{
    std::optional<int> exitStatus;
    const Options options = ParseOptions(argc, argv, exitStatus);
    if (exitStatus) {
        return *exitStatus;
    }
    const std::string storePath = options.storePath.empty() ? engine::DefaultStorePath() : options.storePath;

    if (options.dumpStore) {
        const auto store = engine::SqliteSettingsStore::Open(storePath);
        WriteJson(StoreDump(*store), "-");
        return 0;
    }
    const auto wallStart = std::chrono::steady_clock::now();
    // A drawn run's surface is made first, so it outlives the engine and the renderer's GL objects.
    std::unique_ptr<GlWindow> surface;
    if (!options.headless) {
        surface = OpenSurface(options);
        if (!surface) {
            return 1;
        }
    }
    engine::Engine engine;
    if (!options.logPath.empty() && !engine.log.OpenFile(options.logPath)) {
        std::cerr << "gridlight: cannot write the log file " << options.logPath << '\n';
        return 2;
    }
    // Opened once the log is ready, so a damaged store's error line reaches the log file too.
    engine.settings = engine::SqliteSettingsStore::Open(storePath);
    if (options.seed) {
        engine.random.Seed(*options.seed);
    }
    std::optional<Script> script;
    if (!options.scriptPath.empty()) {
        std::string problem;
        script = Script::Load(options.scriptPath, problem);
        if (!script) {
            std::cerr << "gridlight: " << problem << '\n';
            return 2;
        }
    }
    content::RegisterGame(engine);
    RaceSceneHook raceHook(options.autopilot);
    if (options.raceLevel) {
        if (!StartRace(engine, *options.raceLevel)) {
            return 2;
        }
    } else {
        engine.scenes.LoadSceneNow(0);
    }
    raceHook.AfterFrame(engine);
    GameRun run{engine, options, raceHook, script ? &*script : nullptr};
    int status = 0;
    nlohmann::json drawing;
    if (options.headless) {
        RunHeadless(run);
    } else if (options.offscreen) {
        drawing = RunOffscreen(run, *surface, status);
    } else {
        drawing = RunWindow(run, *surface, status);
    }
    if (drawing.is_null() && status != 0) {
        return status;
    }

    const double wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    nlohmann::json report = EngineReport(engine, wallSeconds);
    report.update(raceHook.ReportFields());
    if (!drawing.is_null()) {
        report["drawing"] = drawing;
    }
    if (script) {
        report["script"] = {
            {"steps", script->Steps().size()}, {"done", script->StepsDone()}, {"error", script->Error()}};
    }
    if (!options.reportPath.empty() && !WriteJson(report, options.reportPath)) {
        std::cerr << "gridlight: cannot write the report to " << options.reportPath << '\n';
        return 1;
    }
    return status;
}

} // namespace app
