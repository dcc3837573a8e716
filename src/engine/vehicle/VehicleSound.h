#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/vehicle/EngineNote.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>

namespace engine {

class Rigidbody;
class VehicleController;

struct VehicleSoundSettings
{
    std::shared_ptr<const AudioClip> engineClip; // a loop of the engine made at engineClipHz
    float engineClipHz = 100.0f;                 // firing pulses per second in the clip
    float engineVolume = 0.5f;                   // 0..1 at full load near the redline
    EngineNoteSettings engineSettings;
    std::shared_ptr<const AudioClip> skidClip; // a loop of squealing rubber
    float skidVolume = 0.3f;                   // 0..1 at a full slide
    std::shared_ptr<const AudioClip> impactClip;
    float impactVolume = 0.6f; // 0..1 for the hardest hit

    bool operator==(const VehicleSoundSettings&) const = default;
};

// The sound of a car: its engine note following revs, gear and throttle; tyre squeal when the car
// slides; a thump when it hits something hard. It expects a VehicleController and a Rigidbody on its
// own object. Every sound is placed at the car, so the listener hears others quieter far off and to
// the side they are on. With nothing to hear it (headless) only the thumps are played, for the record.
class VehicleSound : public ComponentWith<VehicleSound, VehicleSoundSettings>
{
public:
    static constexpr float SKID_START = 1.5f;   // m/s of sideways slide where squeal begins ...
    static constexpr float SKID_FULL = 6.0f;    // ... and where it is full
    static constexpr float IMPACT_START = 2.5f; // m/s of speed lost or gained in one physics step
    static constexpr float IMPACT_FULL = 10.0f; // m/s for the loudest thump
    static constexpr float IMPACT_GAP = 0.25f;  // s between two thumps of one car

    VehicleSound() = default;
    VehicleSound(const VehicleSound& other) : ComponentWith(other) {}

    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    const EngineNote& Note() const { return note; }
    float SkidAmount() const { return skid; } // 0..1

private:
    void UpdateEngine(float dt, bool isResting);
    void UpdateSkid(float dt, bool isResting);
    // A small, fixed spread per car so equal engines on the grid do not sound as one.
    float Spread(float scale) const;

    VehicleController* Car();
    Rigidbody* Body();

    Weak<VehicleController> car;
    Weak<Rigidbody> body;
    EngineNote note;
    std::uint64_t engineLoop = 0;
    std::uint64_t skidLoop = 0;
    std::uint64_t impactSource = 0;
    bool isSkidSounding = false;
    float skid = 0.0f;
    glm::vec3 lastVelocity{0.0f};
    bool hasLastVelocity = false;
    float impactWait = 0.0f;
};

} // namespace engine
