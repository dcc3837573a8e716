#pragma once

#include "app/overlay/WorldMarks.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace engine {
struct CameraView;
struct FrameTimings;
} // namespace engine

namespace app {

class FrameGraph;
struct OverlaySwitches;
struct RaceTable;

// What the overlay's panel shows of one frame.
struct OverlayFigures
{
    const FrameGraph& graph;
    const engine::FrameTimings& timings; // the engine's work in the frame before
    int drawCalls = 0;                   // in the frame just drawn
    int triangles = 0;
    double timeScale = 1.0;
    double gameTime = 0.0;
    std::int64_t physicsSteps = 0;
    const RaceTable& race;
};

// The overlay's ImGui window: the frame's figures, the world-mark switches (which it turns as the
// developer clicks them) and the race's cars. Call between an ImGui frame's start and end.
void ShowOverlayPanel(const OverlayFigures& figures, OverlaySwitches& switches);

// Each label's text centred over where its point lands in the camera's view, on a dark shadow;
// points behind the camera or off the screen are left out. displaySize is ImGui's, in window points.
void DrawWorldLabels(const std::vector<WorldLabel>& labels, const engine::CameraView& camera,
                     glm::vec2 displaySize);

} // namespace app
