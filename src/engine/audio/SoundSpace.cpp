#include "engine/audio/SoundSpace.h"

#include <algorithm>
#include <cmath>

namespace engine {

VoiceMix SoundSpace::Place(const ListenerPose& listener, const PlacedSound& sound)
{
    VoiceMix mix = sound.mix;
    const glm::vec3 offset = sound.position - listener.position;
    const float distance = glm::length(offset);
    if (distance < 1e-3f) {
        return mix;
    }
    const glm::vec3 direction = offset / distance;

    float gain = 1.0f;
    if (distance > REFERENCE_DISTANCE) {
        gain = REFERENCE_DISTANCE / distance;
    }
    const float fadeStart = 0.8f * MAX_DISTANCE;
    if (distance > fadeStart) {
        gain *= std::clamp((MAX_DISTANCE - distance) / (MAX_DISTANCE - fadeStart), 0.0f, 1.0f);
    }
    mix.volume *= gain;

    // Only sources right at the listener sit nearer the middle: a car going by a few metres to the
    // side is heard on that side.
    const float width = PAN_WIDTH * std::clamp(distance / CENTRE_DISTANCE, 0.0f, 1.0f);
    const float side = glm::dot(direction, listener.right) * width;
    mix.pan = std::clamp(mix.pan + side, -1.0f, 1.0f);
    mix.earDelay = EAR_DELAY * std::clamp(side, -1.0f, 1.0f);

    const float behind = std::max(0.0f, -glm::dot(direction, listener.forward));
    mix.brightness *= (1.0f - 0.25f * behind) / (1.0f + distance / DULL_DISTANCE);

    // Positive when the distance grows.
    const float opening = glm::dot(sound.velocity - listener.velocity, direction) * DOPPLER_SCALE;
    mix.pitch *= std::clamp(SPEED_OF_SOUND / (SPEED_OF_SOUND + opening), 0.75f, 1.33f);
    return mix;
}

} // namespace engine
