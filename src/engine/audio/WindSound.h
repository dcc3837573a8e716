#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <memory>

namespace engine {

struct WindSoundSettings
{
    // Two different loops of rushing air, one for each ear, so the wind is all around and not in the
    // middle of the head.
    std::shared_ptr<const AudioClip> leftClip;
    std::shared_ptr<const AudioClip> rightClip;
    float volume = 0.3f; // 0..1 at FULL_SPEED and over
    bool operator==(const WindSoundSettings&) const = default;
};

// The wind heard by the listener as it moves: silent at a standstill, rising and brightening with
// speed. Put it on the object that carries the SoundListener.
class WindSound : public ComponentWith<WindSound, WindSoundSettings>
{
public:
    static constexpr float START_SPEED = 4.0f; // m/s where the wind begins ...
    static constexpr float FULL_SPEED = 60.0f; // ... and where it is at its loudest

    WindSound() = default;
    WindSound(const WindSound& other) : ComponentWith(other) {}

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    float Amount() const { return amount; } // 0..1

private:
    std::uint64_t leftLoop = 0;
    std::uint64_t rightLoop = 0;
    bool isSounding = false;
    float amount = 0.0f;
};

} // namespace engine
