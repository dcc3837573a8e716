#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/vehicle/EngineNote.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Rigidbody;
class VehicleController;
struct LoopSound;

// What sets one car's engine apart from another of its kind.
struct EngineCharacter
{
    float intakeVolume = 0.2f; // the hiss of air drawn in, at full throttle high in the revs
    float whineVolume = 0.0f;  // a supercharger's whine over the revs; 0 for none
    float popChance = 0.0f;    // 0..1: how readily the exhaust pops when the throttle lifts high up
    float brightness = 0.0f;   // -0.3..0.3 on top of what the load gives: a raspier or rounder note

    bool operator==(const EngineCharacter&) const = default;
};

struct VehicleSoundSettings
{
    std::shared_ptr<const AudioClip> engineClip;    // a loop of the engine under load, made at engineClipHz
    std::shared_ptr<const AudioClip> engineOffClip; // the same engine off the throttle, at the same rate
    float engineClipHz = 100.0f;                    // firing pulses per second in the clips
    float engineVolume = 0.8f;                      // 0..1 at full load near the redline
    EngineNoteSettings engineSettings;
    EngineCharacter character;
    std::shared_ptr<const AudioClip> intakeClip; // a loop of rushing air
    std::shared_ptr<const AudioClip> whineClip;  // a loop of a whining tone
    std::shared_ptr<const AudioClip> popClip;    // one crack of the exhaust
    std::shared_ptr<const AudioClip> skidClip;   // a loop of squealing rubber
    float skidVolume = 0.3f;                     // 0..1 at a full slide
    std::shared_ptr<const AudioClip> impactClip;
    float impactVolume = 0.6f;                      // 0..1 for the hardest hit
    std::shared_ptr<const AudioClip> roadClip;      // a loop of the left tyres rolling on tarmac ...
    std::shared_ptr<const AudioClip> roadRightClip; // ... and a different one of the right tyres
    float roadVolume = 0.2f;                        // at speed
    std::shared_ptr<const AudioClip> kerbClip;      // a loop of tyres drumming over a kerb
    float kerbVolume = 0.35f;
    std::shared_ptr<const AudioClip> offRoadClip; // a loop of tyres in grass and gravel
    float offRoadVolume = 0.35f;
    std::shared_ptr<const AudioClip> scrapeClip; // a loop of metal along a barrier
    float scrapeVolume = 0.35f;
    std::shared_ptr<const AudioClip> whooshClip; // the rush of a car going by the listener
    float whooshVolume = 0.5f;
    std::string offRoadObject = "Ground"; // the static object whose surface lies off the road
    float halfWidth = 0.95f;              // m from the car's middle to its side

    bool operator==(const VehicleSoundSettings&) const = default;
};

// The sound of a car. Its engine: two loops, on and off the throttle, crossfaded by the load and
// brightened by it, with intake noise over the revs, a whine on the cars that carry one and pops when
// the throttle lifts high in the revs. Its tyres: squeal in a slide, rolling rumble on the road, a
// drum over the kerb, a rush through grass and gravel; a scrape along a barrier; a thump on a hard
// hit; a whoosh as it goes by the listener. It expects a VehicleController and a Rigidbody on its own
// object. Every sound is placed at the car. With nothing to hear it (headless) only the thumps are
// played, for the record.
class VehicleSound : public ComponentWith<VehicleSound, VehicleSoundSettings>
{
public:
    static constexpr float SKID_START = 1.5f;      // m/s of sideways slide where squeal begins ...
    static constexpr float SKID_FULL = 6.0f;       // ... and where it is full
    static constexpr float IMPACT_START = 2.5f;    // m/s of speed lost or gained in one physics step
    static constexpr float IMPACT_FULL = 10.0f;    // m/s for the loudest thump
    static constexpr float IMPACT_GAP = 0.25f;     // s between two thumps of one car
    static constexpr float NEAR_DISTANCE = 60.0f;  // m: within it the car feels for kerbs and barriers
    static constexpr float WHOOSH_DISTANCE = 9.0f; // m: a car that goes by nearer than this whooshes
    static constexpr float WHOOSH_SPEED = 6.0f;    // m/s between car and listener, at least

    VehicleSound() = default;
    VehicleSound(const VehicleSound& other) : ComponentWith(other) {}

    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    const EngineNote& Note() const { return note; }
    float SkidAmount() const { return skid; }       // 0..1
    float OffRoadAmount() const { return offRoad; } // 0..1 of the width off the road
    float KerbAmount() const { return kerb; }       // 0..1
    float ScrapeAmount() const { return scrape; }   // 0..1
    int PopCount() const { return pops; }           // pops so far

private:
    // A loop that sounds only while it is loud enough to hear.
    struct Layer
    {
        std::uint64_t id = 0;
        bool isSounding = false;
    };

    void UpdateEngine(float dt, bool isResting);
    void UpdatePops(float dt, float throttle);
    void UpdateSkid(float dt, bool isResting);
    void UpdateSurface(float dt, bool isResting);
    void UpdateWhoosh(float dt);
    void FeelSurroundings();
    void SetLayer(Layer& layer, const std::shared_ptr<const AudioClip>& clip, float volume, LoopSound loop);
    void EndLayer(Layer& layer);
    // A small, fixed spread per car so equal engines on the grid do not sound as one.
    float Spread(float scale) const;
    float NextRandom(); // 0..1, the car's own, so sound never draws on the game's random numbers

    VehicleController* Car();
    Rigidbody* Body();

    Weak<VehicleController> car;
    Weak<Rigidbody> body;
    EngineNote note;
    Layer engineOn, engineOff, intake, whine, skidLayer, road, roadRight, kerbLayer, offRoadLayer,
        scrapeLayer;
    std::uint64_t impactSource = 0;
    std::uint64_t popSource = 0;
    std::uint64_t whooshSource = 0;
    float skid = 0.0f;
    float offRoad = 0.0f;
    float kerb = 0.0f;
    float scrape = 0.0f;
    float offRoadWanted = 0.0f; // as the last physics step felt them
    float kerbWanted = 0.0f;
    float scrapeWanted = 0.0f;
    float throttleHeld = 0.0f; // the throttle, slowly following the pedal: high before a lift
    float popWait = 0.0f;
    int popsLeft = 0;
    int pops = 0;
    float whooshWait = 0.0f;
    float lastClosing = 0.0f;
    std::uint32_t randomState = 1;
    glm::vec3 lastVelocity{0.0f};
    bool hasLastVelocity = false;
    float impactWait = 0.0f;
};

} // namespace engine
