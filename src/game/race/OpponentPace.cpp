#include "game/race/OpponentPace.h"

#include <algorithm>
#include <array>

namespace opponent_pace {

namespace {

// Per level index, 0 to 49.
constexpr std::array<float, 50> LEVEL_PACE = {
    1.00f, 1.00f, 1.00f, 1.00f, 1.00f, 1.00f, 1.00f, 1.00f, 1.00f, 1.00f, // 0-9
    1.00f, 1.00f, 1.00f, 1.00f, 1.00f, 1.00f, 1.00f, 1.00f, 1.00f, 1.00f, // 10-19
    1.00f, 1.00f, 1.00f, 1.00f, 1.00f, 1.00f, 1.00f, 1.00f, 1.00f, 1.00f, // 20-29
    1.00f, 1.00f, 1.00f, 1.00f, 1.00f, 1.00f, 1.00f, 1.00f, 1.00f, 1.00f, // 30-39
    1.00f, 1.00f, 1.00f, 1.00f, 1.00f, 1.00f, 1.00f, 1.00f, 1.00f, 1.00f, // 40-49
};

} // namespace

float ForLevel(int levelIndex)
{
    const int at = std::clamp(levelIndex, 0, static_cast<int>(LEVEL_PACE.size()) - 1);
    return LEVEL_PACE[static_cast<std::size_t>(at)];
}

float ForChallenge(Challenge challenge)
{
    switch (challenge) {
    case Challenge::EASY:
        return 0.95f;
    case Challenge::HARD:
        return 1.04f;
    default:
        return 1.0f;
    }
}

PackCatchUp::Strength CatchUpFor(Challenge challenge)
{
    switch (challenge) {
    case Challenge::EASY:
        return {0.10f, 0.02f, 80.0f};
    case Challenge::HARD:
        return {0.03f, 0.08f, 80.0f};
    default:
        return {0.06f, 0.05f, 80.0f};
    }
}

} // namespace opponent_pace
