/*
 * Turns the command line into one run of the game and an exit status. Run handles the requests
 * that need no engine first, then sets up the log, settings, seed and script before any scene
 * loads, because loading may already use them. RunHeadless then steps fixed frames until a quit,
 * the time limit or a finished race, with the race hook looking at the engine after each one. The
 * report is gathered last, while the engine and its scene are still alive. Set-up failures return
 * 2 and an unwritable report returns 1.
 */
#include "app/App.h"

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

namespace {

constexpr double HEADLESS_FRAME = 1.0 / 60.0;

void RunHeadless(engine::Engine& engine, const Options& options, RaceSceneHook& raceHook, Script* script)
{
    engine.scenes.isBackgroundLoadAwaited = true; // same input, same frames, however fast the machine
    const double limit = options.maxSeconds.value_or(0.0);
    // The tiny margin absorbs rounding: if sixty frames of 1/60 s add up to just under 1.0, a
    // limit of 1 still stops there instead of running a 61st frame. A limit of 0 runs no frames,
    // and without a limit the time is not checked.
    while (!engine.IsQuitRequested() && (!options.maxSeconds || engine.time.unscaledTime + 1e-9 < limit)) {
        if (script) {
            script->BeforeFrame(engine);
        }
        engine.Frame(HEADLESS_FRAME);
        raceHook.AfterFrame(engine);
        if (options.until == "finish" && raceHook.IsRaceFinished()) {
            break;
        }
    }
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
        const auto store = engine::SqliteSettingsStore::Open(storePath);
        WriteJson(StoreDump(*store), "-");
        return 0;
    }
    // Either flag is enough to go on, so --max-seconds alone also runs without a window.
    if (!options.headless && !options.maxSeconds) {
        std::cout << "gridlight: the game window comes in a later version; run with --headless "
                     "--max-seconds T to run the game without one.\n";
        return 0;
    }

    const auto wallStart = std::chrono::steady_clock::now();
    engine::Engine engine;
    if (!options.logPath.empty() && !engine.log.OpenFile(options.logPath)) {
        std::cerr << "gridlight: cannot write the log file " << options.logPath << '\n';
        return 2;
    }
    // Opened once the log is ready, so a damaged store's error line reaches the log file too.
    engine.settings = engine::SqliteSettingsStore::Open(storePath);
    // Tests whether a seed was given, not its value, so --seed 0 counts as a seed.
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
    // The first scene is loaded outside the frame loop, so the hook is called once here. Otherwise
    // the race watch and the autopilot would miss the first frame.
    raceHook.AfterFrame(engine);
    RunHeadless(engine, options, raceHook, script ? &*script : nullptr);

    const double wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    nlohmann::json report = EngineReport(engine, wallSeconds);
    report.update(raceHook.ReportFields());
    if (script) {
        report["script"] = {
            {"steps", script->Steps().size()}, {"done", script->StepsDone()}, {"error", script->Error()}};
    }
    if (!options.reportPath.empty() && !WriteJson(report, options.reportPath)) {
        std::cerr << "gridlight: cannot write the report to " << options.reportPath << '\n';
        return 1;
    }
    return 0;
}

} // namespace app
