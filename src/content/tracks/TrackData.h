#pragma once

#include "content/tracks/TrackLook.h"

#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <vector>

namespace content {

// One track file (assets/tracks/trackN.json), a JSON object:
//   "name"           text
//   "roadWidth"      m, kerb to kerb (8..30)
//   "shoulder"       m of flat verge between the kerb and the barrier on each side (0..6)
//   "barrierHeight"  m above the road (0.5..4)
//   "waypoints"      number of waypoint triggers along the lap (4..64)
//   "colours"        {"road", "barrier", "ground", "line"}: [r, g, b] each 0..1
//   "points"         the closed centre line in driving order: [x, z, elevation] per control point,
//                    metres; the first point is on the start/finish line. At least 8 points.
//   "look"           palette, light and scenery, drawn only (see TrackLook.h)
struct TrackData
{
    std::string name;
    float roadWidth = 14.0f;
    float shoulder = 1.5f;
    float barrierHeight = 1.2f;
    int waypointCount = 16;
    glm::vec3 roadColour{0.22f};
    glm::vec3 barrierColour{0.85f};
    glm::vec3 groundColour{0.3f, 0.5f, 0.3f};
    glm::vec3 lineColour{0.95f};
    std::vector<glm::vec3> points; // world positions (x, elevation, z)
    TrackLook look;
};

// Reads a track from JSON text; on bad input returns nothing and puts one line into outError.
std::optional<TrackData> ParseTrackData(const std::string& text, std::string& outError);
// Reads a track file; on a missing or bad file returns nothing with one line in outError.
std::optional<TrackData> LoadTrackData(const std::string& path, std::string& outError);

} // namespace content
