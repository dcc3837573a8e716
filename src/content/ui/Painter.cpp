/*
 * Rasterises antialiased shapes into a buffer of straight-alpha float colours and converts the
 * result to an 8-bit picture. Each shape method passes Fill a bounding box and a signed distance;
 * Fill turns the distance into coverage and calls Blend for each touched pixel, so later shapes
 * lie over earlier ones. ToPicture works on the finished buffer without changing it: it spreads
 * colour into clear pixels in a copy, then clamps and rounds to bytes, so drawing may go on
 * afterwards.
 */
#include "content/ui/Painter.h"

#include <algorithm>
#include <cmath>

namespace content {

namespace {
constexpr float PI = 3.14159265f;
// Each pass carries colour one pixel further, so clear pixels more than three away from a drawn
// one keep the colour they had.
constexpr int BLEED_PASSES = 3;
} // namespace

Painter::Painter(int width, int height, glm::vec4 clear)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, clear)
{
}

// Does no bounds check: x and y must already be inside the picture, as Fill ensures by clipping
// its box. The old colour is weighted by its own alpha, so a clear pixel's hidden colour never
// tints the result: white at coverage 0.5 over a clear pixel gives pure white with alpha 0.5.
void Painter::Blend(int x, int y, glm::vec4 color, float coverage)
{
    glm::vec4& dst = At(x, y);
    const float a = color.a * coverage;
    const float outA = a + dst.a * (1.0f - a);
    // Avoids dividing by zero and leaves the stored colour of a clear pixel as it was.
    if (outA <= 0.0f) {
        return;
    }
    const glm::vec3 rgb = (glm::vec3(color) * a + glm::vec3(dst) * dst.a * (1.0f - a)) / outA;
    dst = glm::vec4(rgb, outA);
}

float Painter::RoundRectDistance(glm::vec2 p, glm::vec2 min, glm::vec2 max, float radius)
{
    const glm::vec2 centre = (min + max) * 0.5f;
    const glm::vec2 half = (max - min) * 0.5f;
    // A radius above half the shorter side is cut down: a 100 by 20 box asked for 16 gets 10 and
    // ends in half circles.
    radius = std::min(radius, std::min(half.x, half.y));
    const glm::vec2 q = glm::abs(p - centre) - (half - radius);
    // The first term measures from outside the inner box, which rounds the corners; the second is
    // non-zero only inside it, where it gives the negative distance to the nearest side.
    return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float Painter::CapsuleDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b, float radius)
{
    const glm::vec2 ab = b - a;
    // A capsule whose ends coincide would divide by zero here; along stays 0 and the shape becomes
    // a disc.
    const float along =
        glm::dot(ab, ab) > 0.0f ? glm::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f) : 0.0f;
    return glm::distance(p, a + ab * along) - radius;
}

float Painter::PolygonDistance(glm::vec2 p, const std::vector<glm::vec2>& points)
{
    float best = 1e9f;
    bool isInside = false;
    // Starting j at the last point includes the closing edge. With no points the body never runs
    // and the result is 1e9, far outside.
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const glm::vec2 a = points[j], b = points[i];
        best = std::min(best, CapsuleDistance(p, a, b, 0.0f));
        // Even-odd test: each edge crossed to the right of p flips the state. The first condition
        // also rules out horizontal edges, so the division never has a zero divisor.
        if ((b.y > p.y) != (a.y > p.y) && p.x < (a.x - b.x) * (p.y - b.y) / (a.y - b.y) + b.x) {
            isInside = !isInside;
        }
    }
    return isInside ? -best : best;
}

void Painter::RoundRect(glm::vec2 min, glm::vec2 max, float radius, glm::vec4 color)
{
    Fill(min, max, color, [=](glm::vec2 p) { return RoundRectDistance(p, min, max, radius); });
}

void Painter::Disc(glm::vec2 centre, float radius, glm::vec4 color)
{
    Fill(centre - radius, centre + radius, color,
         [=](glm::vec2 p) { return glm::distance(p, centre) - radius; });
}

void Painter::Ring(glm::vec2 centre, float radius, float width, glm::vec4 color)
{
    // The stroke straddles the circle: radius 20 with width 4 covers 18 to 22.
    const float outer = radius + width * 0.5f;
    Fill(centre - outer, centre + outer, color,
         [=](glm::vec2 p) { return std::abs(glm::distance(p, centre) - radius) - width * 0.5f; });
}

void Painter::Capsule(glm::vec2 a, glm::vec2 b, float radius, glm::vec4 color)
{
    Fill(glm::min(a, b) - radius, glm::max(a, b) + radius, color,
         [=](glm::vec2 p) { return CapsuleDistance(p, a, b, radius); });
}

