#pragma once

#include "engine/scene/Component.h"

#include <vector>

class Car;

namespace engine {
class AiDriver;
class AiPath;
class GameObject;
} // namespace engine

// Keeps the pack near the player without touching any car's physics: an opponent ahead of the player
// eases off a little, one behind pushes a little, more the larger the gap, up to a bound. It only sets
// each opponent driver's catch-up share; the driver never plans faster than its car can go.
class PackCatchUp
{
public:
    struct Strength
    {
        float ease = 0.0f;     // share of pace the car furthest ahead gives up, 0..0.2
        float push = 0.0f;     // share of pace the car furthest behind adds, 0..0.2
        float fullGap = 80.0f; // m between the player and a car that gets the whole ease or push
    };

    // The catch-up share for an opponent `lead` metres ahead of the player (behind: negative).
    static float Share(float lead, const Strength& strength);

    // Follows the race's cars from their places now on the track's line.
    void Begin(const std::vector<Car*>& raceCars, const engine::AiPath& path, const Strength& strength);
    // Every physics step: each car's progress along the line and each opponent's share.
    void Step();
    // Every opponent back to its own pace.
    void Release();

private:
    struct Follow
    {
        engine::Weak<engine::GameObject> object;
        engine::Weak<engine::AiDriver> driver; // none for the player's car
        int pathIndex = -1;
        float progress = 0.0f; // m along the line since the start, laps unrolled
    };
    void Move(Follow& car);

    engine::Weak<engine::AiPath> path;
    Strength strength;
    float spacing = 1.0f; // m between two points of the line, on average
    std::vector<Follow> cars;
    int player = -1;
};
