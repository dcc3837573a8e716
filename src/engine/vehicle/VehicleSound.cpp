/*
 * Voices one car. The physics step turns sudden changes of velocity into thumps and probes what
 * lies under and beside the car, while the frame update turns speed, throttle, revs and slide into
 * loops and one-shot sounds. The two meet in the wanted amounts, which the physics step sets and
 * the frame update eases towards, so loops fade rather than switch. Loops go through SetLayer,
 * which also ends those too quiet to hear. OnEnable has to come first, as it draws the source ids
 * from which the start offsets, the per-car spread and the random seed are derived.
 */
#include "engine/vehicle/VehicleSound.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/EngineCore.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Gravity.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/VehicleController.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float SKID_RISE_SECONDS = 0.04f;
constexpr float SKID_FALL_SECONDS = 0.12f;
constexpr float SURFACE_SECONDS = 0.08f;
// Volume below which SetLayer ends a loop instead of playing it.
constexpr float SILENT = 0.004f;
// Multiples of the golden ratio have fractions that spread evenly over 0..1, so neighbouring ids
// land far apart.
constexpr float GOLDEN = 0.618034f;
constexpr float ROAD_FULL_SPEED = 45.0f;   // m/s where the tyres roar at their loudest
constexpr float KERB_STRIP_SPACING = 1.0f; // m between the kerb's ridges; the clip drums at 25 a second
constexpr float KERB_CLIP_HZ = 25.0f;
constexpr float POP_SHARE = 0.45f;       // of the rev range above which a lift pops
constexpr float WHINE_CLIP_HZ = 1000.0f; // the whine clip's tone
constexpr float WHINE_HARMONIC = 4.0f;   // of the firing rate the whine sings at

// Closes about 63% of the gap to the target in the given seconds, whatever the frame rate: with
// 0.04 s and a dt of 0.02 s it covers 1 - exp(-0.5), about 39%. A dt of zero leaves the value
// where it is.
float Approach(float value, float target, float seconds, float dt)
{
    return dt <= 0.0f ? value : target + (value - target) * std::exp(-dt / seconds);
}

// Rounds down rather than towards zero, so a negative input also gives 0..1: -0.25 becomes 0.75.
float Fraction(float x)
{
    return x - std::floor(x);
}

} // namespace

// Gives an offset within half of scale either way, fixed as long as engineOn keeps its id. Id 1
// with a scale of 0.06 gives (0.618 - 0.5) * 0.06, about +0.007.
float VehicleSound::Spread(float scale) const
{
    return (Fraction(static_cast<float>(engineOn.id) * GOLDEN) - 0.5f) * scale;
}

// A linear congruential generator that relies on unsigned wrap-around. The low 8 bits, the least
// random ones, are dropped; the other 24 fit a float exactly, so the result can be 0 but never 1.
float VehicleSound::NextRandom()
{
    randomState = randomState * 1664525u + 1013904223u;
    return static_cast<float>(randomState >> 8) / static_cast<float>(1u << 24);
}

// Looks the component up again whenever the weak reference is empty. The result can still be null,
// so callers check it.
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
    for (Layer* layer : {&engineOn, &engineOff, &intake, &whine, &skidLayer, &road, &roadRight, &kerbLayer,
                         &offRoadLayer, &scrapeLayer}) {
        *layer = Layer{audio.NewSourceId(), false};
    }
    impactSource = audio.NewSourceId();
    popSource = audio.NewSourceId();
    whooshSource = audio.NewSourceId();
    // Seeded from the engine's id, so this has to follow the loop above that assigns it.
    randomState = static_cast<std::uint32_t>(engineOn.id) * 2654435761u + 1u;
    note.Reset();
    // The first step after enabling only records the velocity; a change measured from an old one
    // would sound as a hit.
    hasLastVelocity = false;
    skid = offRoad = kerb = scrape = 0.0f;
    offRoadWanted = kerbWanted = scrapeWanted = 0.0f;
    popsLeft = 0;
}

// Ends the loops, which would otherwise play on; thumps, pops and whooshes already started are
// left alone.
void VehicleSound::OnDisable()
{
    for (Layer* layer : {&engineOn, &engineOff, &intake, &whine, &skidLayer, &road, &roadRight, &kerbLayer,
                         &offRoadLayer, &scrapeLayer}) {
        EndLayer(*layer);
    }
}

