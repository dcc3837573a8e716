#pragma once

#include "engine/scene/Component.h"
#include "game/data/PlayerSettings.h"

namespace engine {
class Button;
}

class RaceManager;

struct DrivingPadsSettings
{
    engine::Weak<engine::Button> left;
    engine::Weak<engine::Button> right;
    engine::Weak<engine::Button> throttle;
    engine::Weak<engine::Button> brake;
    // When the pads show: AUTOMATIC until a key or controller drives, then faded out until the next
    // touch or click; ALWAYS; NEVER. The player's setting at the race's start; it may change any time.
    PlayerSettings::OnScreenControls shown = PlayerSettings::OnScreenControls::AUTOMATIC;

    bool operator==(const DrivingPadsSettings&) const = default;
};

// The on-screen steering buttons and pedals as the car is driven: each is drawn pressed while its
// control acts, whatever works it (a finger, a key, a controller), and the pads fade out while keys
// or a controller drive, so they do not cover the road. A faded pad still takes a touch or click,
// which brings them back.
class DrivingPads : public engine::ComponentWith<DrivingPads, DrivingPadsSettings>
{
public:
    static constexpr float FADE_SECONDS = 0.35f; // from shown to faded out, and back
    static constexpr float STICK_MOVED =
        0.3f; // stick or trigger travel that counts as the controller driving

    DrivingPads() = default;
    DrivingPads(const DrivingPads& other) : ComponentWith(other) {}

    void Start() override;
    void Update() override;

    // How much the pads show, 0 to 1.
    float Alpha() const { return alpha; }

private:
    void ShowPressed(const RaceManager& race);
    void FollowDevices();
    float WantedAlpha() const;

    engine::Weak<RaceManager> race;
    bool isKeysDriving = false; // the last driving input came from keys or a controller
    float alpha = 1.0f;
};
