#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The one shared random generator. Seeded from the clock unless the command line seeds it, so a
// seeded run repeats exactly.
class RandomGenerator
{
public:
    // Where the generator stands: its seed and how many numbers it has drawn since. A race keeps it
    // so that a replay can draw the same numbers again.
    struct State
    {
        std::uint64_t seed = 0;
        std::uint64_t draws = 0;
        bool operator==(const State&) const = default;
    };

    RandomGenerator() { Seed(std::random_device{}()); }
    void Seed(std::uint64_t seed)
    {
        generator.seed(seed);
        state = {seed, 0};
    }
    State Now() const { return state; }
    void Restore(const State& at)
    {
        Seed(at.seed);
        generator.discard(at.draws);
        state.draws = at.draws;
    }
    // A uniform integer in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive);
    // A uniform real in [min, max).
    double RangeReal(double min, double max);

private:
    std::uint64_t Draw()
    {
        state.draws += 1;
        return generator();
    }

    std::mt19937_64 generator;
    State state;
};

struct Random
{
    static int Range(int min, int maxExclusive);
    static double Range(double min, double max);
};

} // namespace engine
