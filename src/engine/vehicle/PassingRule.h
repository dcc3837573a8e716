#pragma once

#include <glm/glm.hpp>

namespace engine {

// How a driver passes a car close ahead in its lane: it moves over to the car's far side, easing into
// the move. Distances in m, speeds in m/s.
struct PassingRule
{
    float look = 8.0f;         // m ahead where a car ahead matters ...
    float lookPerSpeed = 0.5f; // ... and m more per m/s of its own speed
    float width = 2.4f;        // m to either side of its own line
    float shift = 3.0f;        // m it moves over
    float rate = 3.0f;         // share of the remaining move made per second

    // Whether a car at toOther (from this car) is close ahead in its lane.
    bool IsCloseAhead(const glm::vec3& toOther, const glm::vec3& forward, const glm::vec3& right,
                      float speed) const;
    // The move toward right that passes a car at toOther on its far side.
    float ShiftAwayFrom(const glm::vec3& toOther, const glm::vec3& right) const;
    // The move after one step of step seconds from current toward wanted.
    float Ease(float current, float wanted, float step) const;
};

} // namespace engine
