#pragma once

#include "engine/scene/Component.h"
#include "engine/vehicle/DriveLayout.h"
#include "engine/vehicle/GearSet.h"
#include "engine/vehicle/TorqueCurve.h"
#include "engine/vehicle/VehicleInput.h"
#include "engine/vehicle/WheelSettings.h"

#include <memory>
#include <vector>

class btRigidBody;
class btVector3;

namespace engine {

class Rigidbody;
struct VehicleState;

// Suspension load on the wheels that touch the ground, N.
struct WheelLoads
{
    float driven = 0.0f;
    float total = 0.0f;
    int grounded = 0;
};

// How a car is tuned: what its scene or the race's set-up gives it (units on each field).
struct VehicleTuningSettings
{
    // Digital steering (VehicleInput::isSteerDigital) reaches the wheels through a SteeringRamp,
    // steerRateScale times as fast; a stick or a computer driver steers directly.
    float steerRateScale = 1.0f;
    // While set (a nitro burst) the stability help leaves no slack: the car turns only as its steering
    // asks, so a push along it keeps it on its line.
    bool holdsLine = false;
    float maxSpeedKmh = 300.0f;          // hard cap on the speed
    float engineTorque = 6000.0f;        // engine strength; the torque curve scales with it
    float brakeTorque = 4000.0f;         // braking strength at full brake input
    float lowSpeedSteerAngleDeg = 35.0f; // wheel angle at standstill
    float highSpeedSteerAngleDeg = 8.0f; // wheel angle at high speed
    bool useSpeedSensitiveSteering = true;
    DriveLayout wheelDrive = DriveLayout::REAR;
    WheelSettings wheels; // shared by the four wheels

    bool operator==(const VehicleTuningSettings&) const = default;
};

// What the tuning gives once RebuildTorqueCurve has fitted it.
struct VehicleGearing
{
    TorqueCurve torqueCurve;
    GearSet gears;

    bool operator==(const VehicleGearing&) const = default;
};

// What a car's scene sets on its controller: the tuning and its gearing, the body it drives, the control
// switch and the driver's input record. The switch and the record are copied too, so a copy drives as its
// original did until its own driver writes them.
struct VehicleControllerSettings : VehicleTuningSettings, VehicleGearing
{
    bool canControl = true;
    VehicleInput input;       // written by the car's driver, read in the physics step
    Weak<GameObject> chassis; // the car's body object, drawn and leaned; its children "Wheel FL", "Wheel FR",
                              // "Wheel RL", "Wheel RR" (if any) are turned with the wheels when drawn

    bool operator==(const VehicleControllerSettings&) const = default;
};

// Turns a car's inputs into forces on its rigid body (on the same object), in the physics step, over
// Bullet's raycast vehicle with four wheels. Drivers (the player's controls, AiDriver) only write the
// input record. While canControl is off the car is held: no throttle, no brake input, full handbrake.
class VehicleController : public ComponentWith<VehicleController, VehicleControllerSettings>
{
public:
    VehicleController();
    VehicleController(const VehicleController& other);
    ~VehicleController() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    // Fits the torque curve and the gear speeds to maxSpeedKmh and engineTorque.
    void RebuildTorqueCurve();
    // Signed speed along the car's forward axis, km/h.
    float SpeedKmh() const;
    // 1-based forward gear, 0 at standstill, -1 reversing. The gearbox never shifts back the other way
    // within SHIFT_HOLD_SECONDS of a shift.
    int CurrentGear() const;
    static constexpr float SHIFT_HOLD_SECONDS = 0.5f;
    // The steering the wheels get this step, -1..1: the input after the digital steering's ramp.
    float SteerValue() const;
    // The wheels' steering angle the inputs give at the current speed, degrees.
    float SteerAngleDeg() const;
    // Sideways acceleration the tyres hold on the flat before downforce, m/s².
    float SideGrip() const;
    // Put back at rest by a reset that found it going at `speedKmh`: for RELAUNCH_SECONDS at most, and
    // only up to that speed again, the throttle pulls as hard as RELAUNCH_ACCEL (or harder, where the
    // engine does), building up over RELAUNCH_BUILD_SECONDS. A reset still costs the ground it sets the
    // car back and part of the run-up, but the slowest cars no longer lose most of a straight getting
    // going again; and it can never bring the car back faster than it was going.
    void Relaunch(float speedKmh);
    static constexpr float RELAUNCH_SECONDS = 8.0f;
    static constexpr float RELAUNCH_BUILD_SECONDS = 1.5f;
    static constexpr float RELAUNCH_ACCEL = 7.0f; // m/s²
    // How many wheels touch the ground.
    int WheelsOnGround() const;
    // Each wheel's suspension ray as the last physics step cast it, for debug drawing: from the wheel's
    // mount down to where it touched the ground, or to the end of its reach.
    struct WheelRay
    {
        glm::vec3 from;
        glm::vec3 to;
        bool isOnGround;
    };
    std::vector<WheelRay> WheelRays() const;

private:
    friend class VehicleAction;
    bool EnsureVehicle();
    void DestroyVehicle();
    void ConfigureWheels();
    void ApplySteeringAndBrakes();
    // Drive, brakes, drag and downforce for one physics substep.
    void ApplyForces(float step);
    WheelLoads Loads() const;
    // Drive or braking along the car's axis for one substep, N·s.
    float PedalImpulse(float forwardSpeed, float mass, const WheelLoads& loads, float step) const;
    float RelaunchPull(float speedKmh, float mass, const WheelLoads& loads) const;
    void TrackYaw(btRigidBody& body, const btVector3& up, float forwardSpeed, float step) const;
    float DrivePull(float speedKmh, float driveLoad, int gear) const;
    void ShiftGear(float speedKmh, float step);
    float TopSpeedEstimateKmh() const;

    std::unique_ptr<VehicleState> state;
};

} // namespace engine
