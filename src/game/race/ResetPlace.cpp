#include "game/race/ResetPlace.h"

#include "engine/vehicle/AiPath.h"
#include "game/race/RoadSpot.h"

#include <algorithm>
#include <cmath>

namespace {

float FlatDistance(const glm::vec3& a, const glm::vec3& b)
{
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

// The line's point about `metres` behind point `index`.
int PointBehind(const engine::AiPath& path, int index, float metres)
{
    float gone = 0.0f;
    int at = index;
    for (int n = 0; n < path.Count() && gone < metres; ++n) {
        gone += glm::length(path.Point(at) - path.Point(at - 1));
        at = path.Wrap(at - 1);
    }
    return at;
}

} // namespace

bool ResetPlace::IsClear(const glm::vec3& position, const std::vector<Other>& others)
{
    constexpr int SAMPLES = 6;
    for (const Other& other : others) {
        for (int k = 0; k <= SAMPLES; ++k) {
            const float t = LOOK_AHEAD * static_cast<float>(k) / SAMPLES;
            if (FlatDistance(position, other.position + other.velocity * t) < CLEAR_RADIUS) {
                return false;
            }
        }
    }
    return true;
}

ResetPlace ResetPlace::Find(const engine::AiPath& path, const glm::vec3& wanted,
                            const std::vector<Other>& others)
{
    const RoadSpot spot = RoadSpot::Of(path, wanted);
    ResetPlace place;
    place.heading = spot.direction;
    const float room = std::max(spot.halfWidth - EDGE_MARGIN, 0.0f);
    // The place asked for, brought onto the road when it lies off it, at the road's height there.
    const float across = std::clamp(spot.across, -room, room);
    place.position = spot.centre + spot.right * across;
    place.isMoved = std::fabs(across - spot.across) > 1e-3f || std::fabs(wanted.y - spot.centre.y) > 2.0f;
    if (IsClear(place.position, others)) {
        return place;
    }
    // Taken: beside it on the road, then back along the road, each with its sides.
    const float sides[] = {across, -room * 0.55f, room * 0.55f, 0.0f};
    for (int step = 0; step <= BACK_STEPS; ++step) {
        const int index = step == 0 ? spot.index : PointBehind(path, spot.index, BACK_STEP * step);
        const RoadSpot there = RoadSpot::Of(path, path.Point(index), index);
        const float reach = std::max(there.halfWidth - EDGE_MARGIN, 0.0f);
        for (const float side : sides) {
            const glm::vec3 candidate = there.centre + there.right * std::clamp(side, -reach, reach);
            if (IsClear(candidate, others)) {
                place.position = candidate;
                place.heading = there.direction;
                place.isMoved = true;
                return place;
            }
        }
    }
    return place; // nowhere clear nearby: the place asked for, on the road
}
