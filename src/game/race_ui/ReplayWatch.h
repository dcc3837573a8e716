#pragma once

#include "engine/scene/Component.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {
class ChaseCamera;
class Text;
} // namespace engine

class RaceManager;

struct ReplayWatchSettings
{
    engine::Weak<engine::GameObject> bar; // the watch's buttons, shown only in a replay
    engine::Weak<engine::Text> textState; // "回放 · 2×", "回放 · 暂停"

    bool operator==(const ReplayWatchSettings&) const = default;
};

// Watching a replay: the driving controls give way to the watch's bar (pause, 0.5×, 1×, 2×, the camera
// and leave; keys Space or P, 1, 2, 3, C and Esc), and the camera is the chase camera or the trackside
// camera nearest the car, chosen again as the car moves on. It sits on "RaceUI" and does nothing in a
// race that is not a replay. The HUD's place, lap and clock run as in the race.
class ReplayWatch : public engine::ComponentWith<ReplayWatch, ReplayWatchSettings>
{
public:
    enum class View
    {
        CHASE,
        TRACKSIDE
    };
    static constexpr float SPOT_SIDE = 9.0f;   // m from the road's line to a trackside camera
    static constexpr float SPOT_HEIGHT = 4.0f; // m above it
    static constexpr int SPOT_EVERY = 3;       // a trackside camera at every third waypoint

    ReplayWatch() = default;
    ReplayWatch(const ReplayWatch& other) : ComponentWith(other) {}

    void Update() override;
    void LateUpdate() override;

    // The bar's buttons.
    void TogglePause();
    void HalfSpeed() { SetSpeed(0.5); }
    void NormalSpeed() { SetSpeed(1.0); }
    void DoubleSpeed() { SetSpeed(2.0); }
    void NextView();
    void Leave();

    View CurrentView() const { return view; }
    double Speed() const { return speed; }
    bool IsPaused() const { return isPaused; }
    // The trackside camera places: beside every SPOT_EVERY-th waypoint, on the outside of the line.
    const std::vector<glm::vec3>& Spots() const { return spots; }

private:
    bool BeginIfReplay();
    void SetSpeed(double scale);
    void ApplyTime();
    void ShowState();
    void PlaceSpots(const RaceManager& race);
    void FollowFromSpot(const RaceManager& race);

    engine::Weak<RaceManager> race;
    engine::Weak<engine::ChaseCamera> chase;
    bool isChecked = false;
    bool isWatching = false;
    bool isPaused = false;
    double speed = 1.0;
    View view = View::CHASE;
    std::vector<glm::vec3> spots;
};
