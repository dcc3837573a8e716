#include "game/race/OpponentPace.h"

#include <algorithm>
#include <array>

namespace opponent_pace {

namespace {

// Per level index, 0 to 49.
constexpr std::array<float, 50> LEVEL_PACE = {
    1.437f, 1.358f, 1.266f, 1.171f, 1.163f, 1.203f, 1.184f, 1.309f, 1.280f, 1.182f, // 0-9
    1.238f, 1.292f, 1.178f, 1.218f, 1.251f, 1.245f, 1.176f, 1.271f, 1.209f, 1.151f, // 10-19
    1.209f, 1.157f, 1.273f, 1.168f, 1.263f, 1.149f, 1.205f, 1.258f, 1.288f, 1.063f, // 20-29
    1.126f, 1.236f, 1.176f, 1.015f, 1.042f, 1.179f, 1.024f, 1.208f, 1.132f, 1.216f, // 30-39
    1.026f, 1.042f, 1.198f, 1.206f, 0.941f, 1.068f, 1.010f, 0.970f, 1.023f, 1.190f, // 40-49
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
