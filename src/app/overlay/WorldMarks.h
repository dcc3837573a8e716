#pragma once

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace engine {
class DebugLines;
}

namespace app {

struct OverlaySwitches;

// Text the overlay writes over the frame at a point of the world.
struct WorldLabel
{
    glm::vec3 position;
    std::string text;
    glm::vec4 colour;
};

// The world marks the switches ask for, read from the running scene and never written: waypoint
// trigger boxes ("Waypoints Container"), the AI's line ("AIPath") with each driver's look-ahead point,
// the grid slots ("StartPositions") and the race cars' wheel rays. Lines go to the renderer, numbers
// to labels. Moving cars' marks follow the cars as they are drawn, between two physics steps.
void CollectWorldMarks(const OverlaySwitches& switches, engine::DebugLines& lines,
                       std::vector<WorldLabel>& labels);

} // namespace app
