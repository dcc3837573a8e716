#pragma once

#include "content/tracks/TrackLook.h"

#include <glm/glm.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace content {

// One track file (assets/tracks/trackN.json, at most 1 MiB), a JSON object:
//   "name"           text
//   "roadWidth"      m, kerb to kerb (8..30)
//   "shoulder"       m of flat verge between the kerb and the barrier on each side (0..6)
//   "barrierHeight"  m above the road (0.5..4)
//   "waypoints"      whole number of waypoint triggers along the lap (4..64, at most one per point)
//   "aiPace"         optional, 0.5..2 (1 when left out): how much of their cornering grip the computer's
//                    drivers take here, calibrated so that a driver meets the same margin on every track
//   "colours"        {"road", "barrier", "ground", "line"}: [r, g, b] each 0..1
//   "points"         the closed centre line in driving order: [x, z, elevation] per control point,
//                    metres; the first point is on the start/finish line.
//   "look"           palette, light and scenery, drawn only (see TrackLook.h)
// The file is checked whole before anything is built from it, so that no file can make the builder
// and physics run out of memory or meet numbers they cannot handle: the limits below bound the
// points, and the line must close a loop that encloses at least as much ground as its road covers
// (points all in a row, or all in one place, make no track).
struct TrackData
{
    static constexpr std::size_t MIN_POINTS = 8; // distinct ones: points under 0.5 m apart count as one
    static constexpr std::size_t MAX_POINTS = 2000;
    static constexpr double COORDINATE_LIMIT = 5000.0; // m from the origin, each of x and z
    static constexpr double ELEVATION_LIMIT = 500.0;   // m above or below zero
    static constexpr double MAX_SEGMENT = 200.0;       // m between neighbouring points, across the ground
    static constexpr double MAX_GRADE = 0.5;           // rise per metre across the ground
    static constexpr double MAX_TURN_DEG = 120.0;      // between neighbouring steps of the line
    static constexpr double MIN_LAP = 200.0;           // m, along the points
    static constexpr double MAX_LAP = 20000.0;
    static constexpr int MIN_WAYPOINTS = 4;
    static constexpr int MAX_WAYPOINTS = 64;

    std::string name;
    float roadWidth = 14.0f;
    float shoulder = 1.5f;
    float barrierHeight = 1.2f;
    int waypointCount = 16;
    float aiPace = 1.0f;
    glm::vec3 roadColour{0.22f};
    glm::vec3 barrierColour{0.85f};
    glm::vec3 groundColour{0.3f, 0.5f, 0.3f};
    glm::vec3 lineColour{0.95f};
    std::vector<glm::vec3> points; // world positions (x, elevation, z)
    TrackLook look;
};

// Reads a track from JSON text; on bad input returns nothing and puts one line naming the field into
// outError.
std::optional<TrackData> ParseTrackData(const std::string& text, std::string& outError);
// Reads a track file; on a missing or bad file returns nothing with one line in outError.
std::optional<TrackData> LoadTrackData(const std::string& path, std::string& outError);

} // namespace content
