/*
 * Adds in 64 bits, where two ints cannot overflow, then clamps to the int range.
 */
#include "game/data/Coins.h"

#include <algorithm>
#include <cstdint>
#include <limits>

int Coins::Add(int balance, int amount)
{
    const std::int64_t sum = std::int64_t{balance} + amount;
    return static_cast<int>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
