/*
 * Turns a few control points into a closed line of evenly spaced samples. Through first traces the
 * spline densely while adding up the distance travelled, then walks that trace in equal steps of
 * distance, and last derives the directions from neighbouring samples. Wrap lets callers step past
 * either end of the loop.
 */
#include "content/tracks/CentreLine.h"

#include <cmath>

namespace content {

namespace {

// Centripetal Catmull-Rom between p1 and p2: never loops or overshoots at uneven control spacing.
glm::vec3 CatmullRom(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3,
                     float t)
{
    // The square root of the distance is what makes the spline centripetal. The lower bound keeps
    // the divisions below from dividing by zero when two control points coincide.
    auto knot = [](const glm::vec3& a, const glm::vec3& b) {
        return std::max(std::sqrt(glm::length(b - a)), 1e-3f);
    };
    const float t0 = 0.0f;
    const float t1 = t0 + knot(p0, p1);
    const float t2 = t1 + knot(p1, p2);
    const float t3 = t2 + knot(p2, p3);
    const float u = t1 + (t2 - t1) * t;
    const glm::vec3 a1 = p0 * ((t1 - u) / (t1 - t0)) + p1 * ((u - t0) / (t1 - t0));
    const glm::vec3 a2 = p1 * ((t2 - u) / (t2 - t1)) + p2 * ((u - t1) / (t2 - t1));
    const glm::vec3 a3 = p2 * ((t3 - u) / (t3 - t2)) + p3 * ((u - t2) / (t3 - t2));
    const glm::vec3 b1 = a1 * ((t2 - u) / (t2 - t0)) + a2 * ((u - t0) / (t2 - t0));
    const glm::vec3 b2 = a2 * ((t3 - u) / (t3 - t1)) + a3 * ((u - t1) / (t3 - t1));
    return b1 * ((t2 - u) / (t2 - t1)) + b2 * ((u - t1) / (t2 - t1));
}

} // namespace

// The remainder keeps the sign of index, so negative results are shifted up: with 10 samples, -1
// gives 9 and 12 gives 2. An empty line gives 0.
int CentreLine::Wrap(int index) const
{
    const int count = Count();
    const int wrapped = count > 0 ? index % count : 0;
    return wrapped < 0 ? wrapped + count : wrapped;
}

CentreLine CentreLine::Through(const std::vector<glm::vec3>& points, float spacing)
{
    constexpr int SUBDIVISIONS = 16;
    const int n = static_cast<int>(points.size());
    auto at = [&](int i) { return points[static_cast<std::size_t>(((i % n) + n) % n)]; };
    std::vector<glm::vec3> dense;
    std::vector<float> distance;
    for (int i = 0; i < n; ++i) {
        for (int k = 0; k < SUBDIVISIONS; ++k) {
            const float t = static_cast<float>(k) / SUBDIVISIONS;
            const glm::vec3 p = CatmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), t);
            distance.push_back(dense.empty() ? 0.0f : distance.back() + glm::length(p - dense.back()));
            dense.push_back(p);
        }
    }
    // Adds the stretch from the last point back to the first, which closes the loop.
    const float total = distance.back() + glm::length(dense.front() - dense.back());
    dense.push_back(dense.front());
    distance.push_back(total);

    CentreLine line;
    line.length = total;
    // Rounding up keeps the step at or below the one asked for: 101 m at 2 m gives 51 samples
    // about 1.98 m apart.
    const int count = std::max(8, static_cast<int>(std::ceil(total / spacing)));
    line.spacing = total / static_cast<float>(count);
    // Distances only grow from sample to sample, so the search carries on from the last segment.
    std::size_t segment = 0;
    for (int i = 0; i < count; ++i) {
        const float s = line.spacing * static_cast<float>(i);
        while (segment + 1 < distance.size() && distance[segment + 1] < s) {
            ++segment;
        }
        const float span = distance[segment + 1] - distance[segment];
        const float t = span > 0.0f ? (s - distance[segment]) / span : 0.0f;
        line.positions.push_back(dense[segment] + (dense[segment + 1] - dense[segment]) * t);
    }
    for (int i = 0; i < count; ++i) {
        // Taking the neighbours on both sides centres the direction on the sample.
        const glm::vec3 d = line.positions[line.Wrap(i + 1)] - line.positions[line.Wrap(i - 1)];
        const glm::vec3 direction = glm::normalize(d);
        line.directions.push_back(direction);
        // Up cross forward gives the right: +Z forward yields +X.
        line.rights.push_back(glm::normalize(glm::cross(glm::vec3(0, 1, 0), direction)));
    }
    return line;
}

} // namespace content