// Takes the loop by value, so a caller can fill one LoopSound and reuse it for several layers.
// Clip, volume, start offset and the spatial flag are set here, whatever the caller put in them.
// The offset comes from the layer's id, so cars sharing a clip do not play it in step.
void VehicleSound::SetLayer(Layer& layer, const std::shared_ptr<const AudioClip>& clip, float volume,
                            LoopSound loop)
{
    if (!clip || volume < SILENT) {
        EndLayer(layer);
        return;
    }
    layer.isSounding = true;
    loop.clip = clip;
    loop.volume = volume;
    loop.startOffset = Fraction(static_cast<float>(layer.id) * GOLDEN);
    loop.isSpatial = true;
    EngineCore::Current().Part<AudioSystem>().SetLoop(layer.id, loop);
}

void VehicleSound::EndLayer(Layer& layer)
{
    // The flag lets callers end a layer every frame while the audio system is told only once.
    if (layer.isSounding) {
        EngineCore::Current().Part<AudioSystem>().EndLoop(layer.id);
        layer.isSounding = false;
    }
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
        // With the default volume, a change of 4.75 m/s beyond gravity gives a strength of (4.75 -
        // 2.5) / 7.5 = 0.3 and a volume of 0.6 * (0.3 + 0.21), about 0.31. The 0.3 floor keeps the
        // lightest thump audible.
        if (change > IMPACT_START) {
            const float strength =
                std::clamp((change - IMPACT_START) / (IMPACT_FULL - IMPACT_START), 0.0f, 1.0f);
            EngineCore::Current().Part<AudioSystem>().PlayAt(
                impactSource, impactClip, impactVolume * (0.3f + 0.7f * strength), transform().Position());
            impactWait = IMPACT_GAP;
        }
    }
    // Stored even while the gap between thumps runs, so the next step compares with this one and
    // not with the speed before the hit.
    lastVelocity = velocity;
    hasLastVelocity = true;
    // The thumps come before this test, so they are played even when nobody hears them; the ray
    // casts are spared.
    if (EngineCore::Current().Part<AudioSystem>().IsHeard()) {
        FeelSurroundings();
    }
}

// Two rays down at the car's sides find what each side rolls on, two rays out find a barrier that
// the car's flank touches. Only for cars near enough to the listener to be heard doing it.
void VehicleSound::FeelSurroundings()
{
    EngineCore& engine = EngineCore::Current();
    const PhysicsWorld* world = engine.FindSystem<PhysicsWorld>();
    const VehicleController* controller = Car();
    // Cleared before the early returns, so a car that is airborne or too far away falls quiet
    // instead of keeping its last surface.
    offRoadWanted = kerbWanted = scrapeWanted = 0.0f;
    if (!world || !controller || controller->WheelsOnGround() < 1) {
        return;
    }
    const Transform& t = transform();
    const glm::vec3 centre = t.Position();
    if (glm::length(centre - engine.Part<AudioSystem>().Listener().position) > NEAR_DISTANCE) {
        return;
    }
    const glm::vec3 up = t.Up();
    const glm::vec3 right = t.Right();
    int sidesOff = 0;
    int sidesOn = 0;
    for (const float side : {-1.0f, 1.0f}) {
        // With the default half width the ray runs 0.76 m from the middle, from 1 m above to 1.5 m
        // below along the car's own up axis. A ray that hits nothing counts for neither side.
        const glm::vec3 wheel = centre + right * (side * 0.8f * halfWidth);
        StaticHit hit;
        if (world->CastStaticRay(wheel + up * 1.0f, wheel - up * 1.5f, hit)) {
            const bool isOff = hit.collider && hit.collider->gameObject().name == offRoadObject;
            sidesOff += isOff ? 1 : 0;
            sidesOn += isOff ? 0 : 1;
        }
        const glm::vec3 flank = centre + up * 0.4f;
        StaticHit wall;
        // The ray starts on the car's centre line and reaches 0.3 m past its side, 1.25 m by
        // default. The limit on the normal keeps only surfaces tilted more than 60 degrees from
        // level, so a bank or slope does not scrape.
        if (world->CastStaticRay(flank, flank + right * (side * (halfWidth + 0.3f)), wall) &&
            std::fabs(wall.normal.y) < 0.5f) {
            scrapeWanted = 1.0f;
        }
    }
    // 0, 0.5 or 1 for no side, one side or both sides off the road.
    offRoadWanted = 0.5f * static_cast<float>(sidesOff);
    // One side on the tarmac and the other off it: the car rides the kerb at the road's edge.
    kerbWanted = sidesOn > 0 && sidesOff > 0 ? 1.0f : 0.0f;
}

