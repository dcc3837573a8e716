#include "engine/core/Random.h"

#include "engine/core/EngineCore.h"

namespace engine {

int RandomGenerator::Range(int min, int maxExclusive)
{
    if (maxExclusive <= min) {
        return min;
    }
    // Plain modulo keeps the draw identical on every standard library; the bias is negligible here.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    return min + static_cast<int>(Draw() % span);
}

double RandomGenerator::RangeReal(double min, double max)
{
    const double unit = static_cast<double>(Draw() >> 11) * (1.0 / 9007199254740992.0);
    return min + (max - min) * unit;
}

int Random::Range(int min, int maxExclusive)
{
    return EngineCore::Current().random.Range(min, maxExclusive);
}
double Random::Range(double min, double max)
{
    return EngineCore::Current().random.RangeReal(min, max);
}

} // namespace engine
