#include "app/App.h"

#include "app/GlWindow.h"
#include "app/Options.h"
#include "app/RaceRun.h"
#include "app/Report.h"
#include "app/Script.h"
#include "content/Scenes.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SettingsStore.h"
#include "engine/core/SqliteSettingsStore.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/FileLock.h"
#include "game/data/PlayerSettings.h"
#include "game/data/ReplayShelf.h"

#include <chrono>
#include <filesystem>
#include <iostream>
#include <optional>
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

// --challenge's word (checked by the options) to the setting; any other text leaves it as it is.
void ParseChallenge(const std::string& word, PlayerSettings::Challenge& out)
{
    using Challenge = PlayerSettings::Challenge;
    for (Challenge challenge : {Challenge::EASY, Challenge::NORMAL, Challenge::HARD}) {
        if (word == PlayerSettings::Word(challenge)) {
            out = challenge;
        }
    }
}

// Takes the profile's lock for the run's life. A second copy of the game on the same profile would write
// back what it read at its start over the first copy's commits, so it is refused. None (and outRefusal)
// when another copy holds it; a lock file that cannot be made only leaves a line for the log.
std::unique_ptr<engine::FileLock> LockProfile(const std::string& storePath, std::string& outRefusal,
                                              std::string& outUnlocked)
{
    if (storePath == ":memory:") {
        return nullptr;
    }
    std::error_code ignored;
    const std::filesystem::path folder = std::filesystem::path(storePath).parent_path();
    if (!folder.empty()) {
        std::filesystem::create_directories(folder, ignored);
    }
    engine::FileLock::Outcome outcome = engine::FileLock::Outcome::TAKEN;
    std::string holder, why;
    auto lock = engine::FileLock::TryTake(storePath + ".lock", outcome, holder, why);
    if (outcome == engine::FileLock::Outcome::HELD_ELSEWHERE) {
        outRefusal = "the profile " + storePath + " is in use by another copy of the game" +
                     (holder.empty() ? "" : " (process " + holder + ")") + "; close that one first";
    } else if (outcome == engine::FileLock::Outcome::UNAVAILABLE) {
        outUnlocked = "The profile's lock file " + storePath + ".lock cannot be made (" + why +
                      "); another copy of the game could change the profile at the same time";
    }
    return lock;
}

double SteadySeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace

GameSession::GameSession() = default;
GameSession::~GameSession() = default;

