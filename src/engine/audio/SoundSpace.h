#pragma once

#include "engine/audio/AudioBackend.h"

#include <glm/glm.hpp>

namespace engine {

// Where the game is heard from: the camera's place and axes.
struct ListenerPose
{
    glm::vec3 position{0.0f};
    glm::vec3 forward{0.0f, 0.0f, 1.0f};
    glm::vec3 right{1.0f, 0.0f, 0.0f};
    glm::vec3 velocity{0.0f}; // m/s
};

// A sound source in the world, as the listener hears it.
struct PlacedSound
{
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f}; // m/s
    VoiceMix mix;             // as the source would sound right at the listener
};

// How loud, where and how high a source sounds from the listener: full within REFERENCE_DISTANCE, then
// falling with distance to nothing at MAX_DISTANCE; panned by its side, all the way for a source
// straight to one side; duller far off and behind; raised or lowered by a Doppler shift as it closes or
// opens the distance. A source to one side also reaches the far ear a little later, which places it
// more clearly than its loudness alone.
struct SoundSpace
{
    static constexpr float REFERENCE_DISTANCE = 6.0f; // m
    static constexpr float MAX_DISTANCE = 300.0f;     // m
    static constexpr float PAN_WIDTH = 1.0f;          // pan of a source straight to one side
    static constexpr float CENTRE_DISTANCE = 1.5f;    // m: nearer sources are drawn toward the middle
    static constexpr float DULL_DISTANCE = 80.0f;     // m where a source has lost half its brightness
    static constexpr float SPEED_OF_SOUND = 343.0f;   // m/s
    static constexpr float DOPPLER_SCALE = 0.7f;      // most of the real shift: clear, never silly
    static constexpr float EAR_DELAY = 0.0006f;       // s: a source straight to one side reaches the far
                                                      // ear this much later (the width of a head)

    static VoiceMix Place(const ListenerPose& listener, const PlacedSound& sound);
};

} // namespace engine
