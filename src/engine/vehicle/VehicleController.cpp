#include "engine/vehicle/VehicleController.h"

#include "engine/core/EngineCore.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/VehicleState.h"
#include "engine/vehicle/VehicleTuning.h"

#include <algorithm>
#include <cmath>

namespace engine {

using namespace vehicle_tuning;

namespace {
constexpr int WHEEL_COUNT = 4;
// Wheels are numbered front left, front right, rear left, rear right, so even indices are on the
// left.
bool IsFront(int wheel)
{
    return wheel < 2;
}
} // namespace

VehicleController::VehicleController() = default;

VehicleController::VehicleController(const VehicleController& other) : ComponentWith(other) {}

VehicleController::~VehicleController()
{
    DestroyVehicle();
}

void VehicleController::Awake()
{
    // Tables filled in beforehand are kept. A later change to engineTorque or maxSpeedKmh needs a
    // call to RebuildTorqueCurve to reach them.
    if (torqueCurve.torques.empty() || gears.topSpeedsKmh.empty()) {
        RebuildTorqueCurve();
    }
}

void VehicleController::OnEnable() {}

void VehicleController::OnDisable()
{
    DestroyVehicle();
}

void VehicleController::RebuildTorqueCurve()
{
    torqueCurve = TorqueCurve::Make(engineTorque);
    // The defaults give about 180 km/h * 1.08 = 194, well under the 300 cap.
    gears = GearSet::Make(std::min(TopSpeedEstimateKmh() * GEARING_MARGIN, maxSpeedKmh));
}

float VehicleController::TopSpeedEstimateKmh() const
{
    // Where the direct-gear pull near the limiter meets drag and rolling resistance, for a car of the
    // tuned mass.
    const float pull = FORCE_PER_TORQUE * engineTorque * 0.9f - ROLLING_RESISTANCE * CAR_MASS * GRAVITY;
    return pull > 0.0f ? std::sqrt(pull / DRAG) * 3.6f : 10.0f;
}

bool VehicleController::EnsureVehicle()
{
    if (!state) {
        state = std::make_unique<VehicleState>();
    }
    Rigidbody* rigidbody = GetComponent<Rigidbody>();
    btRigidBody* body = rigidbody ? rigidbody->Body() : nullptr;
    if (!body) {
        DestroyVehicle(); // its body is gone: the wheels must not act on it
        return false;
    }
    if (state->vehicle && state->body == body) {
        return true;
    }
    DestroyVehicle();
    PhysicsWorld& world = EngineCore::Current().System<PhysicsWorld>();
    state->rigidbody = rigidbody;
    state->body = body;
    state->raycaster = std::make_unique<StaticWorldRaycaster>(world);
    state->vehicle = std::make_unique<VehicleAction>(state->tuning, body, state->raycaster.get(), *this);
    state->vehicle->setCoordinateSystem(0, 1, 2);
    const btVector3 down(0, -1, 0);
    const btVector3 axle(-1, 0, 0);
    for (int i = 0; i < WHEEL_COUNT; ++i) {
        const float x = (i % 2 == 0 ? -1.0f : 1.0f) * wheels.halfTrack;
        const float z = IsFront(i) ? wheels.frontAxleZ : wheels.rearAxleZ;
        const glm::vec3 connection = glm::vec3(x, wheels.connectionHeight, z) - rigidbody->centerOfMass;
        state->vehicle->addWheel(ToBt(connection), down, axle, wheels.restLength, wheels.radius,
                                 state->tuning, IsFront(i));
    }
    ConfigureWheels();
    if (GameObject* body = chassis.Get()) {
        const char* names[WHEEL_COUNT] = {"Wheel FL", "Wheel FR", "Wheel RL", "Wheel RR"};
        for (int i = 0; i < WHEEL_COUNT; ++i) {
            state->wheelObjects[i] = body->FindChild(names[i]);
        }
    }
    world.AddAction(*state->vehicle);
    return true;
}

void VehicleController::ConfigureWheels()
{
    // Critical damping per unit mass is 2√k: stiffness 30 gives about 10.95, so the default
    // compression damping comes to 3.3 and relaxation to 5.5.
    const float critical = 2.0f * std::sqrt(wheels.stiffness);
    for (int i = 0; i < state->vehicle->getNumWheels(); ++i) {
        btWheelInfo& wheel = state->vehicle->getWheelInfo(i);
        wheel.m_suspensionStiffness = wheels.stiffness;
        wheel.m_wheelsDampingCompression = wheels.compressionDamping * critical;
        wheel.m_wheelsDampingRelaxation = wheels.relaxationDamping * critical;
        wheel.m_maxSuspensionTravelCm = wheels.maxTravelCm;
        wheel.m_frictionSlip = wheels.frictionSlip;
        wheel.m_rollInfluence = wheels.rollInfluence;
        wheel.m_maxSuspensionForce = wheels.maxSuspensionForce;
    }
}

void VehicleController::DestroyVehicle()
{
    if (!state || !state->vehicle) {
        return;
    }
    if (EngineCore::HasCurrent()) {
        if (PhysicsWorld* world = EngineCore::Current().FindSystem<PhysicsWorld>()) {
            world->RemoveAction(*state->vehicle);
        }
    }
    state->vehicle.reset();
    state->raycaster.reset();
    state->body = nullptr;
}

void VehicleController::FixedUpdate()
{
    if (EnsureVehicle()) {
        ApplySteeringAndBrakes();
    }
    // A reset or a camera is asked for in one step: the record of the next step holds it no longer.
    input.isResetAsked = false;
    input.isCameraAsked = false;
}

void VehicleController::LateUpdate()
{
    // The drawn wheels follow the suspension, the steering and the roll of the physics wheels; with
    // nothing drawing the frames there is nothing to show.
    if (!state || !state->vehicle || !EngineCore::Current().IsDrawn()) {
        return;
    }
    for (int i = 0; i < state->vehicle->getNumWheels() && i < WHEEL_COUNT; ++i) {
        GameObject* wheel = state->wheelObjects[i].Get();
        if (!wheel) {
            continue;
        }
        const btWheelInfo& info = state->vehicle->getWheelInfo(i);
        Transform& t = wheel->transform();
        t.localPosition.y =
            wheels.connectionHeight - static_cast<float>(info.m_raycastInfo.m_suspensionLength);
        t.localRotation = glm::angleAxis(static_cast<float>(info.m_steering), glm::vec3(0, 1, 0)) *
                          glm::angleAxis(static_cast<float>(-info.m_rotation), glm::vec3(1, 0, 0));
    }
}

float VehicleController::SteerAngleDeg() const
{
    float angle = lowSpeedSteerAngleDeg;
    if (useSpeedSensitiveSteering) {
        const float blend = std::clamp(std::abs(SpeedKmh()) / STEER_FADE_SPEED_KMH, 0.0f, 1.0f);
        angle = lowSpeedSteerAngleDeg + (highSpeedSteerAngleDeg - lowSpeedSteerAngleDeg) * blend;
        // Full lock asks no sharper a turn than the tyres can follow at this speed.
        const float speed = std::max(std::abs(SpeedKmh()) / 3.6f, 1.0f);
        const float wheelbase = wheels.frontAxleZ - wheels.rearAxleZ;
        const float turn = wheelbase * STEER_GRIP * wheels.frictionSlip * GRAVITY / (speed * speed);
        angle = std::min(angle, glm::degrees(std::atan(turn)));
    }
    return std::clamp(angle, 0.0f, MAX_WHEEL_ANGLE_DEG);
}

void VehicleController::ApplySteeringAndBrakes()
{
    btRaycastVehicle& vehicle = *state->vehicle;
    // A positive angle turns the wheel about +Y, toward +X: to the right, as the input.
    state->steering.rateScale = steerRateScale;
    const float steerShare = state->steering.Step(input.steer, input.isSteerDigital, SpeedKmh(),
                                                  static_cast<float>(TimeState::FIXED_STEP));
    float angle = glm::radians(SteerAngleDeg());
    // Steering into a slide may turn the wheels as far again as the car is sliding, so it can be caught.
    const btVector3 velocity = state->body->getLinearVelocity();
    const btMatrix3x3& basis = state->body->getWorldTransform().getBasis();
    const float along = static_cast<float>(velocity.dot(basis.getColumn(2)));
    const float across = static_cast<float>(velocity.dot(basis.getColumn(0)));
    const float slide = along > SLIDE_MIN_SPEED ? std::atan2(across, along) : 0.0f;
    if (useSpeedSensitiveSteering && steerShare * slide > 0.0f) {
        angle = std::min(angle + std::abs(slide),
                         glm::radians(std::min(lowSpeedSteerAngleDeg, MAX_WHEEL_ANGLE_DEG)));
    }
    const float steer = steerShare * angle;
    state->steerAngle = steer;
    // Let go of a digital steering input, the car stops turning at once while the wheels come back.
    const float asked = std::clamp(input.steer, -1.0f, 1.0f);
    const bool isLettingGo =
        input.isSteerDigital && (asked * steerShare <= 0.0f || std::abs(asked) < std::abs(steerShare));
    state->turnAngle = isLettingGo ? (asked * steerShare > 0.0f ? asked : 0.0f) * angle : steer;
    const float handbrake = canControl ? std::clamp(input.handbrake, 0.0f, 1.0f) : 1.0f;
    for (int i = 0; i < vehicle.getNumWheels(); ++i) {
        vehicle.setSteeringValue(IsFront(i) ? steer : 0.0f, i);
        vehicle.applyEngineForce(0.0f, i);
        float brake = 0.0f;
        if (!canControl) {
            brake = HOLD_IMPULSE;
        } else if (!IsFront(i)) {
            brake = handbrake * HANDBRAKE_IMPULSE;
        }
        vehicle.setBrake(brake, i);
    }
}

float VehicleController::DrivePull(float speedKmh, float driveLoad, int gear) const
{
    if (speedKmh >= maxSpeedKmh || gears.multipliers.empty()) {
        return 0.0f;
    }
    gear = std::clamp(gear, 0, static_cast<int>(gears.multipliers.size()) - 1);
    const float torque = torqueCurve.At(gears.RpmFraction(gear, speedKmh));
    const float pull = FORCE_PER_TORQUE * torque * gears.multipliers[gear];
    // Pull fades over the last 5 % below the hard cap.
    const float capFade = std::clamp((maxSpeedKmh - speedKmh) / (0.05f * maxSpeedKmh), 0.0f, 1.0f);
    return std::min(pull, TRACTION * driveLoad) * capFade;
}

// The gearbox follows the speed with a band between the shift points up and down, and does not shift
// back the other way within SHIFT_HOLD_SECONDS: a speed that wavers (a kerb, a lift in a corner)
// neither hunts between two gears nor is heard doing so.
void VehicleController::ShiftGear(float speedKmh, float step)
{
    state->sinceShift += step;
    const int next = gears.Next(state->gear, speedKmh);
    if (next == state->gear) {
        return;
    }
    const int direction = next > state->gear ? 1 : -1;
    if (direction != state->lastShift && state->lastShift != 0 && state->sinceShift < SHIFT_HOLD_SECONDS) {
        return;
    }
    state->gear = next;
    state->lastShift = direction;
    state->sinceShift = 0.0f;
}

WheelLoads VehicleController::Loads() const
{
    WheelLoads loads;
    const btRaycastVehicle& vehicle = *state->vehicle;
    for (int i = 0; i < vehicle.getNumWheels(); ++i) {
        const btWheelInfo& wheel = vehicle.getWheelInfo(i);
        if (!wheel.m_raycastInfo.m_isInContact) {
            continue;
        }
        ++loads.grounded;
        // This force dates from the previous wheel update, since ApplyForces runs before
        // updateVehicle.
        const float load = static_cast<float>(wheel.m_wheelsSuspensionForce);
        loads.total += load;
        // For FRONT the comparison holds on front wheels; for REAR its left side is false, so it
        // holds on rear wheels.
        const bool driven =
            wheelDrive == DriveLayout::ALL || (wheelDrive == DriveLayout::FRONT) == IsFront(i);
        loads.driven += driven ? load : 0.0f;
    }
    return loads;
}

// After a reset: the help's pull, which builds up over RELAUNCH_BUILD_SECONDS (the car settles on its
// wheels and points along the road as it would from rest) and ends at the speed the car had.
float VehicleController::RelaunchPull(float speedKmh, float mass, const WheelLoads& loads) const
{
    if (state->relaunchLeft <= 0.0f || speedKmh >= state->relaunchKmh) {
        return 0.0f;
    }
    const float since = RELAUNCH_SECONDS - state->relaunchLeft;
    const float share = std::clamp(since / RELAUNCH_BUILD_SECONDS, 0.0f, 1.0f);
    return share * std::min(RELAUNCH_ACCEL * mass, TRACTION * loads.driven);
}

float VehicleController::PedalImpulse(float forwardSpeed, float mass, const WheelLoads& loads,
                                      float step) const
{
    const float throttle = canControl ? std::clamp(input.throttle, 0.0f, 1.0f) : 0.0f;
    const float brake = canControl ? std::clamp(input.brake, 0.0f, 1.0f) : 0.0f;
    const float speedKmh = forwardSpeed * 3.6f;
    float impulse = 0.0f;
    if (throttle > 0.0f && speedKmh > -1.0f) {
        float pull = DrivePull(std::max(speedKmh, 0.0f), loads.driven, state->gear);
        pull = std::max(pull, RelaunchPull(speedKmh, mass, loads));
        impulse += throttle * pull * step;
    }
    if (brake > 0.0f && speedKmh > 1.0f) {
        const float force = std::min(brake * brakeTorque * BRAKE_FORCE_PER_TORQUE, BRAKE_GRIP * loads.total);
        impulse -= std::min(force * step, mass * forwardSpeed);
    } else if (brake > 0.0f && throttle <= 0.0f && speedKmh > -REVERSE_SPEED_KMH) {
        // Brake held at a standstill backs the car up.
        impulse -= brake * REVERSE_FORCE_SHARE * DrivePull(0.0f, loads.driven, 0) * step;
    } else if (throttle > 0.0f && speedKmh <= -1.0f) {
        // Throttle while rolling backwards brakes first.
        const float force =
            std::min(throttle * brakeTorque * BRAKE_FORCE_PER_TORQUE, BRAKE_GRIP * loads.total);
        impulse += std::min(force * step, -mass * forwardSpeed);
    }
    return impulse;
}

void VehicleController::ApplyForces(float step)
{
    btRigidBody& body = *state->body;
    const btMatrix3x3& basis = body.getWorldTransform().getBasis();
    const btVector3 forward = basis.getColumn(2);
    const btVector3 up = basis.getColumn(1);
    const btVector3 velocity = body.getLinearVelocity();
    const float speed = static_cast<float>(velocity.length());
    const float forwardSpeed = static_cast<float>(velocity.dot(forward));
    state->forwardSpeed = forwardSpeed;
    ShiftGear(std::abs(forwardSpeed * 3.6f), step);
    state->relaunchLeft = forwardSpeed * 3.6f >= state->relaunchKmh ? 0.0f : state->relaunchLeft - step;
    if (body.getInvMass() <= 0) {
        return;
    }
    const float mass = static_cast<float>(1.0 / body.getInvMass());

    const WheelLoads loads = Loads();
    btVector3 impulse(0, 0, 0);
    if (loads.grounded > 0) {
        impulse += forward * PedalImpulse(forwardSpeed, mass, loads, step);
        impulse -= up * (DOWNFORCE * speed * speed * step);
    }
    if (speed > 0.01f) {
        const float rolling = loads.grounded > 0 ? ROLLING_RESISTANCE * mass * GRAVITY : 0.0f;
        const float resist = DRAG * speed * speed + rolling;
        impulse -= velocity / speed * std::min(resist * step, mass * speed);
    }
    body.applyCentralImpulse(impulse);
    if (loads.grounded >= 2 && useSpeedSensitiveSteering) {
        TrackYaw(body, up, forwardSpeed, step);
    }

    const float cap = maxSpeedKmh / 3.6f;
    const btVector3 after = body.getLinearVelocity();
    if (cap > 0.0f && after.length() > cap) {
        body.setLinearVelocity(after * (cap / after.length()));
    }
}

// Stability help: the car turns as its steering asks, and never faster than its tyres could carry it
// round at this speed. Turning beyond that (a slide, a knock) fades within a fraction of a second
// instead of spinning the car; within YAW_SLACK the tyres alone decide.
void VehicleController::TrackYaw(btRigidBody& body, const btVector3& up, float forwardSpeed, float step) const
{
    const float wheelbase = wheels.frontAxleZ - wheels.rearAxleZ;
    const float grip =
        YAW_GRIP * wheels.frictionSlip * GRAVITY / std::max(std::abs(forwardSpeed), YAW_MIN_SPEED);
    const float wanted = std::clamp(forwardSpeed * std::tan(state->turnAngle) / wheelbase, -grip, grip);
    const btVector3 spin = body.getAngularVelocity();
    const float error = static_cast<float>(spin.dot(up)) - wanted;
    // Digital steering and a nitro burst leave the tyres no slack: the car turns as the steering asks and
    // stops turning when it straightens, so a tap turns it a little and no further.
    const bool isTight = holdsLine || input.isSteerDigital;
    const float excess = std::abs(error) - (isTight ? 0.0f : YAW_SLACK);
    if (excess <= 0.0f) {
        return;
    }
    const float rate = input.isSteerDigital ? DIGITAL_YAW_RATE : YAW_RECOVERY_RATE;
    const float cut = excess * std::min(1.0f, rate * step);
    body.setAngularVelocity(spin - up * (error > 0.0f ? cut : -cut));
}

void VehicleController::Relaunch(float speedKmh)
{
    if (!state) {
        state = std::make_unique<VehicleState>();
    }
    state->relaunchKmh = std::abs(speedKmh);
    state->relaunchLeft = RELAUNCH_SECONDS;
}

float VehicleController::SpeedKmh() const
{
    if (state && state->vehicle) {
        return state->forwardSpeed * 3.6f;
    }
    return 0.0f;
}

int VehicleController::CurrentGear() const
{
    const float speedKmh = SpeedKmh();
    if (speedKmh < -1.0f) {
        return -1;
    }
    if (speedKmh < 1.0f) {
        return 0;
    }
    // A nonzero speed implies that the state exists, so it needs no check here. The stored gear is
    // 0-based.
    return state->gear + 1;
}

float VehicleController::SteerValue() const
{
    return state ? state->steering.Value() : 0.0f;
}

float VehicleController::SideGrip() const
{
    return wheels.frictionSlip * GRAVITY;
}

int VehicleController::WheelsOnGround() const
{
    if (!state || !state->vehicle) {
        return 0;
    }
    int count = 0;
    for (int i = 0; i < state->vehicle->getNumWheels(); ++i) {
        count += state->vehicle->getWheelInfo(i).m_raycastInfo.m_isInContact ? 1 : 0;
    }
    return count;
}

std::vector<VehicleController::WheelRay> VehicleController::WheelRays() const
{
    std::vector<WheelRay> rays;
    if (!state || !state->vehicle) {
        return rays;
    }
    for (int i = 0; i < state->vehicle->getNumWheels(); ++i) {
        const btWheelInfo& wheel = state->vehicle->getWheelInfo(i);
        const btWheelInfo::RaycastInfo& ray = wheel.m_raycastInfo;
        const btVector3 reach =
            ray.m_hardPointWS +
            ray.m_wheelDirectionWS * (wheel.getSuspensionRestLength() + wheel.m_wheelsRadius);
        rays.push_back({ToGlm(ray.m_hardPointWS), ToGlm(ray.m_isInContact ? ray.m_contactPointWS : reach),
                        ray.m_isInContact});
    }
    return rays;
}

void VehicleAction::updateAction(btCollisionWorld*, btScalar step)
{
    // Forces go in first, so Bullet's suspension and tyre friction work on the velocity they
    // leave.
    owner.ApplyForces(static_cast<float>(step));
    updateVehicle(step);
}

void* StaticWorldRaycaster::castRay(const btVector3& from, const btVector3& to,
                                    btVehicleRaycasterResult& result)
{
    StaticHit hit;
    if (!world.CastStaticRay(ToGlm(from), ToGlm(to), hit)) {
        return nullptr;
    }
    result.m_hitPointInWorld.setInterpolate3(from, to, hit.fraction);
    result.m_hitNormalInWorld = ToBt(hit.normal).normalized();
    result.m_distFraction = hit.fraction;
    return const_cast<btCollisionObject*>(hit.object);
}

} // namespace engine