std::unique_ptr<GameSession> GameSession::Start(int argc, char** argv, int& outStatus,
                                                const SessionSetup& setup)
{
    std::optional<int> exitStatus;
    std::unique_ptr<GameSession> session(new GameSession());
    session->options = std::make_unique<Options>(ParseOptions(argc, argv, exitStatus));
    const Options& options = *session->options;
    if (exitStatus) {
        outStatus = *exitStatus;
        return nullptr;
    }
    const std::string storePath = options.storePath.empty() ? engine::DefaultStorePath() : options.storePath;
    // A replay is read and judged before anything else is touched: a refused one changes nothing.
    std::optional<Replay> replay;
    if (!options.replayPath.empty()) {
        std::string why;
        replay = ReplayShelf::Load(options.replayPath, why);
        if (!replay) {
            std::cerr << "gridlight: --replay " << options.replayPath << ": refused, " << why << '\n';
            outStatus = EXIT_BAD_COMMAND;
            return nullptr;
        }
    }

    if (options.dumpStore) {
        outStatus = DumpStore(storePath);
        return nullptr;
    }

    session->wallStart = SteadySeconds();
    std::string refusal, unlocked;
    session->profileLock = LockProfile(storePath, refusal, unlocked);
    if (!refusal.empty()) {
        std::cerr << "gridlight: " << refusal << '\n';
        outStatus = EXIT_FAILED;
        return nullptr;
    }
    // The engine (and its log file) before the surface, so what opening the window says, a damaged
    // window.json among it, reaches the log file too. The surface still outlives the engine.
    session->engine = std::make_unique<engine::Engine>();
    engine::Engine& engine = *session->engine;
    if (!options.logPath.empty() && !engine.log.OpenFile(options.logPath)) {
        std::cerr << "gridlight: cannot write the log file " << options.logPath << '\n';
        outStatus = EXIT_BAD_COMMAND;
        return nullptr;
    }
    if (!options.headless) {
        session->surface = OpenSurface(options, setup.isWindowPlacementKept);
        if (!session->surface) {
            outStatus = EXIT_FAILED;
            return nullptr;
        }
    }
    // Opened once the log is ready, so a damaged store's error line reaches the log file too.
    if (!unlocked.empty()) {
        engine::Debug::LogError(unlocked);
    }
    engine.settings = engine::SqliteSettingsStore::Open(storePath);
    if (setup.storeOpened) {
        setup.storeOpened(*engine.settings);
    }
    if (!options.language.empty() || !options.challenge.empty() || !options.ghost.empty()) {
        PlayerSettings settings = PlayerSettings::Load(*engine.settings);
        PlayerSettings::ParseLanguage(options.language, settings.language);
        ParseChallenge(options.challenge, settings.challenge);
        if (!options.ghost.empty()) {
            settings.isGhostOn = options.ghost == "on";
        }
        settings.Save(*engine.settings);
    }
    if (options.quality) {
        PlayerSettings settings = PlayerSettings::Load(*engine.settings);
        settings.quality = *options.quality == engine::GraphicsQuality::LOW ? PlayerSettings::Quality::LOW
                                                                            : PlayerSettings::Quality::HIGH;
        settings.Save(*engine.settings);
    }
    if (options.seed) {
        engine.random.Seed(*options.seed);
    }
    if (!options.scriptPath.empty()) {
        std::string problem;
        std::optional<Script> script = Script::Load(options.scriptPath, problem);
        if (!script) {
            std::cerr << "gridlight: " << problem << '\n';
            outStatus = EXIT_BAD_COMMAND;
            return nullptr;
        }
        session->script = std::make_unique<Script>(std::move(*script));
    }
    content::RegisterGame(engine);
    session->raceHook = std::make_unique<RaceSceneHook>(engine, options.autopilot, options.autopilotSkill);
    if (replay) {
        std::string why;
        if (!StartReplay(engine, std::move(*replay), why)) {
            std::cerr << "gridlight: --replay " << options.replayPath << ": refused, " << why << '\n';
            outStatus = EXIT_BAD_COMMAND;
            return nullptr;
        }
    } else if (options.raceLevel) {
        const RaceStart start = StartRace(engine, *options.raceLevel);
        if (start != RaceStart::STARTED) {
            outStatus = start == RaceStart::NO_SUCH_LEVEL ? EXIT_BAD_COMMAND : EXIT_FAILED;
            return nullptr;
        }
    } else {
        engine.scenes.LoadSceneNow(0);
    }
    session->raceHook->AfterFrame(engine);
    session->run =
        std::make_unique<GameRun>(GameRun{engine, options, *session->raceHook, session->script.get()});
    outStatus = EXIT_OK;
    return session;
}

int GameSession::Finish(const nlohmann::json& drawing, int status)
{
    nlohmann::json report = EngineReport(*engine, SteadySeconds() - wallStart);
    report.update(raceHook->ReportFields());
    if (!drawing.is_null()) {
        report["drawing"] = drawing;
    }
    if (script) {
        report["script"] = {
            {"steps", script->Steps().size()}, {"done", script->StepsDone()}, {"error", script->Error()}};
    }
    // A store that fell back to memory keeps nothing of this run; a bot learns it here.
    const auto* store = dynamic_cast<const engine::SqliteSettingsStore*>(engine->settings.get());
    report["storeKept"] = !store || store->IsKeptOnDisk();
    if (report.value("payoutKept", true) == false) {
        std::cerr << "gridlight: the race's payout was not kept by the store (the log tells why)\n";
        status = EXIT_FAILED;
    }
    if (raceHook->HasRaceFailed()) {
        std::cerr << "gridlight: the race cannot start; the run ends\n";
        status = EXIT_FAILED;
    }
    std::string why;
    const std::string& reportPath = options->reportPath;
    if (!reportPath.empty() && !WriteJson(report, reportPath, why)) {
        std::cerr << "gridlight: cannot write the report to " << reportPath << " (" << why << ")\n";
        status = EXIT_FAILED;
    }
    if (!engine->log.CloseFile(why)) {
        std::cerr << "gridlight: cannot write the log file " << options->logPath << " (" << why << ")\n";
        status = EXIT_FAILED;
    }
    return status;
}

int Run(int argc, char** argv)
{
    int status = EXIT_OK;
    const std::unique_ptr<GameSession> session = GameSession::Start(argc, argv, status);
    if (!session) {
        return status;
    }
    GameRun& run = session->Run();
    nlohmann::json drawing;
    if (run.options.headless) {
        RunHeadless(run);
    } else if (run.options.offscreen) {
        drawing = RunOffscreen(run, *session->Surface(), status);
    } else {
        drawing = RunWindow(run, *session->Surface(), status);
    }
    if (drawing.is_null() && status != EXIT_OK) {
        return status; // the renderer could not start
    }
    return session->Finish(drawing, status);
}

} // namespace app
