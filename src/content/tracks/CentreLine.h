#pragma once

#include <glm/glm.hpp>

#include <vector>

namespace content {

// A closed centre line sampled at even spacing: position on the road surface, unit direction of
// travel and the unit horizontal right-hand side at each sample.
struct CentreLine
{
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> directions;
    std::vector<glm::vec3> rights;
    float length = 0.0f;
    float spacing = 0.0f;

    int Count() const { return static_cast<int>(positions.size()); }
    int Wrap(int index) const;

    // A smooth closed curve through the control points (centripetal Catmull-Rom), sampled every
    // spacing metres or a little less, so that the samples close the loop evenly.
    static CentreLine Through(const std::vector<glm::vec3>& controlPoints, float spacing);
};

} // namespace content
