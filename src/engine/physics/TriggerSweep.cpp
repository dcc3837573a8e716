/*
 * Tests a moving box against a still one by looking for an axis on which their projections don't
 * meet. One such axis proves they never touch along the path; if every candidate fails, they
 * overlap. With zero motion it is a plain box against box test.
 */
#include "engine/physics/TriggerSweep.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Half the box's length when projected on a unit axis.
float Radius(const OrientedBox& box, const glm::vec3& axis)
{
    return box.half.x * std::abs(glm::dot(box.axes[0], axis)) +
           box.half.y * std::abs(glm::dot(box.axes[1], axis)) +
           box.half.z * std::abs(glm::dot(box.axes[2], axis));
}

bool Separates(const OrientedBox& a, const glm::vec3& motion, const OrientedBox& b, glm::vec3 axis)
{
    const float length = glm::length(axis);
    // Parallel edges or zero motion give a cross product near zero, which has no direction and
    // proves nothing.
    if (length < 1e-6f) {
        return false;
    }
    axis /= length;
    const float ca = glm::dot(a.center, axis);
    const float shift = glm::dot(motion, axis);
    const float ra = Radius(a, axis);
    // The interval covers the whole path: centre 0, shift 4 and radius 1 give -1 to 5, so a box
    // spanning 6 to 8 is separated.
    const float aMin = std::min(ca, ca + shift) - ra;
    const float aMax = std::max(ca, ca + shift) + ra;
    const float cb = glm::dot(b.center, axis);
    const float rb = Radius(b, axis);
    // Strict comparisons make boxes that just touch count as overlapping.
    return aMax < cb - rb || aMin > cb + rb;
}

} // namespace

bool SweptBoxesOverlap(const OrientedBox& a, const glm::vec3& motion, const OrientedBox& b)
{
    // Edges of the swept shape are a's edges and the motion; its faces add motion × a's edges.
    glm::vec3 edgesA[4] = {a.axes[0], a.axes[1], a.axes[2], motion};
    for (int i = 0; i < 3; ++i) {
        if (Separates(a, motion, b, a.axes[i]) || Separates(a, motion, b, b.axes[i]) ||
            Separates(a, motion, b, glm::cross(motion, a.axes[i]))) {
            return false;
        }
    }
    for (const glm::vec3& edge : edgesA) {
        for (int j = 0; j < 3; ++j) {
            if (Separates(a, motion, b, glm::cross(edge, b.axes[j]))) {
                return false;
            }
        }
    }
    return true;
}

} // namespace engine
