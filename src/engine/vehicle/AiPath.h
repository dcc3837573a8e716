#pragma once

#include "engine/scene/Component.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace engine {

class AiDriver;

struct AiPathSettings
{
    std::vector<glm::vec3> points; // world positions on the road surface
    std::vector<float> halfWidths; // m, centre to the road's edge at each point
    // Share of its cornering grip a driver takes on this line (about 0.5..1.5): evens out what a track's
    // corners give drivers of different styles, so that one driver meets the same margin everywhere.
    float pace = 1.0f;

    bool operator==(const AiPathSettings&) const = default;
};

// The racing line of a track: a closed loop of points in driving order with the free half-width of the
// road at each. A track carries it on a scene object named AiPath::OBJECT_NAME ("AIPath"), where every
// AiDriver looks for it.
class AiPath : public ComponentWith<AiPath, AiPathSettings>
{
public:
    static constexpr const char* OBJECT_NAME = "AIPath";

    AiPath() = default;
    // A copy is a path of its own: its drivers sign up again.
    AiPath(const AiPath& other) : ComponentWith(other) {}

    int Count() const { return static_cast<int>(points.size()); }
    const glm::vec3& Point(int index) const { return points[Wrap(index)]; }
    float HalfWidth(int index) const;
    int Wrap(int index) const;
    // Unit direction of travel at a point.
    glm::vec3 Direction(int index) const;
    // Curvature (1/m) of the line around a point, from its neighbours a few points away.
    float Curvature(int index) const;
    // Index of the nearest point, searching from hint forward and backward by window points; the
    // whole loop when hint is negative.
    int Nearest(const glm::vec3& position, int hint = -1, int window = 40) const;
    float Length() const;
    // Metres along the line from point `from` to where `position` lies beside it, looking at the next
    // `span` points only (a car is near the stretch it drives on); 0 for a position behind `from`.
    float DistanceAlong(int from, const glm::vec3& position, int span) const;

    // Drivers on this path in the order they signed up, for keeping clear of each other.
    std::vector<Weak<AiDriver>> drivers;

    // The active drivers in order along the line, by the path point each stands at (ties as the step
    // before); sorted again at most once a physics step. A driver looks for a car to pass among its
    // neighbours in this order only, so its cost does not grow with the field.
    const std::vector<AiDriver*>& DriversInLineOrder();

private:
    std::vector<AiDriver*> lineOrder;
    std::int64_t orderedAtStep = -1;
};

} // namespace engine