void VehicleSound::LateUpdate()
{
    if (!EngineCore::Current().Part<AudioSystem>().IsHeard()) {
        return;
    }
    const TimeState& time = EngineCore::Current().time;
    // While game time stands still the car rests: its engine idles and its tyres fall quiet.
    const bool isResting = time.timeScale <= 0.0;
    // Approach does not move on a zero dt, so at rest the unscaled time is what lets the sounds
    // fade out.
    const float dt = static_cast<float>(isResting ? time.UnscaledDeltaTime() : time.DeltaTime());
    UpdateEngine(dt, isResting);
    UpdateSkid(dt, isResting);
    UpdateSurface(dt, isResting);
    if (!isResting) {
        UpdateWhoosh(dt);
    }
}

// The note must be updated before its load, revs and firing rate are read, as the pops and all
// four loops below follow them. Without an engine clip none of these are updated.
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
    input.gear = controller->CurrentGear() - 1; // the gear the gearbox holds, so the note shifts with it
    EngineNoteSettings settings = engineSettings;
    // Changes the local copy only, by up to 3% either way, so the spread does not build up from
    // frame to frame.
    settings.idleRpm *= 1.0f + Spread(0.06f);
    note.Update(input, controller->gears, controller->torqueCurve, settings, dt);
    const float throttle = std::clamp(input.throttle, 0.0f, 1.0f);
    UpdatePops(dt, controller->canControl ? throttle : 0.0f);

    const Rigidbody* rigidbody = Body();
    const float load = note.Load();
    const float revs = note.RpmShare();
    LoopSound loop;
    // A clip made at 100 pulses a second plays at pitch 1.5 when the engine fires at 150. A clip
    // rate of zero would divide by zero, so it plays unshifted.
    loop.pitch = engineClipHz > 0.0f ? note.FiringHz() / engineClipHz : 1.0f;
    loop.position = transform().Position();
    loop.velocity = rigidbody ? rigidbody->Velocity() : glm::vec3(0.0f);

    // On the throttle the loaded note, bright and hard; off it the overrun, round and muffled.
    const float onShare = engineOffClip ? std::clamp(0.15f + 1.1f * load, 0.0f, 1.0f) : 1.0f;
    const float level = engineVolume * (0.45f + 0.35f * load + 0.2f * revs);
    loop.brightness = std::clamp(0.45f + 0.35f * load + 0.2f * revs + character.brightness, 0.05f, 1.0f);
    // Square roots keep the summed power of the two loops steady through the crossfade: at load
    // 0.5 the shares are 0.7 and 0.3, the gains about 0.84 and 0.55. From a load of about 0.77 the
    // loaded loop plays alone.
    SetLayer(engineOn, engineClip, level * std::sqrt(onShare), loop);
    loop.brightness = std::clamp(0.3f + 0.35f * revs + 0.5f * character.brightness, 0.05f, 1.0f);
    SetLayer(engineOff, engineOffClip, 0.85f * level * std::sqrt(1.0f - onShare), loop);

    LoopSound air = loop;
    air.pitch = 0.6f + 0.9f * revs;
    air.brightness = 0.5f + 0.5f * load;
    // Scaled by the load, so the hiss vanishes off the throttle.
    SetLayer(intake, intakeClip, character.intakeVolume * engineVolume * load * (0.25f + 0.75f * revs), air);

    // The supercharger is belted to the crank: its whine is a harmonic of the firing, so the note
    // stays one note.
    LoopSound tone = loop;
    // At 150 firings a second the whine sings at 600 Hz, which is pitch 0.6 for the clip.
    tone.pitch = note.FiringHz() * WHINE_HARMONIC / WHINE_CLIP_HZ;
    tone.brightness = 1.0f;
    SetLayer(whine, whineClip,
             character.whineVolume * engineVolume * (0.2f + 0.8f * revs) * (0.4f + 0.6f * load), tone);
}

