/*
 * Measures how far each car has come along the track's line and turns its lead over the player
 * into a share of pace for its driver. Begin sets the line, the strength and every car's starting
 * progress, and Step builds on that with small moves from one physics step to the next. Without a
 * player among the cars, Step leaves the drivers alone.
 */
#include "game/race/PackCatchUp.h"

#include "engine/scene/GameObject.h"
#include "engine/vehicle/AiDriver.h"
#include "engine/vehicle/AiPath.h"
#include "game/data/Car.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float MOST_EASE = 0.2f;
constexpr float MOST_PUSH = 0.2f;
constexpr float NEAR_GAP = 5.0f; // m; within this of the player a car races at its own pace
} // namespace

float PackCatchUp::Share(float lead, const Strength& strength)
{
    // At least 1 m, so a full gap of 5 m or less can't bring a division by zero or a negative
    // weight. With 80 m the span is 75 m: a lead of 42.5 m weighs 0.5, and an ease of 0.06 gives
    // 0.97.
    const float span = std::max(strength.fullGap - NEAR_GAP, 1.0f);
    const float weight = std::clamp((std::fabs(lead) - NEAR_GAP) / span, 0.0f, 1.0f);
    if (lead > 0.0f) {
        return 1.0f - std::clamp(strength.ease, 0.0f, MOST_EASE) * weight;
    }
    return 1.0f + std::clamp(strength.push, 0.0f, MOST_PUSH) * weight;
}

void PackCatchUp::Begin(const std::vector<Car*>& raceCars, const engine::AiPath& line, const Strength& wanted)
{
    cars.clear();
    player = -1;
    strength = wanted;
    if (line.Count() < 8) {
        return;
    }
    path = const_cast<engine::AiPath*>(&line);
    spacing = std::max(line.Length() / static_cast<float>(line.Count()), 0.1f);
    for (const Car* car : raceCars) {
        engine::GameObject* object = car ? car->thisCarObject.Get() : nullptr;
        if (!object) {
            continue;
        }
        Follow follow;
        follow.object = object;
        follow.driver = object->GetComponent<engine::AiDriver>();
        follow.pathIndex = line.Nearest(object->transform().Position());
        // The index into cars, taken before the push: it can differ from the one in raceCars,
        // where entries without an object are skipped.
        player = car->carType == Car::UserType::PLAYER ? static_cast<int>(cars.size()) : player;
        cars.push_back(follow);
    }
    // Progress counts from the player's place on the grid, the short way round the loop.
    if (player < 0) {
        return;
    }
    const int count = line.Count();
    const int from = cars[static_cast<std::size_t>(player)].pathIndex;
    for (Follow& car : cars) {
        // Half the loop is added before the wrap and taken off after it, which leaves a signed
        // difference. On 100 points with the player at 95, a car at 3 gives -42, wrapped 58, so 8
        // points ahead and not 92 behind.
        car.progress = static_cast<float>(line.Wrap(car.pathIndex - from + count / 2) - count / 2) * spacing;
    }
}

void PackCatchUp::Move(Follow& car)
{
    const engine::GameObject* object = car.object.Get();
    if (!object) {
        return;
    }
    const engine::AiPath& line = *path;
    const int count = line.Count();
    const int index = line.Nearest(object->transform().Position(), car.pathIndex);
    // The signed step is added up, so progress runs on where the line's indices start again: from
    // point 98 to 1 of 100 counts as 3 forward.
    car.progress += static_cast<float>(line.Wrap(index - car.pathIndex + count / 2) - count / 2) * spacing;
    car.pathIndex = index;
}

void PackCatchUp::Step()
{
    if (!path || player < 0) {
        return;
    }
    // All cars move before any gap is taken, so each lead compares places of the same step.
    for (Follow& car : cars) {
        Move(car);
    }
    const float playerProgress = cars[static_cast<std::size_t>(player)].progress;
    for (Follow& car : cars) {
        if (engine::AiDriver* driver = car.driver.Get()) {
            driver->catchUp = Share(car.progress - playerProgress, strength);
        }
    }
}

void PackCatchUp::Release()
{
    // The cars stay followed, so a later Step would set their shares again.
    for (Follow& car : cars) {
        if (engine::AiDriver* driver = car.driver.Get()) {
            driver->catchUp = 1.0f;
        }
    }
}
