#pragma once

#include <nlohmann/json.hpp>

#include <memory>

namespace engine {
class Engine;
class Renderer;
} // namespace engine

namespace app {

class GlWindow;
class RaceSceneHook;
class Script;
struct Options;

// What a run shares with every back end: the engine, the command line, and the hooks that join each
// frame (the script before it, the race watch after it).
struct GameRun
{
    engine::Engine& engine;
    const Options& options;
    RaceSceneHook& raceHook;
    Script* script = nullptr;

    void BeforeFrame();
    // After each frame; true when the run should stop (quit, --until, --max-seconds).
    bool AfterFrame();
    bool IsOver() const;
};

// The window or offscreen surface of a drawn run, opened before the engine so that it outlives the
// renderer's GL objects. With isPlacementKept a window opens where the last one was closed (its size,
// place and fullscreen, from the user's config folder; --size wins over the size). Nullptr, with a
// message printed, when it cannot be had.
std::unique_ptr<GlWindow> OpenSurface(const Options& options, bool isPlacementKept);

// The back ends. A drawn one returns the report's drawing figures, or null with the exit status in
// outStatus when its renderer cannot start.
// Headless: no window, no GPU; fixed 1/60 s frames as fast as the machine goes.
void RunHeadless(GameRun& run);
// Offscreen: like headless, but every frame is drawn into the offscreen surface.
nlohmann::json RunOffscreen(GameRun& run, GlWindow& surface, int& outStatus);
// The window: real time, vsync, the player's input.
nlohmann::json RunWindow(GameRun& run, GlWindow& window, int& outStatus);
// Adds the renderer (and the drawn-pose history it reads) to the engine; nullptr when it cannot draw.
engine::Renderer* AddRenderer(GameRun& run, GlWindow& surface);
// The report's lists of drawn texts (textOverflow, chineseTexts, missingGlyphs), added to drawing.
void AddTextAudit(const engine::Renderer& renderer, nlohmann::json& drawing);

} // namespace app
