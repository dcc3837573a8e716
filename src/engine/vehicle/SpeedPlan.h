#pragma once

#include <vector>

namespace engine {

class AiPath;

struct SpeedPlanSettings
{
    float lateralGrip = 10.0f; // m/s² the driver holds in a corner
    float cornerShare = 1.0f;  // share of that corner speed it takes
    float maxSpeed = 100.0f;   // m/s, never planned above
    float braking = 8.0f;      // m/s² it sheds before a corner
};

// The fastest speed (m/s) at each point of the line that a car can carry through the corner there
// and still slow down for every corner after it, all the way round the loop.
std::vector<float> PlanSpeeds(const AiPath& line, const SpeedPlanSettings& settings);

} // namespace engine
