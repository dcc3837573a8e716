#pragma once

#include "engine/scene/Component.h"

#include <glm/glm.hpp>

#include <array>
#include <vector>

class RaceManager;

namespace engine {
class AiPath;
class Image;
} // namespace engine

namespace app {

// A bot that races the player's car the way a person holding a phone does: two thumbs on the HUD's
// touch controls only. The right thumb rests on a pedal and leaves it only to tap the nitro or, when
// the car is stuck, the reset button; the left thumb holds a steering button and lifts when the car
// should run straight. It reads the road from the track's racing line: it steers at a point ahead and
// keeps to a speed it can carry into the corners it sees coming.
class Autopilot : public engine::ComponentOf<Autopilot>
{
public:
    enum class Touch
    {
        NONE,
        THROTTLE,
        BRAKE,
        LEFT,
        RIGHT,
        NOS,
        RESET
    };

    // The HUD controls it touches, by object path.
    static constexpr std::array<const char*, 7> CONTROL_PATHS = {
        "",
        "RaceUI/IngamePanel/Button_Throttle",
        "RaceUI/IngamePanel/Button_Brake",
        "RaceUI/IngamePanel/Button_Left",
        "RaceUI/IngamePanel/Button_Right",
        "RaceUI/IngamePanel/Button_NOS",
        "RaceUI/IngamePanel/Button_Reset",
    };

    static constexpr const char* GAUGE_PATH = "RaceUI/IngamePanel/Image_NOS"; // the nitro gauge it watches

    static constexpr float LATERAL_GRIP = 20.0f; // m/s² it expects at most of any car in a corner
    static constexpr float BRAKING_SHARE = 0.8f; // of what the car's brakes can do, it counts on this share
    static constexpr float DRAG_HELP = 1.0f;     // m/s² it counts on drag and rolling to shed besides
    static constexpr float STUCK_SPEED = 1.5f;   // m/s; slower than this for STUCK_SECONDS is stuck
    static constexpr float STUCK_SECONDS = 1.5f;
    static constexpr float REVERSE_SECONDS = 1.5f; // it backs off this long when stuck
    static constexpr int MAX_REVERSALS = 2;        // backing off this often without getting going: reset
    static constexpr float GOING_SPEED = 8.0f;     // m/s; faster than this it is going again
    // Its thumbs as input pointers, clear of the mouse, the screen's own fingers and scripts.
    static constexpr int PEDAL_THUMB = 2001;
    static constexpr int STEERING_THUMB = 2002;

    Autopilot() = default;
    Autopilot(const Autopilot& other) : ComponentOf(other), skill(other.skill) {}

    // How well it drives, 0.5..1.5: the share of the corner speed it dares and of the braking it counts
    // on, against the steady player it is at 1. Below 1 it also reacts later at the wheel.
    float skill = 1.0f;
    static constexpr float MIN_SKILL = 0.5f;
    static constexpr float MAX_SKILL = 1.5f;

    void Update() override;

    // Where each thumb rests now (NONE when lifted).
    Touch PedalThumb() const { return pedalThumb; }
    Touch SteeringThumb() const { return steeringThumb; }
    int Resets() const { return resets; }

private:
    struct Wish
    {
        Touch pedal = Touch::THROTTLE;
        int steer = 0; // -1 left, 0 straight, 1 right
        bool nitro = false;
        bool reset = false;
    };

    bool FindRace();
    float Skill() const;
    void BuildSpeedPlan();
    float Braking() const;
    Wish Decide(const glm::vec3& position, const glm::vec3& forward, float speed);
    void WatchForStuck(float speed, bool isReleased, Wish& wish);
    int SteerToward(const glm::vec3& position, const glm::vec3& forward, float speed);
    float PassShift(const glm::vec3& position, const glm::vec3& forward, float speed);
    bool IsStraightAhead(float speed) const;
    bool IsNitroReady() const;
    void Follow(const Wish& wish);
    void MoveThumb(int pointer, Touch& thumb, Touch to);
    void LiftThumbs();
    engine::GameObject* Control(Touch touch);

    engine::Weak<RaceManager> race;
    engine::Weak<engine::AiPath> path;
    std::array<engine::Weak<engine::GameObject>, CONTROL_PATHS.size()> controls;
    mutable engine::Weak<engine::Image> gauge;
    std::vector<float> plannedSpeed; // m/s it will carry at each point of the line
    Touch pedalThumb = Touch::NONE;
    Touch steeringThumb = Touch::NONE;
    Touch pedal = Touch::NONE; // the pedal pressed last; it stays applied while a thumb is down
    int steer = 0;             // -1 left, 0 straight, 1 right: what the steering thumb holds
    float passShift = 0.0f;    // m toward its right, moving over to pass a car ahead
    int pathIndex = -1;
    float stuckSeconds = 0.0f;
    float reverseSeconds = 0.0f; // left of backing off
    int reversals = 0;           // back-offs since it last got going
    int resets = 0;
    bool isDone = false;
};

} // namespace app
