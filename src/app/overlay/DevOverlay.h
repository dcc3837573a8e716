#pragma once

#include "app/OverlaySwitches.h"
#include "app/overlay/FrameGraph.h"
#include "app/overlay/WorldMarks.h"
#include "engine/core/EngineSystem.h"

#include <memory>
#include <string>
#include <vector>

union SDL_Event;

namespace engine {
class ImGuiLayer;
}

namespace app {

class GlWindow;

// The developer overlay, drawn with Dear ImGui over the frame: fps and a frame-time graph, the
// engine's milliseconds per frame phase, draw calls and triangles, the time scale, and per race car
// its place, speed, gear, laps and waypoint; switches for world marks (trigger boxes, the AI path and
// look-ahead points, grid slots, wheel rays) that the renderer draws as lines. F3 opens and closes
// it. It only reads the game, so a race runs the same with it open or closed.
class DevOverlay : public engine::EngineSystem
{
public:
    static constexpr engine::SystemSlot SLOT = engine::SystemSlot::OVERLAY;
    static constexpr float FONT_PIXELS = 16.0f;

    // Nullptr with outError when ImGui cannot start on the surface.
    static std::unique_ptr<DevOverlay> Create(GlWindow& surface, const OverlaySwitches& start,
                                              std::string& outError);
    ~DevOverlay() override;

    // A window event, before the game sees it: true when the overlay keeps it (F3, and clicks on the
    // open panel).
    bool TakeEvent(const SDL_Event& event);
    // Opens the closed overlay, closes the open one (F3).
    void Toggle();
    // F3, then this frame's world marks for the renderer.
    void LateFrame() override;
    // The panel and the marks' labels over the frame the renderer drew.
    void Draw() override;

    const OverlaySwitches& Switches() const { return switches; }
    // The labels of the frame's world marks.
    const std::vector<WorldLabel>& Labels() const { return labels; }

private:
    DevOverlay() = default;

    const GlWindow* surface = nullptr; // outlives the engine and its systems
    std::unique_ptr<engine::ImGuiLayer> layer;
    OverlaySwitches switches;
    FrameGraph graph;
    std::vector<WorldLabel> labels;
};

} // namespace app
