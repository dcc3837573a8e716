/*
 * Opens the surface a run draws on, puts the renderer into the engine and steps the game in fixed
 * frames, drawn or not. Both loops follow one path: ask whether the run is over, let the script
 * act, step the engine, then let the race hook look at the result and decide whether to stop. The
 * drawn loop also finishes and times each frame, and ends by turning the renderer's counters into
 * report fields. The surface comes first, because AddRenderer builds on it.
 */
#include "app/Backends.h"

#include "app/FrameClock.h"
#include "app/GlWindow.h"
#include "app/Options.h"
#include "app/OverlaySetup.h"
#include "app/RaceRun.h"
#include "app/Screenshots.h"
#include "app/Script.h"
#include "engine/Engine.h"
#include "engine/core/SettingsStore.h"
#include "engine/input/Input.h"
#include "engine/render/PoseHistory.h"
#include "engine/render/Renderer.h"
#include "engine/render/SnapshotBuilder.h"
#include "game/data/PlayerSettings.h"
#include "game/services/PlayerSettingsApply.h"

#include <chrono>
#include <iostream>

namespace app {

namespace {

// Seconds of game time per frame in both loops here, whatever the real time spent: sixty frames
// make one second of play.
constexpr double FIXED_FRAME = 1.0 / 60.0;

nlohmann::json DrawingFields(const engine::Renderer& renderer, const FrameTimes& times)
{
    const engine::RenderStats& stats = renderer.Stats();
    // The counters are totals over the run, so 9000 draw calls in 60 frames are reported as 150.
    // With no frame drawn the divisor is 1, which avoids dividing by zero.
    const double frames = stats.framesDrawn > 0 ? double(stats.framesDrawn) : 1.0;
    const engine::TextAudit& texts = renderer.Texts();
    return {{"framesDrawn", stats.framesDrawn},
            {"drawCalls", std::llround(double(stats.drawCalls) / frames)},
            {"triangles", std::llround(double(stats.triangles) / frames)},
            {"frameMsMedian", times.Percentile(0.5)},
            {"frameMsP99", times.Percentile(0.99)},
            {"textOverflow", texts.overflowing},
            {"chineseTexts", texts.chinese},
            {"missingGlyphs", texts.missingGlyphs}};
}

// --screenshot: the frame drawn last, as PNG.
bool WriteExitScreenshot(const GameRun& run, const engine::Renderer& renderer)
{
    // No path given counts as success, so the caller fails the run only when a wanted picture
    // could not be written.
    if (run.options.screenshotPath.empty()) {
        return true;
    }
    std::string error;
    if (!WriteScreenshot(renderer, run.options.screenshotPath, error)) {
        std::cerr << "gridlight: cannot write the screenshot to " << run.options.screenshotPath << ": "
                  << error << '\n';
        return false;
    }
    return true;
}

double MillisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

std::unique_ptr<GlWindow> OpenSurface(const Options& options, bool isPlacementKept)
{
    GlWindow::Setup setup;
    setup.size = options.size;
    setup.isOffscreen = options.offscreen;
    setup.isVsync = !options.offscreen;
    bool isPlacementUnreadable = false;
    if (isPlacementKept && !options.offscreen) {
        if (const auto last =
                engine::WindowPlacement::Load(engine::DefaultWindowPlacementPath(), &isPlacementUnreadable)) {
            // Only the size gives way to --size; the remembered place and fullscreen state still
            // apply.
            if (!options.isSizeGiven) {
                setup.size = {last->width, last->height};
            }
            // Half a position is no use: unless both coordinates are there, position stays empty
            // and the window is centred.
            if (last->x && last->y) {
                setup.position = glm::ivec2(*last->x, *last->y);
            }
            setup.isFullscreen = last->isFullscreen;
        }
    }
    std::string error;
    std::unique_ptr<GlWindow> surface = GlWindow::Open(setup, error);
    if (surface) {
        surface->isPlacementSaved = isPlacementKept && !isPlacementUnreadable;
    } else {
        std::cerr << "gridlight: cannot open " << (options.offscreen ? "an offscreen surface" : "a window")
                  << ": " << error << "\nRun gridlight --headless to run the game without drawing.\n";
    }
    return surface;
}

// The engine takes ownership of both systems, so the pointer returned is borrowed and must not be
// deleted.
engine::Renderer* AddRenderer(GameRun& run, GlWindow& surface)
{
    run.engine.input.SetScreenSize(surface.WindowSize());
    run.engine.AddSystem(std::make_unique<engine::PoseHistory>());
    engine::Renderer& renderer = run.engine.AddSystem(std::make_unique<engine::Renderer>(surface));
    if (!renderer.IsReady()) {
        std::cerr << "gridlight: the renderer cannot start on " << surface.Description()
                  << " (the log tells why)\n";
        return nullptr;
    }
    // Until the player chooses, the quality is the machine's: software rendering keeps time only at
    // the low picture (measured with bench/DrawnRaceBench.sh), a GPU draws the high one easily. The
    // choice is kept in the profile, where the settings panel changes it.
    engine::SettingsStore& store = *run.engine.settings;
    // Written once, on the first drawn run of a profile. It has to happen before the Load below,
    // which then reads the default back like any choice of the player's.
    if (!store.HasKey(PlayerSettingKeys::QUALITY)) {
        store.SetString(PlayerSettingKeys::QUALITY,
                        PlayerSettings::Word(renderer.IsSoftware() ? PlayerSettings::Quality::LOW
                                                                   : PlayerSettings::Quality::HIGH));
    }
    const PlayerSettings settings = PlayerSettings::Load(store);
    renderer.Apply(engine::RenderSettings::ForQuality(GraphicsQualityOf(settings)));
    engine::Debug::Log("Drawing with " + surface.Description() + ", " +
                       PlayerSettings::Word(settings.quality) + " quality");
    return &renderer;
}

void GameRun::BeforeFrame()
{
    if (script) {
        script->BeforeFrame(engine);
    }
}

bool GameRun::IsOver() const
{
    // A limit of 0 is still a limit, since the first test asks only whether one was set.
    return engine.IsQuitRequested() ||
           (options.maxSeconds &&
            engine.time.unscaledTicks >= engine::TimeState::ToTicks(*options.maxSeconds));
}

bool GameRun::AfterFrame()
{
    // The hook goes first, so that the race tests below see the frame that has just run.
    raceHook.AfterFrame(engine);
    // A race that failed to start has nothing that will ever drive it or end it.
    return IsOver() || raceHook.HasRaceFailed() || (options.until == "finish" && raceHook.IsRaceFinished());
}

void RunHeadless(GameRun& run)
{
    run.engine.scenes.isBackgroundLoadAwaited = true; // same input, same frames, however fast the machine
    // Testing before the first frame lets a run that is already over step nothing. AfterFrame
    // tests more, such as a failed race, hence the break.
    while (!run.IsOver()) {
        run.BeforeFrame();
        run.engine.Frame(FIXED_FRAME);
        if (run.AfterFrame()) {
            break;
        }
    }
}

// On success outStatus is left alone, so the caller must set it beforehand. The null returned on
// failure becomes a JSON null.
nlohmann::json RunOffscreen(GameRun& run, GlWindow& surface, int& outStatus)
{
    engine::Renderer* renderer = AddRenderer(run, surface);
    if (!renderer) {
        outStatus = 1;
        return nullptr;
    }
    AddDevOverlay(run, surface); // only when --overlay asks: nothing else takes the surface's events
    // The same frames as headless, each drawn and finished before the next.
    run.engine.scenes.isBackgroundLoadAwaited = true;
    FrameTimes times;
    while (!run.IsOver()) {
        const auto start = std::chrono::steady_clock::now();
        run.BeforeFrame();
        run.engine.Frame(FIXED_FRAME);
        // Finishing before the clock is read makes the sample cover the drawing itself and not
        // just the handing over of commands.
        renderer->Finish();
        times.Add(MillisecondsSince(start));
        if (run.AfterFrame()) {
            break;
        }
    }
    // A failed screenshot changes the exit status but still returns the figures, so the report
    // keeps them.
    if (!WriteExitScreenshot(run, *renderer)) {
        outStatus = 1;
    }
    return DrawingFields(*renderer, times);
}

} // namespace app
