#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine

class RaceManager;

struct SpeedometerSettings
{
    engine::Weak<engine::Text> textSpeed;   // whole km/h
    engine::Weak<engine::Text> textGear;    // "1".."6", "N" at a standstill, "R" reversing
    engine::Weak<engine::Image> imageSpeed; // filled by the speed's share of the car's top speed

    bool operator==(const SpeedometerSettings&) const = default;
};

// The player's speed and gear on the HUD, read from the car's controller every frame.
class Speedometer : public engine::ComponentWith<Speedometer, SpeedometerSettings>
{
public:
    Speedometer() = default;
    Speedometer(const Speedometer& other) : ComponentWith(other) {}

    void LateUpdate() override;

    static std::string SpeedText(float speedKmh);
    static std::string GearText(int gear);

private:
    engine::Weak<RaceManager> race; // found on first use
};
