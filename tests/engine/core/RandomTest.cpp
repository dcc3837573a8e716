#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

TEST(Random, RangeStaysInsideAndReachesEveryValue)
{
    engine::Engine engine;
    std::set<int> seen;
    // The range holds five values, -2 to 2. With 2000 draws, missing one of them by chance is
    // practically impossible.
    for (int i = 0; i < 2000; ++i) {
        const int value = engine::Random::Range(-2, 3);
        ASSERT_GE(value, -2);
        ASSERT_LT(value, 3) << "the maximum is exclusive";
        seen.insert(value);
    }
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(engine::Random::Range(4, 4), 4) << "an empty range gives its minimum";
    EXPECT_EQ(engine::Random::Range(4, 1), 4);
    // The lowest possible int with a width of one leaves a single valid answer, at the edge where
    // careless arithmetic on the bounds would overflow.
    EXPECT_EQ(engine::Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::min() + 1),
              std::numeric_limits<int>::min());
    const double real = engine::Random::Range(1.5, 2.5);
    EXPECT_GE(real, 1.5);
    EXPECT_LT(real, 2.5);
}

TEST(Random, TheSameSeedRepeatsTheSameDraws)
{
    // Each call builds its own engine, so two runs share no generator state and only the seed can
    // make them agree.
    auto draws = [](std::uint64_t seed) {
        engine::Engine engine;
        engine.random.Seed(seed);
        std::vector<int> values;
        for (int i = 0; i < 20; ++i) {
            values.push_back(engine::Random::Range(0, 1000));
        }
        return values;
    };
    EXPECT_EQ(draws(7), draws(7));
    EXPECT_NE(draws(7), draws(8));
}

} // namespace

namespace {

// A race keeps where the generator stood as it began; a replay restores it and must draw the same
// numbers, whatever was drawn before (an unseeded run, other races of the same run).
TEST(Random, ARestoredStateDrawsWhatFollowedIt)
{
    engine::RandomGenerator generator; // seeded from the device, as an unseeded run is
    for (int i = 0; i < 7; ++i) {
        generator.Range(0, 10);
    }
    generator.RangeReal(0.0, 1.0);
    const engine::RandomGenerator::State at = generator.Now();
    EXPECT_EQ(at.draws, 8u);
    std::vector<int> after;
    for (int i = 0; i < 20; ++i) {
        after.push_back(generator.Range(0, 1000));
    }
    engine::RandomGenerator other;
    other.Seed(at.seed + 1);
    other.Range(0, 5);
    other.Restore(at);
    EXPECT_EQ(other.Now(), at);
    std::vector<int> again;
    for (int i = 0; i < 20; ++i) {
        again.push_back(other.Range(0, 1000));
    }
    EXPECT_EQ(again, after);
}

} // namespace
