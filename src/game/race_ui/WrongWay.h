#pragma once

#include "engine/scene/Component.h"

class RaceManager;

struct WrongWaySettings
{
    engine::Weak<engine::GameObject> notice; // shown while the car faces back along the road

    bool operator==(const WrongWaySettings&) const = default;
};

// Watches the player's car against the road's direction of travel and shows the "wrong way" notice
// once the car has faced back along the road for a moment; it goes when the car faces the right way
// again. It shows only while the race runs: not in the countdown, not after the finish.
class WrongWay : public engine::ComponentWith<WrongWay, WrongWaySettings>
{
public:
    static constexpr float WRONG_COS = -0.26f;  // facing more than about 105° off the road
    static constexpr float RIGHT_COS = 0.0f;    // back within 90° of it
    static constexpr double SHOW_AFTER = 0.75;  // s of facing the wrong way before the notice
    static constexpr double PULSE_PERIOD = 0.8; // s of the notice's beat

    WrongWay() = default;
    WrongWay(const WrongWay& other) : ComponentWith(other) {}

    void Start() override;
    void Update() override;

    bool IsShown() const { return isShown; }

private:
    bool IsRacing(const RaceManager& race) const;
    void Show(bool shown);

    engine::Weak<RaceManager> race;
    int roadHint = -1;
    double wrongFor = 0.0; // s the car has faced the wrong way, game time
    bool isShown = false;
};
