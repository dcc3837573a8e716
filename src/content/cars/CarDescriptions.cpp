/*
 * Holds the car catalogue as a constant table and looks cars up in it by id. Make fills each row
 * from the figures that differ between cars, with the drawn look grouped in a Look, and
 * CarDescriptionFor hands out references into the finished table. A row's position is its car id,
 * so reordering rows changes which car an id means.
 */
#include "content/cars/CarDescription.h"

#include <array>

namespace content {

namespace {

struct Look
{
    Livery livery;
    int number;
    glm::vec4 rim;
    // Three plain floats in a row, filled by position in the table, so swapping two of them still
    // compiles. The first two are shares of the body height, the last is in metres.
    float noseHeight;
    float tailHeight;
    float hipFlare;
};

CarDescription Make(glm::vec3 body, glm::vec3 cabin, float cabinZ, float wheelbase, glm::vec4 colour,
                    glm::vec4 trim, bool spoiler, const Look& look)
{
    // wheelRadius and cabinColour are not parameters, so every car in the table keeps their
    // defaults; a car with other wheels or glass needs a new parameter here.
    CarDescription d;
    d.bodySize = body;
    d.cabinSize = cabin;
    d.cabinOffsetZ = cabinZ;
    d.wheelbase = wheelbase;
    d.bodyColour = colour;
    d.trimColour = trim;
    d.hasSpoiler = spoiler;
    d.livery = look.livery;
    d.number = look.number;
    d.rimColour = look.rim;
    d.noseHeight = look.noseHeight;
    d.tailHeight = look.tailHeight;
    d.hipFlare = look.hipFlare;
    return d;
}

constexpr glm::vec4 SILVER{0.78f, 0.8f, 0.83f, 1};
constexpr glm::vec4 GOLD{0.85f, 0.66f, 0.2f, 1};
constexpr glm::vec4 BLACK{0.12f, 0.12f, 0.13f, 1};
constexpr glm::vec4 WHITE{0.92f, 0.92f, 0.92f, 1};

// Boxy hatch to low racer as the ladder climbs: the faster the car, the lower its nose and the wider
// its hips.
const std::array<CarDescription, CAR_COUNT> DESCRIPTIONS = {
    Make({1.76f, 0.72f, 4.05f}, {1.52f, 0.58f, 2.1f}, -0.2f, 2.50f, {0.16f, 0.42f, 0.9f, 1},
         {0.95f, 0.95f, 0.95f, 1}, false, {Livery::TWIN_STRIPES, 1, SILVER, 0.72f, 1.0f, 0.02f}),
    Make({1.80f, 0.70f, 4.25f}, {1.50f, 0.55f, 2.0f}, -0.3f, 2.58f, {0.09f, 0.09f, 0.11f, 1},
         {0.9f, 0.68f, 0.12f, 1}, false, {Livery::SIDE_STRIPE, 8, GOLD, 0.68f, 0.95f, 0.03f}),
    Make({1.85f, 0.72f, 4.50f}, {1.55f, 0.52f, 2.2f}, -0.25f, 2.70f, {0.62f, 0.64f, 0.68f, 1},
         {0.1f, 0.1f, 0.1f, 1}, false, {Livery::CENTRE_STRIPE, 12, BLACK, 0.64f, 0.92f, 0.03f}),
    Make({1.82f, 0.66f, 4.40f}, {1.48f, 0.50f, 2.0f}, -0.35f, 2.65f, {0.98f, 0.5f, 0.05f, 1},
         {0.1f, 0.1f, 0.1f, 1}, true, {Livery::TWIN_STRIPES, 21, BLACK, 0.6f, 0.9f, 0.04f}),
    Make({1.84f, 0.64f, 4.45f}, {1.46f, 0.48f, 1.9f}, -0.4f, 2.68f, {0.42f, 0.1f, 0.62f, 1},
         {0.8f, 0.8f, 0.85f, 1}, false, {Livery::TWO_TONE, 27, SILVER, 0.58f, 0.9f, 0.04f}),
    Make({1.95f, 0.78f, 4.70f}, {1.60f, 0.55f, 2.3f}, -0.3f, 2.85f, {0.12f, 0.5f, 0.2f, 1},
         {0.1f, 0.1f, 0.1f, 1}, false, {Livery::TWO_TONE, 33, BLACK, 0.7f, 0.95f, 0.06f}),
    Make({1.86f, 0.60f, 4.35f}, {1.40f, 0.46f, 1.7f}, -0.45f, 2.62f, {0.9f, 0.06f, 0.06f, 1},
         {0.95f, 0.95f, 0.95f, 1}, true, {Livery::CENTRE_STRIPE, 46, WHITE, 0.52f, 0.88f, 0.06f}),
    Make({1.92f, 0.66f, 4.60f}, {1.50f, 0.48f, 2.0f}, -0.4f, 2.78f, {1.0f, 0.82f, 0.08f, 1},
         {0.1f, 0.1f, 0.1f, 1}, true, {Livery::TWIN_STRIPES, 55, BLACK, 0.55f, 0.9f, 0.06f}),
    Make({1.90f, 0.58f, 4.55f}, {1.42f, 0.44f, 1.8f}, -0.5f, 2.75f, {0.95f, 0.95f, 0.97f, 1},
         {0.12f, 0.42f, 0.95f, 1}, true,
         {Livery::SIDE_STRIPE, 77, {0.12f, 0.42f, 0.95f, 1}, 0.5f, 0.86f, 0.05f}),
    Make({1.94f, 0.56f, 4.65f}, {1.40f, 0.42f, 1.7f}, -0.55f, 2.80f, {0.04f, 0.2f, 0.6f, 1},
         {0.92f, 0.72f, 0.2f, 1}, true, {Livery::TWIN_STRIPES, 99, GOLD, 0.48f, 0.85f, 0.07f}),
};

} // namespace

const CarDescription& CarDescriptionFor(int carId)
{
    // Ids outside the table land on its nearest end: -3 gives car 0 and 12 gives car 9. The result
    // refers into the table itself, so callers may hold on to it without copying.
    const int index = carId < 0 ? 0 : (carId >= CAR_COUNT ? CAR_COUNT - 1 : carId);
    return DESCRIPTIONS[static_cast<std::size_t>(index)];
}

} // namespace content
