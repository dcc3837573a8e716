/*
 * Treats a list of points as a closed loop and answers where things stand on it. Wrap lets callers
 * step past either end, so the last point joins the first. AiDriver places itself with Nearest and
 * looks for cars to pass through DriversInLineOrder, the one method here that changes state: it
 * caches the order and writes each listed driver's lineRank.
 */
#include "engine/vehicle/AiPath.h"

#include "engine/core/EngineCore.h"
#include "engine/scene/GameObject.h"
#include "engine/vehicle/AiDriver.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

int AiPath::Wrap(int index) const
{
    const int count = Count();
    if (count == 0) {
        return 0;
    }
    // The remainder keeps the dividend's sign, so negatives are shifted up: with 100 points, -1
    // becomes 99.
    const int wrapped = index % count;
    return wrapped < 0 ? wrapped + count : wrapped;
}

float AiPath::HalfWidth(int index) const
{
    // The second modulo keeps the lookup in range when there are fewer widths than points.
    return halfWidths.empty() ? 5.0f : halfWidths[static_cast<std::size_t>(Wrap(index)) % halfWidths.size()];
}

glm::vec3 AiPath::Direction(int index) const
{
    const glm::vec3 d = Point(index + 1) - Point(index - 1);
    const float length = glm::length(d);
    return length > 1e-5f ? d / length : glm::vec3(0, 0, 1);
}

float AiPath::Curvature(int index) const
{
    // Three points about ten metres apart, in the ground plane.
    constexpr int SPAN = 4;
    const glm::vec3 a3 = Point(index - SPAN);
    const glm::vec3 b3 = Point(index);
    const glm::vec3 c3 = Point(index + SPAN);
    const glm::vec2 a(a3.x, a3.z), b(b3.x, b3.z), c(c3.x, c3.z);
    const float ab = glm::length(b - a), bc = glm::length(c - b), ca = glm::length(a - c);
    const glm::vec2 u = b - a, v = c - a;
    const float area2 = std::abs(u.x * v.y - u.y * v.x);
    const float denominator = ab * bc * ca;
    // Inverse radius of the circle through the points: four times the triangle's area over the
    // product of its sides. (0,0), (10,0), (10,10) give 200 / 1414, about 0.14, a 7 m radius.
    return denominator > 1e-6f ? 2.0f * area2 / denominator : 0.0f;
}

int AiPath::Nearest(const glm::vec3& position, int hint, int window) const
{
    const int count = Count();
    if (count == 0) {
        return 0;
    }
    int from = 0;
    int to = count - 1;
    // A window as wide as the loop would visit points twice; the default 40 needs more than 80
    // points.
    if (hint >= 0 && window * 2 < count) {
        from = hint - window;
        to = hint + window;
    }
    int best = 0;
    float bestDistance = std::numeric_limits<float>::max();
    for (int i = from; i <= to; ++i) {
        const glm::vec3 d = Point(i) - position;
        const float distance = glm::dot(d, d);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = Wrap(i);
        }
    }
    return best;
}

float AiPath::Length() const
{
    float length = 0.0f;
    for (int i = 0; i < Count(); ++i) {
        length += glm::length(Point(i + 1) - Point(i));
    }
    return length;
}

float AiPath::DistanceAlong(int from, const glm::vec3& position, int span) const
{
    if (Count() < 2) {
        return 0.0f;
    }
    // The nearest point of the stretch, and the line's length up to it.
    int best = 0;
    float bestArc = 0.0f;
    float bestDistance = std::numeric_limits<float>::max();
    float arc = 0.0f;
    for (int k = 0; k <= span; ++k) {
        if (k > 0) {
            arc += glm::length(Point(from + k) - Point(from + k - 1));
        }
        const glm::vec3 d = Point(from + k) - position;
        if (glm::dot(d, d) < bestDistance) {
            bestDistance = glm::dot(d, d);
            best = k;
            bestArc = arc;
        }
    }
    // Between that point and the neighbour the position lies toward.
    const glm::vec3 point = Point(from + best);
    const glm::vec3 ahead = Point(from + best + 1) - point;
    const float along = glm::dot(position - point, ahead) / std::max(glm::length(ahead), 1e-6f);
    if (along >= 0.0f) {
        return bestArc + std::min(along, glm::length(ahead));
    }
    if (best == 0) {
        return 0.0f;
    }
    const glm::vec3 behind = point - Point(from + best - 1);
    const float back = glm::dot(point - position, behind) / std::max(glm::length(behind), 1e-6f);
    // Points 3 m apart, nearest k = 2, position 1 m short of it: 6 - 1 = 5. Outside a bend the
    // position may lie past this segment yet before the next; the clamp then gives the point
    // itself.
    return bestArc - std::clamp(back, 0.0f, glm::length(behind));
}

const std::vector<AiDriver*>& AiPath::DriversInLineOrder()
{
    const std::int64_t step = EngineCore::Current().time.physicsSteps;
    if (step == orderedAtStep) {
        return lineOrder;
    }
    orderedAtStep = step;
    // Start from last step's order (newcomers at the end), so that sorting has a swap or two to do.
    const int kept = static_cast<int>(lineOrder.size());
    lineOrder.assign(static_cast<std::size_t>(kept), nullptr);
    for (const Weak<AiDriver>& handle : drivers) {
        AiDriver* driver = handle.Get();
        if (!driver || !driver->gameObject().ActiveInHierarchy()) {
            continue;
        }
        // A rank kept while inactive can clash with a current one; whichever signed up later then
        // goes to the end, so neither is lost.
        if (driver->lineRank >= 0 && driver->lineRank < kept && !lineOrder[driver->lineRank]) {
            lineOrder[driver->lineRank] = driver;
        } else {
            lineOrder.push_back(driver);
        }
    }
    std::erase(lineOrder, nullptr);
    for (std::size_t i = 1; i < lineOrder.size(); ++i) {
        AiDriver* driver = lineOrder[i];
        std::size_t j = i;
        // Strict > keeps ties in their earlier order. A driver passing from the last point to
        // point 0 moves to the front; OvertakeShift reads the order as a circle.
        for (; j > 0 && lineOrder[j - 1]->PathIndex() > driver->PathIndex(); --j) {
            lineOrder[j] = lineOrder[j - 1];
        }
        lineOrder[j] = driver;
    }
    for (std::size_t i = 0; i < lineOrder.size(); ++i) {
        lineOrder[i]->lineRank = static_cast<int>(i);
    }
    return lineOrder;
}

} // namespace engine
