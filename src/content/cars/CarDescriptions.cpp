/*
 * Holds the car catalogue as a constant table and looks cars up by id. A row's position is its car
 * id, so reordering rows changes which body an id gets. The table's size is fixed by CAR_COUNT:
 * too many rows fail to compile, while a missing one is silently filled with the struct's default
 * car.
 */
#include "content/cars/CarDescription.h"

#include <array>

namespace content {

namespace {

// Wheel radius and cabin colour are not parameters, so every car in the table keeps the struct's
// defaults for them, 0.34 m for the radius.
CarDescription Make(glm::vec3 body, glm::vec3 cabin, float cabinZ, float wheelbase, glm::vec4 colour,
                    glm::vec4 trim, bool spoiler)
{
    CarDescription d;
    d.bodySize = body;
    d.cabinSize = cabin;
    d.cabinOffsetZ = cabinZ;
    d.wheelbase = wheelbase;
    d.bodyColour = colour;
    d.trimColour = trim;
    d.hasSpoiler = spoiler;
    return d;
}

// Boxy hatch to low racer as the ladder climbs.
const std::array<CarDescription, CAR_COUNT> DESCRIPTIONS = {
    Make({1.76f, 0.72f, 4.05f}, {1.52f, 0.58f, 2.1f}, -0.2f, 2.50f, {0.20f, 0.45f, 0.85f, 1},
         {0.9f, 0.9f, 0.9f, 1}, false),
    Make({1.80f, 0.70f, 4.25f}, {1.50f, 0.55f, 2.0f}, -0.3f, 2.58f, {0.10f, 0.10f, 0.12f, 1},
         {0.8f, 0.6f, 0.1f, 1}, false),
    Make({1.85f, 0.72f, 4.50f}, {1.55f, 0.52f, 2.2f}, -0.25f, 2.70f, {0.55f, 0.55f, 0.58f, 1},
         {0.1f, 0.1f, 0.1f, 1}, false),
    Make({1.82f, 0.66f, 4.40f}, {1.48f, 0.50f, 2.0f}, -0.35f, 2.65f, {0.90f, 0.55f, 0.05f, 1},
         {0.1f, 0.1f, 0.1f, 1}, true),
    Make({1.84f, 0.64f, 4.45f}, {1.46f, 0.48f, 1.9f}, -0.4f, 2.68f, {0.25f, 0.05f, 0.35f, 1},
         {0.7f, 0.7f, 0.75f, 1}, false),
    Make({1.95f, 0.78f, 4.70f}, {1.60f, 0.55f, 2.3f}, -0.3f, 2.85f, {0.15f, 0.35f, 0.15f, 1},
         {0.1f, 0.1f, 0.1f, 1}, false),
    Make({1.86f, 0.60f, 4.35f}, {1.40f, 0.46f, 1.7f}, -0.45f, 2.62f, {0.85f, 0.05f, 0.05f, 1},
         {0.1f, 0.1f, 0.1f, 1}, true),
    Make({1.92f, 0.66f, 4.60f}, {1.50f, 0.48f, 2.0f}, -0.4f, 2.78f, {0.95f, 0.80f, 0.10f, 1},
         {0.1f, 0.1f, 0.1f, 1}, true),
    Make({1.90f, 0.58f, 4.55f}, {1.42f, 0.44f, 1.8f}, -0.5f, 2.75f, {0.95f, 0.95f, 0.97f, 1},
         {0.2f, 0.5f, 0.9f, 1}, true),
    Make({1.94f, 0.56f, 4.65f}, {1.40f, 0.42f, 1.7f}, -0.55f, 2.80f, {0.05f, 0.25f, 0.60f, 1},
         {0.9f, 0.7f, 0.2f, 1}, true),
};

} // namespace

const CarDescription& CarDescriptionFor(int carId)
{
    // Ids outside the table are clamped rather than refused: -3 gives car 0 and 12 gives car 9.
    const int index = carId < 0 ? 0 : (carId >= CAR_COUNT ? CAR_COUNT - 1 : carId);
    return DESCRIPTIONS[static_cast<std::size_t>(index)];
}

} // namespace content
