#pragma once

#include <glm/glm.hpp>

#include <string>

namespace content {

// How a car's paint is marked, so the ten cars read apart at a glance.
enum class Livery
{
    TWIN_STRIPES,  // two stripes over bonnet, roof and boot
    CENTRE_STRIPE, // one broad stripe over the middle
    SIDE_STRIPE,   // a band along each flank
    TWO_TONE       // roof and bonnet in the trim colour
};

// One car as data. Lengths in metres, in the car root's space (+Z forward, ground at y 0). The body
// and cabin sizes are the car's colliders; the drawn body is shaped within and around them.
struct CarDescription
{
    glm::vec3 bodySize{1.8f, 0.7f, 4.4f};  // the lower body box
    glm::vec3 cabinSize{1.5f, 0.5f, 2.2f}; // the glasshouse on top
    float cabinOffsetZ = -0.3f;            // cabin centre from the body centre
    float wheelbase = 2.65f;
    float wheelRadius = 0.34f;
    glm::vec4 bodyColour{0.8f, 0.1f, 0.1f, 1.0f};
    glm::vec4 cabinColour{0.15f, 0.18f, 0.22f, 1.0f}; // the glass
    glm::vec4 trimColour{0.9f, 0.9f, 0.9f, 1.0f};     // stripes, wing, number roundels
    bool hasSpoiler = false;

    // The drawn shape and marks only; nothing here changes how the car drives.
    Livery livery = Livery::TWIN_STRIPES;
    int number = 1; // racing number on the roof and doors, 0..99
    glm::vec4 rimColour{0.78f, 0.8f, 0.83f, 1.0f};
    float noseHeight = 0.62f; // top of the nose as a share of the body height
    float tailHeight = 0.9f;  // top of the tail as a share of the body height
    float hipFlare = 0.04f;   // m the body widens over the wheels
};

// The ten cars of the catalogue, by car id 0..9.
const CarDescription& CarDescriptionFor(int carId);
constexpr int CAR_COUNT = 10;

} // namespace content
