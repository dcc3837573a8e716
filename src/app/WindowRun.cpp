#include "app/WindowLoop.h"

#include "app/Backends.h"
#include "app/GlWindow.h"
#include "app/Options.h"
#include "app/OverlaySetup.h"
#include "app/Screenshots.h"
#include "engine/Engine.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/platform/WindowPlacement.h"
#include "engine/render/PoseHistory.h"
#include "engine/render/Renderer.h"
#include "game/data/PlayerSettings.h"
#include "game/services/PlayerSettingsApply.h"

#include <SDL.h>

#include <chrono>
#include <iostream>
#include <string>

namespace app {

// The window's own keys and events; everything else goes on to the engine's input.
class WindowEvents
{
public:
    WindowEvents(GameRun& run, GlWindow& window) : run(run), window(window) {}

    WindowEventTaker overlay; // the developer overlay's first look at each event, if there is one

    // Every SDL event of the window loop comes through here, in order.
    void Handle(const SDL_Event& event)
    {
        switch (event.type) {
        case SDL_QUIT:
            run.engine.RequestQuit();
            return;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                run.engine.input.SetScreenSize(window.WindowSize());
            }
            break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_F11 && event.key.repeat == 0) {
                window.ToggleFullscreen();
                return;
            }
            if (event.key.keysym.sym == SDLK_F12 && event.key.repeat == 0) {
                isScreenshotAsked = true;
                return;
            }
            if (event.key.keysym.sym == SDLK_F8 && event.key.repeat == 0) {
                ToggleQuality();
                return;
            }
            break;
        default:
            break;
        }
        if (overlay && overlay(event)) {
            return;
        }
        run.engine.input.HandleSdlEvent(event);
    }

    // F8: the other graphics quality at once, kept in the profile as the settings panel keeps it.
    static void ToggleQuality()
    {
        PlayerSettings settings = PlayerSettings::Load();
        settings.quality = settings.quality == PlayerSettings::Quality::LOW ? PlayerSettings::Quality::HIGH
                                                                            : PlayerSettings::Quality::LOW;
        settings.Save();
        ApplyPlayerSettings(settings);
        engine::Debug::Log(std::string("Graphics quality ") + PlayerSettings::Word(settings.quality));
    }

    // F12: the frame just drawn goes to the pictures folder, before it is presented.
    void AfterDraw(const engine::Renderer& renderer)
    {
        if (!isScreenshotAsked) {
            return;
        }
        isScreenshotAsked = false;
        std::string error;
        const std::string path = NewPicturesPath(error);
        if (!path.empty() && WriteScreenshot(renderer, path, error)) {
            engine::Debug::Log("Screenshot written to " + path);
        } else {
            engine::Debug::LogError("Cannot write a screenshot: " + error);
        }
    }

private:
    GameRun& run;
    GlWindow& window;
    bool isScreenshotAsked = false;
};

WindowLoop::WindowLoop(GameRun& run, GlWindow& window)
    : run(run), window(window), renderer(AddRenderer(run, window)),
      events(std::make_unique<WindowEvents>(run, window))
{
    if (renderer) {
        engine::Debug::Log("Window: " + window.Placement().Text());
        events->overlay = AddDevOverlay(run, window);
        // Only the window is heard: headless and offscreen runs stay silent and device-free.
        run.engine.AddSystem(std::make_unique<engine::AudioDevice>(run.engine.audio));
    }
}

WindowLoop::~WindowLoop() = default;

bool WindowLoop::Frame()
{
    if (!renderer || run.IsOver()) {
        return false;
    }
    const auto start = std::chrono::steady_clock::now();
    SDL_Event event;
    while (window.PollEvent(event)) {
        events->Handle(event);
    }
    run.BeforeFrame();
    run.engine.Frame(clock.Tick());
    events->AfterDraw(*renderer);
    const bool isLast = run.AfterFrame();
    std::string error;
    if (isLast && !run.options.screenshotPath.empty() &&
        !WriteScreenshot(*renderer, run.options.screenshotPath, error)) {
        std::cerr << "gridlight: cannot write the screenshot to " << run.options.screenshotPath << ": "
                  << error << '\n';
        status = 1;
    }
    window.Present();
    // A driver that shows nothing has no swap to wait on: unfinished frames would pile up in a software
    // renderer and all be drawn when the program ends.
    if (!window.IsShown()) {
        renderer->Finish();
    }
    times.Add(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    return !isLast;
}

void WindowLoop::FinishDrawing() const
{
    if (renderer) {
        renderer->Finish();
    }
}

nlohmann::json WindowLoop::Figures() const
{
    return {{"framesDrawn", renderer ? renderer->Stats().framesDrawn : 0},
            {"frameMsMedian", times.Percentile(0.5)},
            {"frameMsP99", times.Percentile(0.99)}};
}

nlohmann::json RunWindow(GameRun& run, GlWindow& window, int& outStatus)
{
    WindowLoop loop(run, window);
    if (!loop.IsReady()) {
        outStatus = 1;
        return nullptr;
    }
    while (loop.Frame()) {
    }
    loop.FinishDrawing(); // nothing drawn is left to do once the report is out
    // The next run opens the window where this one leaves it.
    if (window.isPlacementSaved) {
        window.Placement().Save(engine::DefaultWindowPlacementPath());
    }
    outStatus = loop.Status();
    return loop.Figures();
}

} // namespace app
