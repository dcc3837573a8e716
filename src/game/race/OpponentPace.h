#pragma once

#include "game/data/PlayerSettings.h"
#include "game/race/PackCatchUp.h"

// How fast the opponents drive: a share of the speeds their skill plans for each level of the ladder, on
// top of each track's own AI pace, so that the ladder climbs with the car a player can have bought by
// then; and the challenge the player chose, which scales that pace and how hard the pack keeps with them.
namespace opponent_pace {

using Challenge = PlayerSettings::Challenge;

float ForLevel(int levelIndex);
float ForChallenge(Challenge challenge);
PackCatchUp::Strength CatchUpFor(Challenge challenge);

} // namespace opponent_pace
