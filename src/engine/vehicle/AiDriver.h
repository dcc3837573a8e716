#pragma once

#include "engine/scene/Component.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {

class AiPath;
class Rigidbody;
class VehicleController;

// Drives its car (the VehicleController on the same object) along the track's AI path (the AiPath on
// the object "AIPath") while the controller's control switch is on, and leaves the car alone while it
// is off. Steers at a point ahead on the line, brakes before corners from the line's curvature, keeps a
// lane offset of its own so the field does not stack, moves over to pass a slower car ahead, and puts
// the car back on the line when it is stuck, off the road, upside down or below the road.
class AiDriver : public ComponentOf<AiDriver>
{
public:
    AiDriver() = default;
    AiDriver(const AiDriver& other);

    // 0 cautious .. 1 at its car's limit: how fast it takes corners and how late it brakes. The race sets
    // it from the level's difficulty; left alone the driver shows what its car can do.
    float skill = 1.0f;
    // Share of the speeds that skill plans (0.5..1.5): in corners and on the straights, where more than 1
    // only lets it take corners faster, never past its car's top speed. The race sets it from the level.
    float paceShare = 1.0f;
    // Set by the race while it runs to keep the pack together: below 1 it eases off, above 1 it pushes.
    // Held to CATCH_UP_RANGE, and however hard it pushes it plans no faster than LimitSpeed: a share of
    // grip no driver exceeds, its car's top speed, the braking its brakes allow.
    float catchUp = 1.0f;
    static constexpr float MIN_CATCH_UP = 0.8f;
    static constexpr float MAX_CATCH_UP = 1.2f;

    void Start() override;
    void FixedUpdate() override;

    // Seconds the car has been stuck, off the road or upside down; 0 while it drives normally.
    float TroubleSeconds() const { return troubleSeconds; }
    int Recoveries() const { return recoveries; }
    int PathIndex() const { return pathIndex; }
    // m/s it plans to carry at a path point now, and the most its car allows there; 0 before its first
    // step with the switch on.
    float PlannedSpeed(int index) const;
    float LimitSpeed(int index) const;
    float LaneOffset() const { return laneOffset; }
    // The point ahead on the line it steered at in the last physics step (debug drawing).
    glm::vec3 AimPoint() const { return aimPoint; }

private:
    friend class AiPath; // keeps lineRank
    void BuildSpeedProfile();
    float TargetSpeed(int index) const;
    int NearestPoint(const glm::vec3& position) const;
    float OvertakeShift(const glm::vec3& position, const glm::vec3& forward, float speed) const;
    bool IsInTheWay(const AiDriver& other, const glm::vec3& position, const glm::vec3& forward,
                    const glm::vec3& right, float speed) const;
    void Drive(const glm::vec3& position, const glm::vec3& forward, float speed);
    void WatchForTrouble(const glm::vec3& position, const glm::vec3& up, float speed);
    void Recover();

    Weak<AiPath> path;
    Weak<VehicleController> controller;
    Weak<Rigidbody> body;
    std::vector<float> speedProfile; // m/s the car may carry at each path point
    std::vector<float> limitProfile; // m/s its car can carry there at the boldest
    float spacing = 1.0f;            // m, mean gap between path points
    int pathIndex = -1;
    int slot = -1;           // place in the path's sign-up order
    int lineRank = -1;       // place in the path's line order, kept by the path
    float laneOffset = 0.0f; // m from the line, right positive
    float pace = 1.0f;       // share of its corner grip this driver takes; differs a little per car
    float laneShift = 0.0f;  // m, current move to pass
    float troubleSeconds = 0.0f;
    float idleSeconds = 0.0f;
    int recoveries = 0;
    glm::vec3 aimPoint{0.0f};
};

} // namespace engine
