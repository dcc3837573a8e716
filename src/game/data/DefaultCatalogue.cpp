// The built-in content tables of the catalogue.
#include "game/data/GameData.h"

#include <string>

namespace {

// The members follow the argument order of the Car constructor as AddDefaultCars passes them. Rows
// are filled by position, so {1, "Onyx", 5000, 7, 3, 4, 7} reads as price 5000, top speed 7, nitro
// 3, handling 4, brakes 7.
struct CarRow
{
    int id;
    const char* carName;
    int carPrice;
    float topSpeed;
    float nitro;
    float handling;
    float brakes;
};

// The id is written out in each row because profiles store it; changing one would change which car
// a stored list means. Id 0 must stay, since the profile hands out that record when an owned list
// starts afresh.
constexpr CarRow CAR_TABLE[] = {
    {0, "Hydra", 0, 6, 0, 5, 5},
    {1, "Onyx", 5000, 7, 3, 4, 7},
    {2, "Dominion", 25000, 9, 5, 7, 9},
    {3, "Prodigy", 75000, 10, 7, 7, 10},
    {4, "Phantom", 150000, 10, 8, 7, 11},
    {5, "Behemoth", 300000, 12, 10, 8, 12},
    {6, "Viper", 500000, 13, 2, 3, 18},
    {7, "Hercules", 750000, 15, 8, 4, 10},
    {8, "Daydream", 1000000, 16, 15, 10, 17},
    {9, "Supremacy", 1500000, 18, 18, 14, 18},
};

// Avatar prices by id.
constexpr int AVATAR_PRICES[] = {0,     1000,  2000,  5000,  7000,  8000,  8000,  8000,  10000, 12500,
                                 15000, 17500, 20000, 25000, 30000, 35000, 40000, 45000, 50000, 75000};

// Opponents come before the reward, as in the Level constructor. All five members are int, so
// swapped values would still compile: {0, 1, 2, 500, 2} is track 0, difficulty 1, two opponents,
// 500 coins, two laps.
struct LevelRow
{
    int trackNumber;
    int difficulty;
    int opponentCars;
    int reward;
    int totalLaps;
};

// Row i is the level at index i, titled "关卡 " + (i + 1).
constexpr LevelRow LEVEL_TABLE[] = {
    {0, 1, 2, 500, 2},     {1, 2, 2, 1000, 2},    {0, 3, 3, 1000, 2},    {2, 4, 4, 2000, 2},
    {4, 4, 2, 5000, 2},    {2, 5, 3, 10000, 2},   {5, 6, 3, 15000, 2},   {3, 6, 3, 15000, 2},
    {6, 6, 3, 15000, 2},   {2, 7, 3, 25000, 3},   {1, 7, 3, 25000, 2},   {0, 7, 3, 25000, 2},
    {2, 8, 3, 25000, 2},   {3, 8, 3, 25000, 2},   {4, 8, 3, 25000, 2},   {5, 9, 3, 25000, 2},
    {6, 9, 3, 25000, 2},   {1, 9, 3, 25000, 3},   {0, 10, 3, 30000, 3},  {2, 10, 3, 30000, 3},
    {0, 10, 3, 30000, 3},  {2, 10, 3, 30000, 4},  {5, 10, 3, 35000, 4},  {3, 11, 4, 35000, 4},
    {7, 11, 3, 35000, 3},  {6, 11, 6, 35000, 2},  {5, 12, 6, 35000, 2},  {4, 12, 4, 35000, 2},
    {7, 13, 2, 35000, 2},  {6, 14, 3, 35000, 5},  {1, 14, 3, 45000, 3},  {0, 15, 1, 45000, 2},
    {2, 15, 3, 45000, 2},  {3, 15, 4, 45000, 1},  {6, 15, 5, 45000, 2},  {5, 15, 6, 45000, 3},
    {6, 16, 3, 50000, 2},  {5, 16, 3, 50000, 5},  {6, 16, 4, 50000, 4},  {1, 17, 5, 50000, 5},
    {2, 17, 6, 50000, 4},  {3, 17, 7, 50000, 4},  {4, 18, 5, 50000, 5},  {5, 18, 6, 50000, 3},
    {6, 18, 7, 50000, 2},  {1, 19, 8, 50000, 2},  {0, 19, 10, 50000, 3}, {2, 20, 10, 50000, 3},
    {3, 20, 10, 50000, 7}, {4, 20, 10, 50000, 5},
};

} // namespace

// Appends without clearing, so it must run just once on an empty list; a second run would leave
// two records for each id.
void GameData::AddDefaultCars()
{
    for (const CarRow& row : CAR_TABLE) {
        cars.push_back(std::make_unique<Car>(row.id, row.carName, row.carPrice, row.topSpeed, row.nitro,
                                             row.handling, row.brakes));
    }
}

void GameData::AddDefaultAvatars()
{
    // An avatar's id is its position in the price table: 0 costs 0, 1 costs 1000, 19 costs 75000.
    // Inserting a price in the middle would shift the later ids that profiles already store.
    int id = 0;
    for (const int price : AVATAR_PRICES) {
        avatars.push_back(std::make_unique<UserAvatar>(id++, price));
    }
}

void GameData::AddDefaultLevels()
{
    int index = 0;
    for (const LevelRow& row : LEVEL_TABLE) {
        // Raised before the title is built, so the first row is stored at index 0 but titled with
        // 1.
        ++index;
        levels.push_back(std::make_unique<Level>(row.trackNumber, "关卡 " + std::to_string(index),
                                                 row.difficulty, row.opponentCars, row.reward,
                                                 row.totalLaps));
    }
}
