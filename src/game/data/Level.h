#pragma once

#include <string>
#include <utility>

// One rung of the level ladder. A level's identity is its index in the catalogue's level list.
class Level
{
public:
    // The opponent count comes before the reward here, while the fields hold the reward first.
    Level(int trackNumber, std::string title, int difficulty, int opponents, int reward, int totalLaps)
        : trackNumber(trackNumber), title(std::move(title)), difficulty(difficulty), reward(reward),
          opponentCars(opponents), totalLaps(totalLaps)
    {
    }

    int trackNumber;   // race scene "Track" + number, thumbnail "TrackThumbnails/" + number
    std::string title; // such as "关卡 1"
    int difficulty;    // 1 to 20; picks the opponent pool
    int reward;        // coins paid for a win
    int opponentCars;  // computer-driven opponents in the race
    int totalLaps;     // laps to drive
};
