#pragma once

#include <glm/glm.hpp>

namespace engine {

// An oriented box in world space.
struct OrientedBox
{
    glm::vec3 center{0.0f};
    glm::vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    glm::vec3 half{0.5f};
};

// Whether box a, moved in a straight line by motion, touches box b anywhere along the way. A separating
// axis test on the swept shape, so a thin trigger is not missed however fast the box moves.
bool SweptBoxesOverlap(const OrientedBox& a, const glm::vec3& motion, const OrientedBox& b);

} // namespace engine
