#include "engine/vehicle/VehicleSound.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/EngineCore.h"
#include "engine/physics/Gravity.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/VehicleController.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float SKID_RISE_SECONDS = 0.04f;
constexpr float SKID_FALL_SECONDS = 0.12f;
constexpr float SILENT = 0.004f;
constexpr float GOLDEN = 0.618034f;

float Approach(float value, float target, float seconds, float dt)
{
    return dt <= 0.0f ? value : target + (value - target) * std::exp(-dt / seconds);
}

float Fraction(float x)
{
    return x - std::floor(x);
}

} // namespace

float VehicleSound::Spread(float scale) const
{
    return (Fraction(static_cast<float>(engineLoop) * GOLDEN) - 0.5f) * scale;
}

VehicleController* VehicleSound::Car()
{
    if (!car) {
        car = GetComponent<VehicleController>();
    }
    return car.Get();
}

Rigidbody* VehicleSound::Body()
{
    if (!body) {
        body = GetComponent<Rigidbody>();
    }
    return body.Get();
}

void VehicleSound::OnEnable()
{
    AudioSystem& audio = EngineCore::Current().Part<AudioSystem>();
    engineLoop = audio.NewSourceId();
    skidLoop = audio.NewSourceId();
    impactSource = audio.NewSourceId();
    note.Reset();
    hasLastVelocity = false;
    skid = 0.0f;
    isSkidSounding = false;
}

void VehicleSound::OnDisable()
{
    AudioSystem& audio = EngineCore::Current().Part<AudioSystem>();
    audio.EndLoop(engineLoop);
    audio.EndLoop(skidLoop);
    isSkidSounding = false;
}

void VehicleSound::FixedUpdate()
{
    const Rigidbody* rigidbody = Body();
    if (!rigidbody) {
        return;
    }
    const glm::vec3 velocity = rigidbody->Velocity();
    impactWait = std::max(0.0f, impactWait - static_cast<float>(TimeState::FIXED_STEP));
    if (hasLastVelocity && impactClip && impactWait <= 0.0f) {
        // A step's worth of gravity is free fall, not a hit.
        const float change =
            glm::length(velocity - lastVelocity) - GRAVITY * static_cast<float>(TimeState::FIXED_STEP);
        if (change > IMPACT_START) {
            const float strength =
                std::clamp((change - IMPACT_START) / (IMPACT_FULL - IMPACT_START), 0.0f, 1.0f);
            EngineCore::Current().Part<AudioSystem>().PlayAt(
                impactSource, impactClip, impactVolume * (0.3f + 0.7f * strength), transform().Position());
            impactWait = IMPACT_GAP;
        }
    }
    lastVelocity = velocity;
    hasLastVelocity = true;
}

void VehicleSound::LateUpdate()
{
    if (!EngineCore::Current().Part<AudioSystem>().IsHeard()) {
        return;
    }
    const TimeState& time = EngineCore::Current().time;
    // While game time stands still the car rests: its engine idles and its tyres fall quiet.
    const bool isResting = time.timeScale <= 0.0;
    const float dt = static_cast<float>(isResting ? time.UnscaledDeltaTime() : time.DeltaTime());
    UpdateEngine(dt, isResting);
    UpdateSkid(dt, isResting);
}

void VehicleSound::UpdateEngine(float dt, bool isResting)
{
    const VehicleController* controller = Car();
    if (!controller || !engineClip) {
        return;
    }
    EngineNoteInput input;
    input.speedKmh = isResting ? 0.0f : controller->SpeedKmh();
    input.throttle = isResting ? 0.0f : controller->input.throttle;
    input.isDriven = !isResting && controller->canControl && controller->WheelsOnGround() >= 2;
    EngineNoteSettings settings = engineSettings;
    settings.idleRpm *= 1.0f + Spread(0.06f);
    note.Update(input, controller->gears, controller->torqueCurve, settings, dt);

    const Rigidbody* rigidbody = Body();
    LoopSound loop;
    loop.clip = engineClip;
    loop.pitch = engineClipHz > 0.0f ? note.FiringHz() / engineClipHz : 1.0f;
    loop.volume = engineVolume * (0.3f + 0.5f * note.Load() + 0.2f * note.RpmShare());
    loop.brightness = 0.3f + 0.45f * note.Load() + 0.25f * note.RpmShare();
    loop.startOffset = Fraction(static_cast<float>(engineLoop) * GOLDEN);
    loop.isSpatial = true;
    loop.position = transform().Position();
    loop.velocity = rigidbody ? rigidbody->Velocity() : glm::vec3(0.0f);
    EngineCore::Current().Part<AudioSystem>().SetLoop(engineLoop, loop);
}

void VehicleSound::UpdateSkid(float dt, bool isResting)
{
    const VehicleController* controller = Car();
    const Rigidbody* rigidbody = Body();
    if (!controller || !rigidbody || !skidClip) {
        return;
    }
    float wanted = 0.0f;
    const glm::vec3 velocity = rigidbody->Velocity();
    if (!isResting && controller->WheelsOnGround() >= 2) {
        const float sideways = std::abs(glm::dot(velocity, transform().Right()));
        wanted = std::clamp((sideways - SKID_START) / (SKID_FULL - SKID_START), 0.0f, 1.0f);
        // A locked rear axle at speed squeals as well.
        const float speedKmh = std::abs(controller->SpeedKmh());
        const float handbrake =
            controller->canControl ? std::clamp(controller->input.handbrake, 0.0f, 1.0f) : 0.0f;
        wanted = std::max(wanted, handbrake * std::clamp((speedKmh - 15.0f) / 40.0f, 0.0f, 1.0f));
    }
    skid = Approach(skid, wanted, wanted > skid ? SKID_RISE_SECONDS : SKID_FALL_SECONDS, dt);

    AudioSystem& audio = EngineCore::Current().Part<AudioSystem>();
    if (skid < SILENT) {
        if (isSkidSounding) {
            audio.EndLoop(skidLoop);
            isSkidSounding = false;
        }
        return;
    }
    isSkidSounding = true;
    LoopSound loop;
    loop.clip = skidClip;
    loop.volume = skidVolume * skid;
    loop.pitch = 0.92f + 0.16f * skid + Spread(0.05f);
    loop.brightness = 0.6f + 0.4f * skid;
    loop.startOffset = Fraction(static_cast<float>(skidLoop) * GOLDEN);
    loop.isSpatial = true;
    loop.position = transform().Position();
    loop.velocity = velocity;
    audio.SetLoop(skidLoop, loop);
}

} // namespace engine
