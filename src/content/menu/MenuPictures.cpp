#include "content/menu/MenuPictures.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace content {

namespace {

constexpr float PI = 3.14159265f;

struct Rgb
{
    std::uint8_t r, g, b;
};

void Fill(engine::Picture& p, Rgb c)
{
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            p.Set(x, y, c.r, c.g, c.b);
        }
    }
}

void Disc(engine::Picture& p, glm::vec2 centre, float radius, Rgb c)
{
    const int x0 = std::max(0, int(centre.x - radius)), x1 = std::min(p.width - 1, int(centre.x + radius));
    const int y0 = std::max(0, int(centre.y - radius)), y1 = std::min(p.height - 1, int(centre.y + radius));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            if (glm::distance(glm::vec2(x + 0.5f, y + 0.5f), centre) <= radius) {
                p.Set(x, y, c.r, c.g, c.b);
            }
        }
    }
}

void Line(engine::Picture& p, glm::vec2 a, glm::vec2 b, float width, Rgb c)
{
    const int steps = std::max(1, int(glm::distance(a, b)));
    for (int i = 0; i <= steps; ++i) {
        Disc(p, a + (b - a) * (float(i) / steps), width * 0.5f, c);
    }
}

Rgb Hue(float h)
{
    const float r = 0.5f + 0.5f * std::cos(2 * PI * h), g = 0.5f + 0.5f * std::cos(2 * PI * (h - 1.0f / 3));
    const float b = 0.5f + 0.5f * std::cos(2 * PI * (h - 2.0f / 3));
    return {std::uint8_t(60 + 180 * r), std::uint8_t(60 + 180 * g), std::uint8_t(60 + 180 * b)};
}

std::shared_ptr<engine::Picture> Blank(int w, int h, Rgb background)
{
    auto picture = std::make_shared<engine::Picture>();
    picture->Resize(w, h);
    Fill(*picture, background);
    return picture;
}

} // namespace

std::vector<glm::vec2> SketchTrackOutline(int trackNumber)
{
    // A wobbly loop whose lobes differ per track, so every thumbnail tells its track apart.
    std::vector<glm::vec2> points;
    const int lobes = 2 + trackNumber % 4;
    const float wobble = 0.15f + 0.05f * (trackNumber % 3);
    for (int i = 0; i < 96; ++i) {
        const float a = 2 * PI * i / 96;
        const float r = 300.0f * (1.0f + wobble * std::sin(lobes * a + trackNumber));
        points.emplace_back(r * std::cos(a) * (1.3f + 0.1f * (trackNumber % 2)), r * std::sin(a));
    }
    return points;
}

std::shared_ptr<engine::Picture> MakeTrackThumbnail(int trackNumber, const std::vector<glm::vec2>& outline)
{
    constexpr int W = 256, H = 144, MARGIN = 14;
    auto picture = Blank(W, H, {30, 90, 40});
    if (outline.size() < 2) {
        return picture;
    }
    glm::vec2 lo = outline.front(), hi = outline.front();
    for (const glm::vec2& q : outline) {
        lo = glm::min(lo, q);
        hi = glm::max(hi, q);
    }
    const glm::vec2 extent = glm::max(hi - lo, glm::vec2(1.0f));
    const float scale = std::min((W - 2 * MARGIN) / extent.x, (H - 2 * MARGIN) / extent.y);
    const glm::vec2 offset = (glm::vec2(W, H) - extent * scale) * 0.5f;
    auto toPixel = [&](glm::vec2 q) { return offset + glm::vec2(q.x - lo.x, hi.y - q.y) * scale; };
    for (std::size_t i = 0; i < outline.size(); ++i) {
        Line(*picture, toPixel(outline[i]), toPixel(outline[(i + 1) % outline.size()]), 7.0f, {70, 70, 75});
    }
    Disc(*picture, toPixel(outline.front()), 5.0f, {240, 240, 240}); // the start/finish line
    picture->name = "TrackThumbnails/" + std::to_string(trackNumber);
    return picture;
}

std::shared_ptr<engine::Picture> MakeAvatarPicture(int avatarId)
{
    constexpr int S = 96;
    auto picture = Blank(S, S, Hue(avatarId / 20.0f));
    const Rgb helmet = Hue(avatarId / 20.0f + 0.5f);
    Disc(*picture, {S / 2.0f, S * 0.55f}, S * 0.36f, helmet);
    Disc(*picture, {S / 2.0f, S * 0.6f}, S * 0.22f, {235, 200, 170}); // face in the visor
    Line(*picture, {S * 0.2f, S * 0.32f}, {S * 0.8f, S * 0.32f}, 3.0f + avatarId % 4, {250, 250, 250});
    Disc(*picture, {S * 0.42f, S * 0.57f}, 3.0f, {20, 20, 20});
    Disc(*picture, {S * 0.58f, S * 0.57f}, 3.0f, {20, 20, 20});
    for (int dot = 0; dot <= avatarId % 5; ++dot) { // a few stickers, different for each driver
        Disc(*picture, {S * 0.2f + dot * 12.0f, S * 0.9f}, 3.0f, {250, 230, 40});
    }
    picture->name = "Avatars/" + std::to_string(avatarId);
    return picture;
}

} // namespace content
