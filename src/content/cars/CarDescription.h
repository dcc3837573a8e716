#pragma once

#include <glm/glm.hpp>

#include <string>

namespace content {

// One car body as data. Lengths in metres, in the car root's space (+Z forward, ground at y 0).
struct CarDescription
{
    glm::vec3 bodySize{1.8f, 0.7f, 4.4f};  // the lower body box
    glm::vec3 cabinSize{1.5f, 0.5f, 2.2f}; // the glasshouse on top
    float cabinOffsetZ = -0.3f;            // cabin centre from the body centre
    float wheelbase = 2.65f;
    float wheelRadius = 0.34f;
    glm::vec4 bodyColour{0.8f, 0.1f, 0.1f, 1.0f};
    glm::vec4 cabinColour{0.15f, 0.18f, 0.22f, 1.0f};
    glm::vec4 trimColour{0.9f, 0.9f, 0.9f, 1.0f};
    bool hasSpoiler = false;
};

// The ten cars of the catalogue, by car id 0..9.
const CarDescription& CarDescriptionFor(int carId);
constexpr int CAR_COUNT = 10;

} // namespace content
