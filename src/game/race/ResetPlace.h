#pragma once

#include <glm/glm.hpp>

#include <vector>

namespace engine {
class AiPath;
}

// Where a car put back on the road goes: the place asked for where it lies on the road and no other
// car is there or about to be; else the nearest such place on the road, beside it first, then further
// back along the road. It faces along the road there.
struct ResetPlace
{
    static constexpr float EDGE_MARGIN = 1.6f;  // m kept between the car's centre and the road's edge
    static constexpr float CLEAR_RADIUS = 6.0f; // m from any other car, now and over LOOK_AHEAD
    static constexpr float LOOK_AHEAD = 1.5f;   // s of the other cars' motion that must keep clear
    static constexpr float BACK_STEP = 8.0f;    // m between the places tried back along the road
    static constexpr int BACK_STEPS = 6;

    // Another car of the race, where it is and how it moves.
    struct Other
    {
        glm::vec3 position;
        glm::vec3 velocity;
    };

    glm::vec3 position{0.0f};   // on the road surface
    glm::vec3 heading{0, 0, 1}; // unit, horizontal, along the road
    bool isMoved = false;       // not where it was asked for

    static ResetPlace Find(const engine::AiPath& path, const glm::vec3& wanted,
                           const std::vector<Other>& others);
    // Whether no other car is within CLEAR_RADIUS of the position now or over the next LOOK_AHEAD seconds.
    static bool IsClear(const glm::vec3& position, const std::vector<Other>& others);
};
