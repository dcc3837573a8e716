#pragma once

#include "app/FrameClock.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace engine {
class Renderer;
}

namespace app {

class GlWindow;
class WindowEvents;
struct GameRun;

// The window's frames one at a time, for the program's own loop or a browser's frame callback: the
// window's events, the game's frame on the real clock, the picture shown. The renderer and the audio
// device join the engine when the loop is made.
class WindowLoop
{
public:
    WindowLoop(GameRun& run, GlWindow& window);
    ~WindowLoop();
    WindowLoop(const WindowLoop&) = delete;
    WindowLoop& operator=(const WindowLoop&) = delete;

    // False when the renderer cannot start; the loop then runs no frame.
    bool IsReady() const { return renderer != nullptr; }
    // One frame; false once the run is over (that frame is still shown).
    bool Frame();
    // The report's drawing figures.
    nlohmann::json Figures() const;
    // 1 once a --screenshot could not be written, else 0.
    int Status() const { return status; }
    // Waits until every frame drawn so far is done.
    void FinishDrawing() const;

private:
    GameRun& run;
    GlWindow& window;
    engine::Renderer* renderer = nullptr;
    std::unique_ptr<WindowEvents> events;
    FrameClock clock;
    FrameTimes times;
    int status = 0;
};

} // namespace app
