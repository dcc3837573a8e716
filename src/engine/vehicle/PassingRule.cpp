/*
 * Projects the other car's offset onto this car's axes to decide whether it is in the way and
 * which side to take.
 */
#include "engine/vehicle/PassingRule.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool PassingRule::IsCloseAhead(const glm::vec3& toOther, const glm::vec3& forward, const glm::vec3& right,
                               float speed) const
{
    const float ahead = glm::dot(toOther, forward);
    const float side = glm::dot(toOther, right);
    return ahead > 0.0f && ahead < look + speed * lookPerSpeed && std::abs(side) < width;
}

float PassingRule::ShiftAwayFrom(const glm::vec3& toOther, const glm::vec3& right) const
{
    return glm::dot(toOther, right) > 0.0f ? -shift : shift;
}

float PassingRule::Ease(float current, float wanted, float step) const
{
    // At rate 3 a 0.1 s step closes 30 % of the gap; the cap stops long steps from overshooting.
    return current + (wanted - current) * std::min(1.0f, step * rate);
}

} // namespace engine
