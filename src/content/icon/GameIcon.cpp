/*
 * Paints the icon by calculation alone, without any source picture. For each pixel a grid of
 * sample points in the unit square, with y growing downward, is tested against the rounded
 * outline, and the points inside are coloured as sky or ground. Their average becomes the pixel's
 * colour and their share its alpha. The shapes are fractions of the icon's side, so the size
 * changes only how finely they are sampled.
 */
#include "content/icon/GameIcon.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>

namespace content {

namespace {

constexpr int SAMPLES = 4; // per pixel and axis
constexpr float MARGIN = 1.0f / 16;
constexpr float CORNER = 0.18f;
constexpr float HORIZON = 0.54f;
constexpr float ROAD_HALF_WIDTH = 0.40f; // at the bottom edge
constexpr glm::vec3 SKY_TOP{0.17f, 0.11f, 0.36f};
constexpr glm::vec3 SKY_LOW{1.00f, 0.56f, 0.27f};
constexpr glm::vec3 SUN{1.00f, 0.86f, 0.52f};
constexpr glm::vec3 GROUND_FAR{0.16f, 0.36f, 0.33f};
constexpr glm::vec3 GROUND_NEAR{0.09f, 0.24f, 0.22f};
constexpr glm::vec3 ASPHALT{0.23f, 0.25f, 0.30f};
constexpr glm::vec3 WHITE{0.96f, 0.96f, 0.94f};
constexpr glm::vec3 KERB_RED{0.86f, 0.16f, 0.14f};
constexpr glm::vec3 CHEQUER_DARK{0.07f, 0.07f, 0.09f};

bool InsideRoundedSquare(glm::vec2 p)
{
    const glm::vec2 centre(0.5f);
    const glm::vec2 half(0.5f - MARGIN - CORNER);
    // How far p lies beyond the inner square of half side 0.5 - 0.0625 - 0.18 = 0.2575, zero on an
    // axis where it does not. Comparing the length with the radius rounds only the corners: (0.9,
    // 0.5) is 0.1425 out and so inside.
    const glm::vec2 outside = glm::max(glm::abs(p - centre) - half, glm::vec2(0.0f));
    return glm::length(outside) <= CORNER;
}

glm::vec3 Sky(glm::vec2 p)
{
    const float t = std::clamp((p.y - MARGIN) / (HORIZON - MARGIN), 0.0f, 1.0f);
    const glm::vec3 sky = glm::mix(SKY_TOP, SKY_LOW, t * t);
    const float sunDistance = glm::length(p - glm::vec2(0.5f, HORIZON)) / 0.19f;
    // Outside the disc a glow starts at 60% sky and is gone at 1.1 sun radii, since 0.1 * 4 + 0.6
    // = 1.
    return sunDistance < 1.0f ? SUN : glm::mix(SUN, sky, std::min(1.0f, (sunDistance - 1.0f) * 4.0f + 0.6f));
}

// Below the horizon: depth grows toward the horizon, so stripes and dashes shrink with distance.
glm::vec3 Ground(glm::vec2 p)
{
    const float below = (p.y - HORIZON) / (1.0f - HORIZON); // 0 at the horizon, 1 at the bottom
    const float halfWidth = ROAD_HALF_WIDTH * below;
    // The road narrows to nothing at the horizon, and the lower bound keeps this from dividing by
    // zero there.
    const float across = std::abs(p.x - 0.5f) / std::max(halfWidth, 1e-4f); // 1 at the road's edge
    const float depth = 1.0f / std::max(below, 1e-3f);
    // Halfway down, depth is 2 and 2 * 1.6 = 3.2 leaves 0.2, the first half of a stripe.
    const bool isFirstHalf = std::fmod(depth * 1.6f, 1.0f) < 0.5f;
    // The tests run from the verge inward and the first match wins, so the chequers cover the edge
    // lines and dashes.
    if (across > 1.12f) {
        return glm::mix(GROUND_FAR, GROUND_NEAR, below);
    }
    if (across > 1.0f) {
        return isFirstHalf ? KERB_RED : WHITE;
    }
    if (below > 0.70f && below < 0.84f) {
        // Across the road the quotient runs from -1 to 1, which gives eight columns, numbered from
        // 4; the band is two rows of 0.07 deep.
        const int column = static_cast<int>(std::floor((p.x - 0.5f) / halfWidth * 4.0f + 8.0f));
        const int row = static_cast<int>(std::floor((below - 0.70f) / 0.07f));
        return (column + row) % 2 == 0 ? WHITE : CHEQUER_DARK;
    }
    if (across > 0.86f && across < 0.94f) {
        return WHITE;
    }
    if (across < 0.05f && isFirstHalf) {
        return WHITE;
    }
    return ASPHALT;
}

glm::vec3 Colour(glm::vec2 p)
{
    return p.y < HORIZON ? Sky(p) : Ground(p);
}

} // namespace

engine::Picture DrawGameIcon(int size)
{
    engine::Picture icon;
    icon.name = "gridlight";
    icon.Resize(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            glm::vec3 sum(0.0f);
            int covered = 0;
            for (int sy = 0; sy < SAMPLES; ++sy) {
                for (int sx = 0; sx < SAMPLES; ++sx) {
                    const glm::vec2 p((x + (sx + 0.5f) / SAMPLES) / size, (y + (sy + 0.5f) / SAMPLES) / size);
                    if (InsideRoundedSquare(p)) {
                        sum += Colour(p);
                        ++covered;
                    }
                }
            }
            // A pixel wholly outside stays as Resize left it, and the division below never sees
            // zero.
            if (covered == 0) {
                continue;
            }
            // Only covered samples are averaged, so rim pixels are not darkened; the alpha carries
            // the coverage, 8 of 16 giving 127. The added 0.5 rounds, and a full channel, 255.5,
            // still truncates to 255.
            const glm::vec3 colour = sum / static_cast<float>(covered) * 255.0f + 0.5f;
            icon.Set(x, y, static_cast<std::uint8_t>(colour.r), static_cast<std::uint8_t>(colour.g),
                     static_cast<std::uint8_t>(colour.b),
                     static_cast<std::uint8_t>(covered * 255 / (SAMPLES * SAMPLES)));
        }
    }
    return icon;
}

} // namespace content