// A quick lift from a held throttle high in the revs leaves fuel to burn in the exhaust: a few cracks
// over the next half second.
void VehicleSound::UpdatePops(float dt, float throttle)
{
    // Tested before throttleHeld moves on, so it compares the pedal now with how it was held
    // before. The held value needs about 0.14 s of full throttle to pass 0.6 from zero, and drops
    // below it about 0.03 s after a full lift, so only a quick lift counts.
    const bool isLift = throttleHeld > 0.6f && throttle < 0.15f && note.RpmShare() > POP_SHARE;
    throttleHeld = Approach(throttleHeld, throttle, throttle > throttleHeld ? 0.15f : 0.05f, dt);
    if (isLift && popsLeft == 0 && popClip && NextRandom() < character.popChance) {
        // Two to five pops, since NextRandom stays below 1.
        popsLeft = 2 + static_cast<int>(NextRandom() * 4.0f);
        popWait = 0.04f + 0.08f * NextRandom();
        // Forgetting the held throttle stops the same lift from starting a second burst; the pedal
        // must be held again first.
        throttleHeld = 0.0f;
    }
    if (popsLeft == 0) {
        return;
    }
    // Once begun, a burst runs to its end even if the throttle returns, with at most one pop a
    // frame.
    popWait -= dt;
    if (popWait > 0.0f) {
        return;
    }
    const Rigidbody* rigidbody = Body();
    VoiceMix mix;
    mix.volume = engineVolume * (0.5f + 0.5f * NextRandom());
    mix.pitch = 0.8f + 0.45f * NextRandom();
    EngineCore::Current().Part<AudioSystem>().PlayAt(popSource, popClip, mix, transform().Position(),
                                                     rigidbody ? rigidbody->Velocity() : glm::vec3(0.0f));
    ++pops;
    --popsLeft;
    popWait = 0.05f + 0.12f * NextRandom();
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
        // A sideways slide of 3.75 m/s lies halfway between the limits and gives 0.5.
        wanted = std::clamp((sideways - SKID_START) / (SKID_FULL - SKID_START), 0.0f, 1.0f);
        // A locked rear axle at speed squeals as well.
        const float speedKmh = std::abs(controller->SpeedKmh());
        // The controller holds a car without control on its handbrake; taking the input as zero
        // here keeps that hold from squealing.
        const float handbrake =
            controller->canControl ? std::clamp(controller->input.handbrake, 0.0f, 1.0f) : 0.0f;
        wanted = std::max(wanted, handbrake * std::clamp((speedKmh - 15.0f) / 40.0f, 0.0f, 1.0f));
    }
    // Grass and gravel do not squeal.
    wanted *= 1.0f - offRoad;
    // Rises faster than it falls, so a slide bites at once and short gaps in the grip do not chop
    // the squeal.
    skid = Approach(skid, wanted, wanted > skid ? SKID_RISE_SECONDS : SKID_FALL_SECONDS, dt);

    LoopSound loop;
    loop.pitch = 0.92f + 0.16f * skid + Spread(0.05f);
    loop.brightness = 0.6f + 0.4f * skid;
    loop.position = transform().Position();
    loop.velocity = velocity;
    SetLayer(skidLayer, skidClip, skidVolume * skid, loop);
}

