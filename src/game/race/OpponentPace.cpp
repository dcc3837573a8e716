/*
 * Gives the race's opponents their numbers: plain lookups that keep no state, so the order of
 * calls doesn't matter. The level's share and the challenge's share are factors that the grid
 * multiplies into each driver's pace.
 */
#include "game/race/OpponentPace.h"

#include <algorithm>
#include <array>

namespace opponent_pace {

namespace {

// Per level index, 0 to 49.
constexpr std::array<float, 50> LEVEL_PACE = {
    1.300f, 1.230f, 1.294f, 1.194f, 1.249f, 1.246f, 1.221f, 1.447f, 1.371f, 1.215f, // 0-9
    1.305f, 1.364f, 1.266f, 1.291f, 1.361f, 1.362f, 1.245f, 1.411f, 1.274f, 1.195f, // 10-19
    1.274f, 1.193f, 1.436f, 1.271f, 1.467f, 1.167f, 1.225f, 1.462f, 1.496f, 1.091f, // 20-29
    1.233f, 1.433f, 1.080f, 1.046f, 1.093f, 1.370f, 1.024f, 1.403f, 1.188f, 1.413f, // 30-39
    1.052f, 1.077f, 1.392f, 1.401f, 0.979f, 1.143f, 1.040f, 0.978f, 0.974f, 1.383f, // 40-49
};

} // namespace

float ForLevel(int levelIndex)
{
    // An index outside the table takes its nearest end: -3 reads level 0's 1.300 and 60 reads
    // level 49's 1.383.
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
    // In the order ease, push, full gap: on EASY a car 80 m ahead drops to 0.90 of its pace, on
    // HARD one 80 m behind rises to 1.08.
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
