#pragma once

#include "engine/core/Random.h"
#include "engine/vehicle/VehicleInput.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One race as it can be run again: everything that decides it (where the shared random generator
// stood, the level's values, the car, the player's settings that change the driving) and the player's
// input record for each fixed step. Beside them, what a ghost needs to drive the run without running
// it: the player's car's pose every few steps and the step at which it took each waypoint.
struct Replay
{
    static constexpr int POSE_PERIOD_STEPS = 5; // a pose every 5 fixed steps (10 a second)

    struct Pose
    {
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    };
    // The player's car took waypoint `waypoint` of lap `lap` (from 0) in the step `step` of the race.
    struct Crossing
    {
        int lap = 0;
        int waypoint = 0;
        int step = 0;
        bool operator==(const Crossing&) const = default;
    };

    std::uint32_t physicsVersion = 0; // engine::PhysicsVersion::Current() of the build that recorded it
    engine::RandomGenerator::State random;
    int levelIndex = 0;
    int totalLaps = 0;
    int trackNumber = 0;
    int difficulty = 0;
    int opponentCars = 0;
    int carId = 0;
    int avatarId = 0;
    int challenge = 0;             // PlayerSettings::Challenge as its number
    int steeringSensitivity = 100; // percent
    int raceHundredths = -1;       // the player's race time; -1 when it did not finish every lap
    int place = 0;                 // the player's finishing place, 0 for none
    int releaseStep = -1;          // the race step before which the cars were let go; -1 for never
    std::vector<engine::VehicleInput> steps;
    std::vector<Pose> poses; // poses[i] stood at the start of step i * POSE_PERIOD_STEPS
    std::vector<Crossing> crossings;

    double Seconds() const;
};

// The replay file: "GLREPLAY", the format version (2 bytes), the length of what follows (4 bytes), the
// replay's fields and records, and a CRC-32 of everything before it. The inputs are kept as runs of
// equal steps, each step as the fields that changed; poses as small differences from the pose before.
struct ReplayFile
{
    static constexpr std::uint16_t FORMAT_VERSION = 2;

    static std::string Encode(const Replay& replay);
    // The replay in bytes, or none with why it is refused: not a replay file, truncated, damaged (a
    // checksum that does not match, records that do not read), another format version or another
    // physics version than physicsVersion.
    static std::optional<Replay> Decode(const std::string& bytes, std::uint32_t physicsVersion,
                                        std::string& outWhy);
};