void VehicleSound::UpdateSurface(float dt, bool isResting)
{
    const VehicleController* controller = Car();
    const Rigidbody* rigidbody = Body();
    if (!controller || !rigidbody) {
        return;
    }
    const glm::vec3 velocity = rigidbody->Velocity();
    const float speed = isResting ? 0.0f : glm::length(velocity);
    const bool isRolling = !isResting && controller->WheelsOnGround() >= 2;
    offRoad = Approach(offRoad, isRolling ? offRoadWanted : 0.0f, SURFACE_SECONDS, dt);
    kerb = Approach(kerb, isRolling ? kerbWanted : 0.0f, SURFACE_SECONDS * 0.5f, dt);
    // Does not ask for two wheels down as the others do: FeelSurroundings already clears it with
    // no wheel on the ground, so a car on one wheel can still scrape.
    scrape = Approach(scrape, isResting ? 0.0f : scrapeWanted, SURFACE_SECONDS * 0.5f, dt);

    // At 22.5 m/s the pace is 0.5, which gives the road loops a pitch of 1.0 and, through the 1.3
    // power, about 41% of their full volume.
    const float pace = std::clamp(speed / ROAD_FULL_SPEED, 0.0f, 1.0f);
    LoopSound loop;
    loop.position = transform().Position();
    loop.velocity = velocity;
    loop.pitch = 0.7f + 0.6f * pace;
    loop.brightness = 0.35f + 0.55f * pace;
    // Each side's tyres roll on their own patch of road: heard apart, left and right.
    const float rolling = isRolling ? roadVolume * (1.0f - offRoad) * std::pow(pace, 1.3f) : 0.0f;
    loop.pan = -0.6f;
    SetLayer(road, roadClip, rolling, loop);
    loop.pan = 0.6f;
    SetLayer(roadRight, roadRightClip, rolling, loop);
    // Centred again because the three loops below are copied from this one.
    loop.pan = 0.0f;

    LoopSound drum = loop;
    // At 25 m/s the tyres cross 25 ridges a second, the clip's own rate, so the pitch is 1. The
    // limits take hold below 5 m/s and above 75 m/s.
    drum.pitch = std::clamp(speed / KERB_STRIP_SPACING / KERB_CLIP_HZ, 0.2f, 3.0f);
    drum.brightness = 0.8f;
    SetLayer(kerbLayer, kerbClip, kerbVolume * kerb * std::clamp(speed / 10.0f, 0.0f, 1.0f), drum);

    LoopSound dirt = loop;
    dirt.pitch = 0.8f + 0.4f * pace;
    dirt.brightness = 0.6f + 0.4f * pace;
    SetLayer(offRoadLayer, offRoadClip, offRoadVolume * offRoad * std::clamp(speed / 12.0f, 0.0f, 1.0f),
             dirt);

    LoopSound metal = loop;
    metal.pitch = 0.8f + 0.5f * pace;
    metal.brightness = 1.0f;
    // Silent up to 2 m/s, so a car resting against a barrier makes no noise, and full from 17 m/s.
    SetLayer(scrapeLayer, scrapeClip, scrapeVolume * scrape * std::clamp((speed - 2.0f) / 15.0f, 0.0f, 1.0f),
             metal);
}

// A car that comes by the listener quickly rushes past: the whoosh starts as it comes nearest.
void VehicleSound::UpdateWhoosh(float dt)
{
    AudioSystem& audio = EngineCore::Current().Part<AudioSystem>();
    const Rigidbody* rigidbody = Body();
    whooshWait = std::max(0.0f, whooshWait - dt);
    if (!rigidbody || !whooshClip || !audio.HasListener()) {
        return;
    }
    const ListenerPose ears = audio.Listener();
    const glm::vec3 offset = transform().Position() - ears.position;
    const glm::vec3 relative = rigidbody->Velocity() - ears.velocity;
    // This has the sign of the change in distance, so the step from negative to zero or more marks
    // the nearest point. With a relative speed of 20 m/s and the car going from 1 m before the
    // listener to 1 m past, it goes from -20 to +20.
    const float closing = glm::dot(offset, relative); // < 0 while the distance shrinks
    const float speed = glm::length(relative);
    // The speed is relative to the listener, so one that moves along with the car sets off no
    // whoosh.
    if (lastClosing < 0.0f && closing >= 0.0f && whooshWait <= 0.0f && speed > WHOOSH_SPEED &&
        glm::length(offset) < WHOOSH_DISTANCE) {
        VoiceMix mix;
        mix.volume = whooshVolume * std::clamp(speed / 30.0f, 0.3f, 1.0f);
        mix.pitch = std::clamp(0.8f + speed / 60.0f, 0.8f, 1.4f);
        audio.PlayAt(whooshSource, whooshClip, mix, transform().Position(), rigidbody->Velocity());
        // A second's pause keeps a distance that wavers around its nearest point from starting the
        // sound again.
        whooshWait = 1.0f;
    }
    // Must follow the test above, which needs the previous frame's value.
    lastClosing = closing;
}

} // namespace engine
