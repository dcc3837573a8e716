#pragma once

#include "engine/physics/Gravity.h"

namespace engine {

// How the controller's settings become forces. Tuned for an arcade feel with a 1200 kg car: the
// slowest car of the ladder tops out near 180 km/h, the fastest near 320 km/h.
namespace vehicle_tuning {
constexpr float CAR_MASS = 1200.0f;       // kg, the mass of every car, which the values below are tuned for
constexpr float FORCE_PER_TORQUE = 0.31f; // N of pull in direct gear per unit of engine torque
constexpr float DRAG = 0.6f;              // N per (m/s)², against the motion
constexpr float ROLLING_RESISTANCE = 0.015f;   // share of the weight
constexpr float DOWNFORCE = 1.0f;              // N per (m/s)², pressing the car onto the road
constexpr float TRACTION = 2.0f;               // pull limit as a share of the driven wheels' load
constexpr float BRAKE_FORCE_PER_TORQUE = 1.6f; // N per unit of brake torque at full brake input
constexpr float BRAKE_GRIP = 1.8f;             // braking limit as a share of the load on all wheels
constexpr float REVERSE_SPEED_KMH = 30.0f;
constexpr float REVERSE_FORCE_SHARE = 0.5f;    // of first-gear pull
constexpr float HOLD_IMPULSE = 2000.0f;        // wheel brake impulse per step while held, N·s
constexpr float HANDBRAKE_IMPULSE = 600.0f;    // rear wheel brake impulse per step at full handbrake
constexpr float STEER_FADE_SPEED_KMH = 160.0f; // speed where the steering reaches its high-speed angle
constexpr float MAX_WHEEL_ANGLE_DEG = 45.0f;   // no wheel turns further, whatever the settings
constexpr float STEER_GRIP = 1.15f;       // speed-sensitive full lock asks this share of the tyres' side grip
constexpr float YAW_GRIP = 1.3f;          // yaw rate the stability help allows, as a share of the side grip
constexpr float YAW_MIN_SPEED = 4.0f;     // m/s; below it the allowed yaw rate stops growing
constexpr float YAW_SLACK = 0.15f;        // rad/s of yaw off what the steering asks that is left alone
constexpr float YAW_RECOVERY_RATE = 8.0f; // per s, how fast yaw beyond that fades
constexpr float DIGITAL_YAW_RATE = 40.0f; // per s, how closely the yaw follows digital steering
constexpr float SLIDE_MIN_SPEED = 3.0f;   // m/s forward; slower than this a car does not slide
constexpr float GEARING_MARGIN = 1.08f;   // top gear ends this far above the reachable top speed
} // namespace vehicle_tuning

} // namespace engine
