/*
 * Paints the menu's track thumbnails and driver avatars pixel by pixel with a Painter. The look
 * follows from the track or avatar number alone, apart from the outline and ground colour passed
 * in, so the same input gives the same picture. Shapes are laid down from back to front, which
 * makes the order of the drawing calls part of the result. A sketched outline takes the same path
 * through MakeTrackThumbnail as a real one.
 */
#include "content/menu/MenuPictures.h"

#include "content/ui/Painter.h"

#include <algorithm>
#include <cmath>

namespace content {

namespace {

constexpr float PI = 3.14159265f;

// Three cosine waves a third of a turn apart give the channels, kept between 0.24 and 0.94 so that
// no colour is black or fully bright. Hue 0 gives about (0.94, 0.42, 0.42). The waves repeat after
// 1, so callers may pass larger values.
glm::vec3 Hue(float h)
{
    const float r = 0.5f + 0.5f * std::cos(2 * PI * h), g = 0.5f + 0.5f * std::cos(2 * PI * (h - 1.0f / 3));
    const float b = 0.5f + 0.5f * std::cos(2 * PI * (h - 2.0f / 3));
    return glm::vec3(0.24f) + 0.7f * glm::vec3(r, g, b);
}

glm::vec4 Opaque(glm::vec3 c)
{
    return glm::vec4(c, 1.0f);
}

} // namespace

std::vector<glm::vec2> SketchTrackOutline(int trackNumber)
{
    // A wobbly loop whose lobes differ per track, so every thumbnail tells its track apart.
    std::vector<glm::vec2> points;
    // Track 5 gets 3 lobes and a wobble of 0.25, so its radius swings between 225 and 375 metres.
    // The wobble stays below 1, which keeps the radius positive.
    const int lobes = 2 + trackNumber % 4;
    const float wobble = 0.15f + 0.05f * (trackNumber % 3);
    // The last point stops one step short of the full turn; whoever draws the loop joins it back
    // to the first.
    for (int i = 0; i < 96; ++i) {
        const float a = 2 * PI * i / 96;
        const float r = 300.0f * (1.0f + wobble * std::sin(lobes * a + trackNumber));
        points.emplace_back(r * std::cos(a) * (1.3f + 0.1f * (trackNumber % 2)), r * std::sin(a));
    }
    return points;
}

std::shared_ptr<engine::Picture> MakeTrackThumbnail(int trackNumber, const std::vector<glm::vec2>& outline,
                                                    glm::vec3 groundColour)
{
    constexpr int W = 256, H = 144;
    constexpr float MARGIN = 18.0f;
    const std::string name = "TrackThumbnails/" + std::to_string(trackNumber);
    Painter p(W, H);
    // The ground as a map: its colour, lighter toward the top, with a faint grid.
    p.VerticalGradient(Opaque(glm::min(groundColour * 1.25f + 0.04f, glm::vec3(1.0f))),
                       Opaque(groundColour * 0.7f));
    for (float x = 16.0f; x < W; x += 32.0f) {
        p.Capsule({x, 0}, {x, float(H)}, 0.5f, {1, 1, 1, 0.07f});
    }
    for (float y = 16.0f; y < H; y += 32.0f) {
        p.Capsule({0, y}, {float(W), y}, 0.5f, {1, 1, 1, 0.07f});
    }
    // Too few points make no road, so the bare ground is returned. This also guards the front()
    // calls below against an empty outline.
    if (outline.size() < 2) {
        return p.ToPicture(name);
    }
    glm::vec2 lo = outline.front(), hi = outline.front();
    for (const glm::vec2& q : outline) {
        lo = glm::min(lo, q);
        hi = glm::max(hi, q);
    }
    // At least one metre each way, so a flat or single-spot outline does not divide by zero.
    const glm::vec2 extent = glm::max(hi - lo, glm::vec2(1.0f));
    // The smaller ratio fits both directions without distortion. A 600 by 400 metre track gets
    // min(220 / 600, 108 / 400) = 0.27, covers 162 by 108 pixels and is centred by an offset of
    // (47, 18).
    const float scale = std::min((W - 2 * MARGIN) / extent.x, (H - 2 * MARGIN) / extent.y);
    const glm::vec2 offset = (glm::vec2(W, H) - extent * scale) * 0.5f;
    // Flips the second axis, because pixels count downward: the largest z lands at the top.
    auto toPixel = [&](glm::vec2 q) { return offset + glm::vec2(q.x - lo.x, hi.y - q.y) * scale; };
    // Shadow, white edge lines, then the asphalt, each along the whole loop.
    const struct
    {
        float halfWidth;
        glm::vec4 colour;
    } layers[] = {{9.0f, {0, 0, 0, 0.22f}},
                  {6.0f, {0.96f, 0.96f, 0.96f, 1}},
                  {4.5f, {70 / 255.0f, 70 / 255.0f, 75 / 255.0f, 1}}};
    // A layer goes round the whole loop before the next begins; done segment by segment, the white
    // edge of one piece would cut across the asphalt of the piece before.
    for (const auto& layer : layers) {
        for (std::size_t i = 0; i < outline.size(); ++i) {
            p.Capsule(toPixel(outline[i]), toPixel(outline[(i + 1) % outline.size()]), layer.halfWidth,
                      layer.colour);
        }
    }
    // The start/finish line: a chequered marker on the first point.
    const glm::vec2 start = toPixel(outline.front());
    p.Disc(start, 7.5f, {0.05f, 0.05f, 0.06f, 1});
    for (int k = 0; k < 4; ++k) {
        const glm::vec2 corner = start + glm::vec2(k % 2 == 0 ? -4.5f : 0.0f, k < 2 ? -4.5f : 0.0f);
        // Paints the upper left and lower right squares; the other two stay dark as part of the
        // disc.
        if (k == 0 || k == 3) {
            p.RoundRect(corner, corner + 4.5f, 0.5f, {1, 1, 1, 1});
        }
    }
    return p.ToPicture(name);
}

std::shared_ptr<engine::Picture> MakeAvatarPicture(int avatarId)
{
    constexpr int S = 96;
    const float s = S;
    // The shell lies about half a turn from the background, so the helmet stands out. Avatar 5 has
    // hue 0.25 behind and 0.25 + 0.5 + 0.14 = 0.89 on the shell.
    const glm::vec3 back = Hue(avatarId / 20.0f),
                    shell = Hue(avatarId / 20.0f + 0.5f + 0.07f * (avatarId % 3));
    Painter p(S, S);
    p.VerticalGradient(Opaque(glm::min(back * 1.15f, glm::vec3(1.0f))), Opaque(back * 0.7f));
    // A racing helmet seen from the front: shell, a stripe of the driver's own, the visor.
    const glm::vec2 centre(s * 0.5f, s * 0.56f);
    p.Disc(centre + glm::vec2(0, 3), s * 0.37f, {0, 0, 0, 0.25f});
    p.Disc(centre, s * 0.36f, Opaque(shell));
    const glm::vec4 stripe =
        avatarId % 2 == 0 ? glm::vec4(1, 1, 1, 0.95f) : glm::vec4(0.1f, 0.1f, 0.12f, 0.9f);
    const float width = 0.05f + 0.02f * (avatarId % 4);
    // The larger of two distances is negative just where both are, so the stripe is cut off at the
    // helmet's round edge. The width counts to either side of the middle: avatar 3 has 0.11 * 96,
    // about 10.6 pixels.
    p.Fill({0, 0}, p.Size(), stripe, [&](glm::vec2 q) {
        return std::max(std::abs(q.x - s * 0.5f) - s * width, glm::distance(q, centre) - s * 0.36f);
    });
    // Painted after the stripe, so the visor covers it.
    p.RoundRect({s * 0.22f, s * 0.5f}, {s * 0.78f, s * 0.7f}, s * 0.1f, {0.08f, 0.1f, 0.16f, 1});
    p.RoundRect({s * 0.26f, s * 0.53f}, {s * 0.74f, s * 0.6f}, s * 0.04f,
                {0.45f, 0.7f, 0.95f, 0.55f}); // glint
    p.RoundRect({s * 0.3f, s * 0.78f}, {s * 0.7f, s * 0.86f}, s * 0.03f, Opaque(shell * 0.7f));
    // The comparison includes the remainder, so there are one to five stickers.
    for (int dot = 0; dot <= avatarId % 5; ++dot) { // a few stickers, different for each driver
        p.Disc({s * 0.3f + dot * 9.0f, s * 0.38f}, 2.6f, {1.0f, 0.85f, 0.2f, 1});
    }
    return p.ToPicture("Avatars/" + std::to_string(avatarId));
}

} // namespace content