void Painter::Polygon(const std::vector<glm::vec2>& points, glm::vec4 color)
{
    if (points.size() < 3) {
        return;
    }
    glm::vec2 lo = points.front(), hi = points.front();
    for (const glm::vec2& q : points) {
        lo = glm::min(lo, q);
        hi = glm::max(hi, q);
    }
    Fill(lo, hi, color, [&points](glm::vec2 p) { return PolygonDistance(p, points); });
}

void Painter::Arc(glm::vec2 centre, float radius, float width, float from, float to, glm::vec4 color)
{
    // With y pointing down, angle 0 gives (0, -1), the top, and PI / 2 gives (1, 0), the right.
    auto at = [&](float angle) { return centre + radius * glm::vec2(std::sin(angle), -std::cos(angle)); };
    const glm::vec2 a = at(from), b = at(to);
    const float half = width * 0.5f;
    const float span = to - from;
    const float outer = radius + half;
    Fill(centre - outer, centre + outer, color, [=](glm::vec2 p) {
        const glm::vec2 d = p - centre;
        float angle = std::atan2(d.x, -d.y) - from;
        // Wraps the angle into one turn from the start, so an arc may pass the top: from 5.5 to
        // 7.0, a point at 0.5 becomes -5.0, then about 1.28, within the span of 1.5. If to is less
        // than from, only the round ends are drawn.
        angle -= 2 * PI * std::floor(angle / (2 * PI));
        if (angle <= span) {
            return std::abs(glm::length(d) - radius) - half;
        }
        return std::min(glm::distance(p, a), glm::distance(p, b)) - half; // round ends
    });
}

void Painter::VerticalGradient(glm::vec4 top, glm::vec4 bottom)
{
    for (int y = 0; y < height; ++y) {
        // A one-row picture takes the top colour instead of dividing zero by zero.
        const float t = height > 1 ? float(y) / float(height - 1) : 0.0f;
        const glm::vec4 color = glm::mix(top, bottom, t);
        for (int x = 0; x < width; ++x) {
            At(x, y) = color;
        }
    }
}

std::vector<glm::vec4> Painter::Bled() const
{
    std::vector<glm::vec4> bled = pixels;
    std::vector<char> isColoured(bled.size());
    for (std::size_t i = 0; i < bled.size(); ++i) {
        isColoured[i] = bled[i].a > 0.0f;
    }
    for (int pass = 0; pass < BLEED_PASSES; ++pass) {
        // Reading from snapshots keeps a pass to one pixel of spread; reading the live arrays
        // would smear colour along the scan direction.
        const std::vector<char> wasColoured = isColoured;
        const std::vector<glm::vec4> source = bled;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * width + x;
                if (wasColoured[i]) {
                    continue;
                }
                glm::vec3 sum(0.0f);
                int count = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int sx = x + dx, sy = y + dy;
                        const std::size_t j = static_cast<std::size_t>(sy) * width + sx;
                        // The bounds tests must come before wasColoured[j], because j is
                        // meaningless for neighbours off the picture.
                        if (sx >= 0 && sy >= 0 && sx < width && sy < height && wasColoured[j]) {
                            sum += glm::vec3(source[j]);
                            ++count;
                        }
                    }
                }
                if (count > 0) {
                    // Alpha stays 0, so the pixel remains invisible and only filtering picks up
                    // its colour.
                    bled[i] = glm::vec4(sum / float(count), 0.0f);
                    isColoured[i] = 1;
                }
            }
        }
    }
    return bled;
}

std::shared_ptr<engine::Picture> Painter::ToPicture(const std::string& name) const
{
    const bool hasClear =
        std::any_of(pixels.begin(), pixels.end(), [](const glm::vec4& c) { return c.a <= 0.0f; });
    // A picture with no clear pixels skips the bleed, and the reference below reads the buffer
    // without copying it.
    const std::vector<glm::vec4> bledPixels = hasClear ? Bled() : std::vector<glm::vec4>();
    const std::vector<glm::vec4>& bled = hasClear ? bledPixels : pixels;
    auto picture = std::make_shared<engine::Picture>();
    picture->name = name;
    picture->Resize(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The clamp must precede the conversion, since a float outside a byte's range has no
            // defined result. Adding 0.5 rounds to nearest: 0.5 becomes 128.
            const glm::vec4 c = glm::clamp(bled[static_cast<std::size_t>(y) * width + x], 0.0f, 1.0f);
            picture->Set(x, y, std::uint8_t(c.r * 255 + 0.5f), std::uint8_t(c.g * 255 + 0.5f),
                         std::uint8_t(c.b * 255 + 0.5f), std::uint8_t(c.a * 255 + 0.5f));
        }
    }
    return picture;
}

} // namespace content
