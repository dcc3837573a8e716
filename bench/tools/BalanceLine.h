#pragma once

#include "engine/scene/GameObject.h"
#include "engine/vehicle/AiPath.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace balance {

// The line as a loop of arc lengths, for measuring how far each car has really gone.
struct Line
{
    const engine::AiPath* path = nullptr;
    std::vector<double> arc; // m from point 0 to each point
    double length = 0.0;
    double lineArc = 0.0; // arc length at the start/finish line

    void Build(const engine::AiPath& line)
    {
        path = &line;
        arc.assign(static_cast<std::size_t>(line.Count()), 0.0);
        for (int i = 1; i < line.Count(); ++i) {
            arc[i] = arc[i - 1] + glm::distance(line.Point(i - 1), line.Point(i));
        }
        length = arc.back() + glm::distance(line.Point(line.Count() - 1), line.Point(0));
        if (const engine::GameObject* start = engine::GameObject::Find("Waypoint 0")) {
            lineArc = arc[line.Nearest(start->transform().Position())];
        }
    }
    // Arc length at a position near a point of the line, between it and a neighbour.
    double ArcAt(int index, const glm::vec3& position) const
    {
        const glm::vec3 a = path->Point(index);
        const glm::vec3 ahead = path->Point(index + 1) - a;
        const float t = glm::dot(position - a, ahead) / std::max(glm::dot(ahead, ahead), 1e-6f);
        if (t >= 0.0f) {
            return arc[index] + std::min(t, 1.0f) * glm::length(ahead);
        }
        const glm::vec3 behind = a - path->Point(index - 1);
        const float u =
            glm::dot(position - path->Point(index - 1), behind) / std::max(glm::dot(behind, behind), 1e-6f);
        return arc[path->Wrap(index - 1)] + std::clamp(u, 0.0f, 1.0f) * glm::length(behind);
    }
    // Signed arc from a to b the short way round the loop.
    double Step(double a, double b) const
    {
        double d = std::fmod(b - a, length);
        if (d > length / 2) {
            d -= length;
        } else if (d < -length / 2) {
            d += length;
        }
        return d;
    }
};

} // namespace balance
