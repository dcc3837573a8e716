// The program in a browser (and under Node): the page's arguments start a session as on the desktop,
// and the browser's frame callback drives it, since a page must never block in a loop of its own.
// Without --headless the page is the window: WebGL 2 on its canvas, its pointers and keys, its sound.

#include "app/App.h"
#include "app/Options.h"
#include "app/WindowLoop.h"
#include "engine/Engine.h"
#include "engine/platform/web/BrowserProfile.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Wall milliseconds of headless frames per callback: fast, and the page still answers between them.
constexpr double HEADLESS_SLICE_MS = 12.0;
constexpr double HEADLESS_FRAME = 1.0 / 60.0;

// What the frame callback owns: the session and, for a drawn run, the window's loop.
struct WebRun
{
    std::unique_ptr<app::GameSession> session;
    std::unique_ptr<app::WindowLoop> window;
};

// The page's arguments, with the store in the profile folder unless they name another.
std::vector<std::string> Arguments(int argc, char** argv)
{
    std::vector<std::string> arguments(argv, argv + argc);
    bool hasStore = false;
    for (const std::string& argument : arguments) {
        hasStore = hasStore || argument == "--store" || argument.rfind("--store=", 0) == 0;
    }
    if (!hasStore) {
        arguments.push_back("--store");
        arguments.push_back(engine::BrowserProfile::StorePath());
    }
    return arguments;
}

// Ends the run: its report, then the runtime's exit (which main left kept alive for the frame
// callback), which tells the page the status.
void End(WebRun* run)
{
    emscripten_cancel_main_loop();
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, nullptr);
    const nlohmann::json drawing = run->window ? run->window->Figures() : nlohmann::json();
    const int status = run->session->Finish(drawing, run->window ? run->window->Status() : 0);
    run->window.reset();
    delete run;
    emscripten_force_exit(status);
}

void HeadlessFrames(void* argument)
{
    auto* run = static_cast<WebRun*>(argument);
    app::GameRun& game = run->session->Run();
    const double until = emscripten_get_now() + HEADLESS_SLICE_MS;
    bool isOver = game.IsOver();
    while (!isOver && emscripten_get_now() < until) {
        game.BeforeFrame();
        game.engine.Frame(HEADLESS_FRAME);
        isOver = game.AfterFrame();
    }
    if (isOver) {
        End(run);
    }
}

void WindowFrame(void* argument)
{
    auto* run = static_cast<WebRun*>(argument);
    const bool isRunning = run->window->Frame();
    // For whoever watches the page: frames shown, when the first one was, and the game's seconds
    // (its unpaused clock, which runs slower than the wall's when frames come late).
    EM_ASM(
        {
            Module.framesShown = (Module.framesShown || 0) + 1;
            if (Module.framesShown == 1) {
                Module.firstFrameMs = performance.now();
            }
            Module.gameSeconds = $0;
        },
        run->session->Run().engine.time.UnscaledTime());
    if (!isRunning) {
        End(run);
    }
}

// A hidden page gets no more frame callbacks: the window's frame runs once at once, so the game
// hears the page go (SDL's hidden window event, which pauses a race and its sound, as a window that
// loses the front does) before the browser stops it.
EM_BOOL PageVisibilityChanged(int, const EmscriptenVisibilityChangeEvent* event, void* argument)
{
    if (event->hidden) {
        WindowFrame(argument);
    }
    return EM_FALSE;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> arguments = Arguments(argc, argv);
    std::vector<char*> pointers;
    for (std::string& argument : arguments) {
        pointers.push_back(argument.data());
    }
    app::SessionSetup setup;
    setup.storeOpened = &engine::BrowserProfile::SaveAfterEachCommit;
    setup.isWindowPlacementKept = false;
    int status = 0;
    auto run = std::make_unique<WebRun>();
    run->session = app::GameSession::Start(static_cast<int>(pointers.size()), pointers.data(), status, setup);
    if (!run->session) {
        return status;
    }
    app::GameRun& game = run->session->Run();
    if (game.options.headless) {
        game.engine.scenes.isBackgroundLoadAwaited = true; // the same frames as the desktop's headless run
        // Headless frames follow each other at once, not at the screen's rate.
        emscripten_set_main_loop_arg(&HeadlessFrames, run.release(), 0, 0);
        emscripten_set_main_loop_timing(EM_TIMING_SETIMMEDIATE, 1);
    } else {
        run->window = std::make_unique<app::WindowLoop>(game, *run->session->Surface());
        if (!run->window->IsReady()) {
            return 1;
        }
        // One frame per screen refresh; the browser stops them while the page is hidden.
        WebRun* owned = run.release();
        emscripten_set_visibilitychange_callback(owned, EM_FALSE, &PageVisibilityChanged);
        emscripten_set_main_loop_arg(&WindowFrame, owned, 0, 0);
    }
    // The callback owns the run from here; main leaves with the runtime kept alive for it.
    emscripten_exit_with_live_runtime();
}
