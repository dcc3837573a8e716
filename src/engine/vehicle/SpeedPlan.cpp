#include "engine/vehicle/SpeedPlan.h"

#include "engine/vehicle/AiPath.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float MIN_CURVATURE = 1e-4f; // 1/m; a straighter line counts as this gentle a curve
constexpr int PASSES = 2;              // the second pass carries braking across the loop's seam
} // namespace

std::vector<float> PlanSpeeds(const AiPath& line, const SpeedPlanSettings& settings)
{
    const int count = line.Count();
    std::vector<float> speeds(static_cast<std::size_t>(count), 0.0f);
    for (int i = 0; i < count; ++i) {
        const float curvature = std::max(line.Curvature(i), MIN_CURVATURE);
        speeds[i] =
            std::min(settings.cornerShare * std::sqrt(settings.lateralGrip / curvature), settings.maxSpeed);
    }
    for (int pass = 0; pass < PASSES; ++pass) {
        for (int i = count - 1; i >= 0; --i) {
            const int next = line.Wrap(i + 1);
            const float gap = glm::length(line.Point(next) - line.Point(i));
            speeds[i] =
                std::min(speeds[i], std::sqrt(speeds[next] * speeds[next] + 2.0f * settings.braking * gap));
        }
    }
    return speeds;
}

} // namespace engine
