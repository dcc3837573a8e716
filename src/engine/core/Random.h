#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The one shared random generator. Seeded from the clock unless the command line seeds it, so a
// seeded run repeats exactly.
class RandomGenerator
{
public:
    void Seed(std::uint64_t seed) { generator.seed(seed); }
    // A uniform integer in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive);
    // A uniform real in [min, max).
    double RangeReal(double min, double max);

private:
    std::mt19937_64 generator{std::random_device{}()};
};

struct Random
{
    static int Range(int min, int maxExclusive);
    static double Range(double min, double max);
};

} // namespace engine
