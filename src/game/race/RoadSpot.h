#pragma once

#include <glm/glm.hpp>

namespace engine {
class AiPath;
}

// Where a point lies against the road, as the track's line (its "AIPath", which runs along the road's
// centre) tells it: the nearest point of the line, the road's direction of travel there and how far to
// the side of the centre the point is.
struct RoadSpot
{
    int index = 0;                // the line's nearest point
    glm::vec3 centre{0.0f};       // that point, on the road surface
    glm::vec3 direction{0, 0, 1}; // unit, horizontal, the way the race goes
    glm::vec3 right{1, 0, 0};     // unit, horizontal, to the right of the direction
    float across = 0.0f;          // m to the right of the centre (negative: left)
    float halfWidth = 0.0f;       // m from the centre to the road's edge

    bool IsOnRoad(float margin = 0.0f) const { return glm::abs(across) <= halfWidth - margin; }

    // The line's spot nearest to position; a hint of the index last found searches only around it.
    static RoadSpot Of(const engine::AiPath& path, const glm::vec3& position, int hint = -1);
    // The race scene's line, or none when the track has no "AIPath".
    static const engine::AiPath* FindPath();
};
