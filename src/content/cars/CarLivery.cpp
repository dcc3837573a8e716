/*
 * Draws the racing number as flat decals on the roof and both doors. AddNumbers picks the colours,
 * sizes and a DecalFrame for each place; AddRoundel then lays a disc and one or two digits in that
 * frame, working only in its right and up directions. The disc lies just above the paint and the
 * digits just above the disc, so the layers do not flicker.
 */
#include "content/cars/CarBody.h"

#include "content/mesh/MeshBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace content {

namespace {

// Seven-segment digits: bit 0 top, 1 upper right, 2 lower right, 3 bottom, 4 lower left, 5 upper left,
// 6 middle.
constexpr std::array<int, 10> SEGMENTS = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

// Where a decal lies: its centre, its own right and up on the surface, and the way it faces.
struct DecalFrame
{
    // In the frames built here, right cross up points against normal, so AddFacingPolygon reverses
    // the corner order.
    glm::vec3 centre;
    glm::vec3 right;
    glm::vec3 up;
    glm::vec3 normal;

    glm::vec3 At(float u, float v, float lift) const { return centre + right * u + up * v + normal * lift; }
};

void AddRect(MeshBuilder& builder, const DecalFrame& f, glm::vec2 low, glm::vec2 high, float lift,
             const glm::vec4& colour)
{
    AddFacingPolygon(builder,
                     {f.At(low.x, low.y, lift), f.At(high.x, low.y, lift), f.At(high.x, high.y, lift),
                      f.At(low.x, high.y, lift)},
                     f.normal, colour);
}

void AddDigit(MeshBuilder& builder, const DecalFrame& f, float u, float w, float h, int digit,
              const glm::vec4& colour)
{
    // Stroke thickness follows the digit's width, so a narrower digit gets thinner strokes.
    const float t = w * 0.27f;
    const float l = u - w * 0.5f, r = u + w * 0.5f;
    const float top = h * 0.5f, bottom = -h * 0.5f;
    const std::array<std::array<glm::vec2, 2>, 7> rects = {{
        {glm::vec2(l, top - t), glm::vec2(r, top)},
        {glm::vec2(r - t, 0.0f), glm::vec2(r, top)},
        {glm::vec2(r - t, bottom), glm::vec2(r, 0.0f)},
        {glm::vec2(l, bottom), glm::vec2(r, bottom + t)},
        {glm::vec2(l, bottom), glm::vec2(l + t, 0.0f)},
        {glm::vec2(l, 0.0f), glm::vec2(l + t, top)},
        {glm::vec2(l, -t * 0.5f), glm::vec2(r, t * 0.5f)},
    }};
    for (int s = 0; s < 7; ++s) {
        // digit must be 0..9, as it indexes the table unchecked; AddRoundel's clamp and split into
        // tens and units ensure that.
        if (SEGMENTS[static_cast<std::size_t>(digit)] & (1 << s)) {
            AddRect(builder, f, rects[s][0], rects[s][1], 0.006f, colour);
        }
    }
}

void AddRoundel(MeshBuilder& builder, const DecalFrame& f, float radius, int number, const glm::vec4& disc,
                const glm::vec4& ink)
{
    constexpr int SIDES = 10;
    std::vector<glm::vec3> points;
    for (int k = 0; k < SIDES; ++k) {
        const float a = 6.2831853f * static_cast<float>(k) / SIDES;
        points.push_back(f.At(std::cos(a) * radius, std::sin(a) * radius, 0.003f));
    }
    AddFacingPolygon(builder, points, f.normal, disc);
    const int n = std::clamp(number, 0, 99);
    const float h = radius * 0.95f;
    if (n < 10) {
        AddDigit(builder, f, 0.0f, radius * 0.55f, h, n, ink);
    } else {
        // Each digit is w wide with its centre 0.62 w off the middle, which leaves a gap of 0.24
        // w. For a radius of 0.2, w is 0.1, the centres are at 0.062 either way and the gap is
        // 0.024.
        const float w = radius * 0.5f;
        AddDigit(builder, f, -w * 0.62f, w, h, n / 10, ink);
        AddDigit(builder, f, w * 0.62f, w, h, n % 10, ink);
    }
}

} // namespace

void AddNumbers(MeshBuilder& builder, const CarDescription& d, const CarFrame& f)
{
    // Perceived brightness of the paint. Yellow {1, 0.82, 0.08} gives about 0.79 and counts as
    // light, orange {0.98, 0.5, 0.05} about 0.59 and does not. Light paint gets near-white digits
    // on a trim-coloured disc, so such a car needs a dark trim to stay readable.
    const float luma = glm::dot(glm::vec3(d.bodyColour), glm::vec3(0.3f, 0.59f, 0.11f));
    const bool isLightPaint = luma > 0.7f;
    const glm::vec4 disc = isLightPaint ? d.trimColour : glm::vec4(0.95f, 0.95f, 0.95f, 1.0f);
    const glm::vec4 ink =
        isLightPaint ? glm::vec4(0.97f, 0.97f, 0.97f, 1.0f) : glm::vec4(0.06f, 0.06f, 0.07f, 1.0f);

    // On the roof, read from behind: the chase camera's view of the car.
    const float rw = (f.halfWidth * 0.88f - 0.05f) * 0.8f;
    // rw repeats the roof half width worked out in AddGlasshouse; change both together, or the
    // disc may overhang the roof.
    const float roofRadius = std::min({0.22f, rw * 0.7f, (f.roofFrontZ - f.roofRearZ) * 0.42f});
    AddRoundel(builder,
               {{0.0f, f.roofY, (f.roofRearZ + f.roofFrontZ) * 0.5f}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
               roofRadius, d.number, disc, ink);

    // On both doors, between the wheels.
    const float z = (f.frontAxleZ + f.rearAxleZ) * 0.5f + 0.05f;
    const float low = f.sillTopY, high = f.topY - 0.07f;
    const float doorRadius = std::min(0.2f, (high - low) * 0.42f);
    for (float side : {-1.0f, 1.0f}) {
        // right runs along +Z on the right door and -Z on the left, so the number reads left to
        // right from outside on both.
        const DecalFrame door{
            {side * f.HalfWidthAt(z), (low + high) * 0.5f, z}, {0, 0, side}, {0, 1, 0}, {side, 0, 0}};
        AddRoundel(builder, door, doorRadius, d.number, disc, ink);
    }
}

} // namespace content
