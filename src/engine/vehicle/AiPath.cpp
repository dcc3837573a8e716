#include "engine/vehicle/AiPath.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/vehicle/AiDriver.h"

#include <cmath>
#include <limits>

namespace engine {

int AiPath::Wrap(int index) const
{
    const int count = Count();
    if (count == 0) {
        return 0;
    }
    const int wrapped = index % count;
    return wrapped < 0 ? wrapped + count : wrapped;
}

float AiPath::HalfWidth(int index) const
{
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

const std::vector<AiDriver*>& AiPath::DriversInLineOrder()
{
    const std::int64_t step = Engine::Current().time.physicsSteps;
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
