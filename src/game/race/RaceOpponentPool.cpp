/*
 * Turns the race's difficulty number into the catalogue records the opponents are drawn from and
 * into how boldly they drive. The difficulty must be settled before the pool is filled, which
 * Start does from either the replay or the stored values.
 */
#include "engine/core/Log.h"
#include "game/data/GameData.h"
#include "game/race/RaceManager.h"

#include <algorithm>

std::vector<int> RaceManager::PoolIdsForDifficulty(int difficulty)
{
    switch (difficulty) {
    case 0:
        return {0, 1};
    case 1:
        return {1};
    case 2:
        return {1, 2, 0};
    case 3:
    case 4:
        return {2, 3};
    case 5:
        return {3, 4};
    case 6:
        return {1, 2, 3, 4};
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
        return {3, 4, 5, 6};
    case 12:
    case 13:
        return {4, 5, 6, 7};
    case 14:
        return {7, 8, 9};
    case 15:
    case 16:
    case 17:
        return {3, 4, 5, 6, 7, 8, 9};
    case 18:
    case 19:
    case 20:
        return {8, 9};
    // Reached by a difficulty below 0 or above 20.
    default:
        return {0, 1, 2, 3, 4, 5};
    }
}

// Appends without clearing, so a second call on the same race would list each car twice.
void RaceManager::CreateCarsAccordingToDifficulty()
{
    const auto& cars = GameData::instance->cars;
    for (int id : PoolIdsForDifficulty(difficulty)) {
        Car* found = nullptr;
        for (const auto& car : cars) {
            if (car->id == id) {
                found = car.get();
                break;
            }
        }
        if (!found) {
            // A pool entry without a record would spawn nothing; leave it out.
            engine::Debug::LogError("The opponent pool names car " + std::to_string(id) +
                                    ", which the catalogue lacks");
            continue;
        }
        // The catalogue keeps ownership; the pool holds plain pointers into it, in the order of
        // the ids.
        allAICars.push_back(found);
    }
}

// The opponents' skill rises evenly over the ladder's difficulties, whatever cars the pool holds.
float RaceManager::OpponentSkill(int difficulty)
{
    // Difficulty 10 gives 9 / 19, about 0.47; the casts keep the division from truncating to 0.
    const float t = static_cast<float>(difficulty - EASIEST_DIFFICULTY) /
                    static_cast<float>(HARDEST_DIFFICULTY - EASIEST_DIFFICULTY);
    // Difficulty 0 gives -1 / 19, which the clamp raises to 0.
    return EASIEST_SKILL + (HARDEST_SKILL - EASIEST_SKILL) * std::clamp(t, 0.0f, 1.0f);
}
