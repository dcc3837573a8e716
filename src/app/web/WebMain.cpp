// The program in a browser (and under Node): the page's arguments start a session as on the desktop,
// and the browser's frame callback drives it, since a page must never block in a loop of its own.

#include "app/App.h"
#include "app/Options.h"
#include "engine/platform/web/BrowserProfile.h"

#include <emscripten.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Wall milliseconds of headless frames per callback: fast, and the page still answers between them.
constexpr double HEADLESS_SLICE_MS = 12.0;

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
void End(app::GameSession* session)
{
    emscripten_cancel_main_loop();
    const int status = session->Finish();
    delete session;
    emscripten_force_exit(status);
}

void HeadlessFrames(void* argument)
{
    auto* session = static_cast<app::GameSession*>(argument);
    const double until = emscripten_get_now() + HEADLESS_SLICE_MS;
    bool isRunning = true;
    while (isRunning && emscripten_get_now() < until) {
        isRunning = session->HeadlessFrame();
    }
    if (!isRunning) {
        End(session);
    }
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
    int status = 0;
    std::unique_ptr<app::GameSession> session =
        app::GameSession::Start(static_cast<int>(pointers.size()), pointers.data(), status, setup);
    if (!session) {
        return status;
    }
    // The callback owns the session from here. Headless frames follow each other at once, not at the
    // screen's rate; main then leaves with the runtime kept alive for the callback.
    emscripten_set_main_loop_arg(&HeadlessFrames, session.release(), 0, 0);
    emscripten_set_main_loop_timing(EM_TIMING_SETIMMEDIATE, 1);
    emscripten_exit_with_live_runtime();
}
