#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
}

struct CarExtrasSettings
{
    engine::Weak<engine::GameObject> nos;  // the flame, shown while nitro burns
    engine::Weak<engine::Image> nosSprite; // shows nosAmount as its fill

    bool operator==(const CarExtrasSettings&) const = default;
};

// A self-contained nitro for a car object's root: it refills slowly, and the key N (when more than
// 0.05 is left) burns it down, showing the flame and pushing the car ten times a second.
class CarExtras : public engine::ComponentWith<CarExtras, CarExtrasSettings>
{
public:
    static constexpr float START_THRESHOLD = 0.05f;   // nitro needed to start a burn
    static constexpr float REFILL_RATE = 0.01f;       // per second while not burning
    static constexpr float BURN_RATE = 0.05f;         // per second while burning
    static constexpr float PUSH_PERIOD = 0.1f;        // s between pushes
    static constexpr float PUSH_ACCELERATION = 40.0f; // m/s² for one physics step

    CarExtras() = default;
    // A copy keeps the scene's references and starts with an empty, unlit nitro.
    CarExtras(const CarExtras& other) : ComponentWith(other) {}

    bool isNosStarted = false;
    float nosAmount = 0.0f; // 0 to 1

    void Update() override;
    void startNos();
    engine::Routine nosFunc();
};
