#pragma once

#include <cstdint>

namespace content {

// Deterministic numbers for laying out generated things: the same seed gives the same world on every
// machine, and the game's shared random generator is never touched (races stay as they are).
class Scatter
{
public:
    explicit Scatter(std::uint32_t seed) : state(Mix(seed) | 1u) {}

    std::uint32_t Next()
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    float Unit() { return static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f); } // [0, 1)
    float Range(float low, float high) { return low + (high - low) * Unit(); }
    int Index(int count)
    {
        return count > 0 ? static_cast<int>(Next() % static_cast<std::uint32_t>(count)) : 0;
    }
    bool Chance(float probability) { return Unit() < probability; }

    // A well-mixed hash of a number, for values fixed to a place (noise on a grid).
    static std::uint32_t Mix(std::uint32_t x)
    {
        x ^= x >> 16;
        x *= 0x7feb352du;
        x ^= x >> 15;
        x *= 0x846ca68bu;
        x ^= x >> 16;
        return x;
    }
    // 0..1 for a grid cell (i, j) under a seed.
    static float CellValue(int i, int j, std::uint32_t seed)
    {
        const std::uint32_t h = Mix(static_cast<std::uint32_t>(i) * 73856093u ^
                                    Mix(static_cast<std::uint32_t>(j) * 19349663u ^ seed));
        return static_cast<float>(h >> 8) * (1.0f / 16777216.0f);
    }

private:
    std::uint32_t state;
};

} // namespace content
