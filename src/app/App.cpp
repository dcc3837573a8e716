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
#include <vector>

namespace app {

namespace {

// Exit statuses.
constexpr int EXIT_OK = 0;
constexpr int EXIT_FAILED = 1;      // the run could not do what was asked: a race that cannot start,
                                    // a report, log or dump that was not written whole
constexpr int EXIT_BAD_COMMAND = 2; // a bad flag or value, a script refused, no such level

// Prints every key of the store; reads the file only, so a missing or foreign file is left as it is.
int DumpStore(const std::string& path)
{
    std::string error;
    const auto store = engine::SqliteSettingsStore::OpenForReading(path, error);
    if (!store) {
        std::cerr << "gridlight: --dump-store: " << error << '\n';
        return EXIT_FAILED;
    }
    std::vector<std::string> oddKeys;
    const nlohmann::json dump = StoreDump(*store, oddKeys);
    for (const std::string& key : oddKeys) {
        std::cerr << "gridlight: --dump-store: " << key
                  << " holds bytes that are not UTF-8 text; they are shown as \\xNN\n";
    }
    if (!WriteJson(dump, "-", error)) {
        std::cerr << "gridlight: --dump-store: cannot write to standard output (" << error << ")\n";
        return EXIT_FAILED;
    }
    return EXIT_OK;
}

// Writes the report and closes the log; the run's exit status.
int Finish(engine::Engine& engine, const Options& options, RaceSceneHook& raceHook, const Script* script,
           double wallSeconds, const nlohmann::json& drawing, int status)
{
    nlohmann::json report = EngineReport(engine, wallSeconds);
    report.update(raceHook.ReportFields());
    if (!drawing.is_null()) {
        report["drawing"] = drawing;
    }
    if (script) {
        report["script"] = {
            {"steps", script->Steps().size()}, {"done", script->StepsDone()}, {"error", script->Error()}};
    }
    if (raceHook.HasRaceFailed()) {
        std::cerr << "gridlight: the race cannot start; the run ends\n";
        status = EXIT_FAILED;
    }
    std::string why;
    if (!options.reportPath.empty() && !WriteJson(report, options.reportPath, why)) {
        std::cerr << "gridlight: cannot write the report to " << options.reportPath << " (" << why << ")\n";
        status = EXIT_FAILED;
    }
    if (!engine.log.CloseFile(why)) {
        std::cerr << "gridlight: cannot write the log file " << options.logPath << " (" << why << ")\n";
        status = EXIT_FAILED;
    }
    return status;
}

} // namespace

int Run(int argc, char** argv)
{
    std::optional<int> exitStatus;
    const Options options = ParseOptions(argc, argv, exitStatus);
    if (exitStatus) {
        return *exitStatus;
    }
    const std::string storePath = options.storePath.empty() ? engine::DefaultStorePath() : options.storePath;

    if (options.dumpStore) {
        return DumpStore(storePath);
    }

    const auto wallStart = std::chrono::steady_clock::now();
    // A drawn run's surface is made first, so it outlives the engine and the renderer's GL objects.
    std::unique_ptr<GlWindow> surface;
    if (!options.headless) {
        surface = OpenSurface(options);
        if (!surface) {
            return EXIT_FAILED;
        }
    }
    engine::Engine engine;
    if (!options.logPath.empty() && !engine.log.OpenFile(options.logPath)) {
        std::cerr << "gridlight: cannot write the log file " << options.logPath << '\n';
        return EXIT_BAD_COMMAND;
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
            return EXIT_BAD_COMMAND;
        }
    }
    content::RegisterGame(engine);
    RaceSceneHook raceHook(engine, options.autopilot);
    if (options.raceLevel) {
        const RaceStart start = StartRace(engine, *options.raceLevel);
        if (start != RaceStart::STARTED) {
            return start == RaceStart::NO_SUCH_LEVEL ? EXIT_BAD_COMMAND : EXIT_FAILED;
        }
    } else {
        engine.scenes.LoadSceneNow(0);
    }
    raceHook.AfterFrame(engine);
    GameRun run{engine, options, raceHook, script ? &*script : nullptr};
    int status = EXIT_OK;
    nlohmann::json drawing;
    if (options.headless) {
        RunHeadless(run);
    } else if (options.offscreen) {
        drawing = RunOffscreen(run, *surface, status);
    } else {
        drawing = RunWindow(run, *surface, status);
    }
    if (drawing.is_null() && status != EXIT_OK) {
        return status; // the renderer could not start
    }

    const double wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    return Finish(engine, options, raceHook, script ? &*script : nullptr, wallSeconds, drawing, status);
}

} // namespace app
