#include "content/ui/UiPictures.h"
#include "content/Scenes.h"

#include "content/ui/Painter.h"
#include "content/ui/Theme.h"

#include "engine/Engine.h"

#include <cmath>

namespace content {

namespace {

constexpr float PI = 3.14159265f;

glm::vec4 Rgb(float r, float g, float b, float a = 1.0f)
{
    return {r, g, b, a};
}

// A gold coin with a rim and a star stamped in it.
std::shared_ptr<engine::Picture> Coin()
{
    constexpr int S = 64;
    Painter p(S, S, Rgb(1.0f, 0.8f, 0.2f, 0.0f));
    const glm::vec2 c(S * 0.5f);
    p.Disc(c, S * 0.46f, Rgb(0.78f, 0.46f, 0.06f));
    p.Disc(c - glm::vec2(0.0f, 1.5f), S * 0.42f, Rgb(1.0f, 0.8f, 0.22f));
    p.Ring(c, S * 0.32f, S * 0.05f, Rgb(0.88f, 0.58f, 0.1f));
    std::vector<glm::vec2> star;
    for (int k = 0; k < 10; ++k) {
        const float angle = k * PI / 5.0f, radius = (k % 2 == 0 ? 0.2f : 0.09f) * S;
        star.push_back(c + radius * glm::vec2(std::sin(angle), -std::cos(angle)));
    }
    p.Polygon(star, Rgb(0.9f, 0.6f, 0.12f));
    p.Fill(glm::vec2(0.0f), p.Size(), Rgb(1.0f, 1.0f, 0.9f, 0.35f), [&](glm::vec2 q) {
        return std::max(glm::distance(q, c) - S * 0.4f, -(glm::distance(q, c + glm::vec2(4, 6)) - S * 0.42f));
    }); // a glint on the upper left
    return p.ToPicture("UI/coin");
}

// The white padlock of the icons, drawn into another painter at a place and size.
void PadlockAt(Painter& p, glm::vec2 centre, float size, glm::vec4 color)
{
    const auto icon = MakeIcon("padlock", int(size));
    const glm::ivec2 origin = glm::ivec2(centre - size * 0.5f);
    p.Fill(glm::vec2(origin), glm::vec2(origin) + size, color, [&](glm::vec2 q) {
        const glm::ivec2 at = glm::ivec2(q) - origin;
        if (at.x < 0 || at.y < 0 || at.x >= icon->width || at.y >= icon->height) {
            return 1.0f;
        }
        const float alpha = icon->pixels[(std::size_t(at.y) * icon->width + at.x) * 4 + 3] / 255.0f;
        return 0.5f - alpha; // the icon's coverage, given back as a distance
    });
}

// Over a locked item: a dark veil with a padlock in its upper half; the price goes below it.
std::shared_ptr<engine::Picture> LockVeil()
{
    constexpr int S = 96;
    Painter p(S, S, Rgb(0.02f, 0.03f, 0.06f, 0.0f));
    p.RoundRect({0, 0}, {S, S}, 12, Rgb(0.02f, 0.03f, 0.06f, 0.58f));
    PadlockAt(p, {S * 0.5f, S * 0.4f}, S * 0.44f, Rgb(1, 1, 1, 0.95f));
    return p.ToPicture("UI/lock");
}

std::shared_ptr<engine::Picture> LockBadge()
{
    constexpr int S = 96;
    Painter p(S, S, Rgb(0.05f, 0.07f, 0.11f, 0.0f));
    p.Disc({S * 0.5f, S * 0.5f}, S * 0.47f, Rgb(0.05f, 0.07f, 0.11f, 0.85f));
    p.Ring({S * 0.5f, S * 0.5f}, S * 0.44f, 3.0f, Rgb(1, 1, 1, 0.35f));
    PadlockAt(p, {S * 0.5f, S * 0.5f}, S * 0.56f, Rgb(1, 1, 1, 1));
    return p.ToPicture("UI/lockBadge");
}

// The marker over the player's avatar: an accent frame with a soft glow.
std::shared_ptr<engine::Picture> Selected()
{
    constexpr int S = 98;
    const glm::vec4 accent = theme::ACCENT;
    Painter p(S, S, glm::vec4(glm::vec3(accent), 0.0f));
    for (int k = 4; k >= 1; --k) {
        const float w = 3.0f + k * 2.0f;
        p.Fill({0, 0}, {S, S}, glm::vec4(glm::vec3(accent), 0.12f), [&](glm::vec2 q) {
            return std::abs(Painter::RoundRectDistance(q, {4, 4}, {S - 4, S - 4}, 16)) - w * 0.5f;
        });
    }
    p.Fill({0, 0}, {S, S}, accent, [&](glm::vec2 q) {
        return std::abs(Painter::RoundRectDistance(q, {5, 5}, {S - 5, S - 5}, 15)) - 2.5f;
    });
    return p.ToPicture("UI/selected");
}

// The sound button's face: a round lesser button with a speaker, waves on or a cross off.
std::shared_ptr<engine::Picture> SoundFace(bool isOn)
{
    constexpr int S = 96;
    const glm::vec2 c(S * 0.5f);
    Painter p(S, S, glm::vec4(glm::vec3(theme::SECONDARY), 0.0f));
    p.Disc(c, S * 0.48f, Rgb(0.09f, 0.12f, 0.17f));
    p.Disc(c - glm::vec2(0, 1.5f), S * 0.455f, theme::SECONDARY);
    p.Fill({0, 0}, p.Size(), Rgb(1, 1, 1, 0.07f), [&](glm::vec2 q) {
        return std::max(glm::distance(q, c) - S * 0.45f, q.y - S * 0.45f);
    }); // the light upper half of a rounded face
    const glm::vec4 icon = isOn ? theme::ACCENT : theme::TEXT_SOFT;
    const glm::vec2 s(S / 96.0f);
    p.RoundRect(glm::vec2(24, 40) * s, glm::vec2(36, 56) * s, 3, icon);
    p.Polygon({glm::vec2(32, 40) * s, glm::vec2(50, 26) * s, glm::vec2(50, 70) * s, glm::vec2(32, 56) * s},
              icon);
    if (isOn) {
        p.Arc(glm::vec2(52, 48) * s, 10 * s.x, 5 * s.x, 0.6f, PI - 0.6f, icon);
        p.Arc(glm::vec2(52, 48) * s, 20 * s.x, 5 * s.x, 0.7f, PI - 0.7f, icon);
    } else {
        const glm::vec4 cross = Rgb(0.95f, 0.35f, 0.35f);
        p.Capsule(glm::vec2(58, 38) * s, glm::vec2(74, 58) * s, 3.2f, cross);
        p.Capsule(glm::vec2(74, 38) * s, glm::vec2(58, 58) * s, 3.2f, cross);
    }
    return p.ToPicture(isOn ? "UI/soundOn" : "UI/soundOff");
}

// Shading under a button's colour: light at the top, a little darker toward the foot.
std::shared_ptr<engine::Picture> Face()
{
    Painter p(4, 64);
    p.VerticalGradient(Rgb(1, 1, 1), Rgb(0.8f, 0.8f, 0.82f));
    return p.ToPicture("UI/face");
}

// White running from solid to clear, down the picture or up it: the soft edge of a bar.
std::shared_ptr<engine::Picture> Fade(bool isDown)
{
    Painter p(4, 64);
    const glm::vec4 solid(1.0f), clear(1.0f, 1.0f, 1.0f, 0.0f);
    p.VerticalGradient(isDown ? solid : clear, isDown ? clear : solid);
    return p.ToPicture(isDown ? "UI/fadeDown" : "UI/fadeUp");
}

std::shared_ptr<engine::Picture> PanelFace()
{
    Painter p(4, 128);
    p.VerticalGradient(Rgb(0.16f, 0.2f, 0.29f), Rgb(0.075f, 0.095f, 0.14f));
    return p.ToPicture("UI/panelFace");
}

// The world behind an open panel: dimmed, more at the edges.
std::shared_ptr<engine::Picture> Vignette()
{
    constexpr int W = 64, H = 36;
    Painter p(W, H);
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            const glm::vec2 d = (glm::vec2(x + 0.5f, y + 0.5f) / glm::vec2(W, H) - 0.5f) * 2.0f;
            const float edge = glm::clamp(glm::length(d * glm::vec2(0.8f, 1.0f)) - 0.3f, 0.0f, 1.0f);
            const float alpha = 0.5f + 0.35f * edge * edge;
            p.Set(x, y, glm::vec4(glm::vec3(theme::DIM), alpha));
        }
    }
    return p.ToPicture("UI/vignette");
}

// A start light: a red lamp with a bright core, or the dark lamp before it lights.
std::shared_ptr<engine::Picture> Light(bool isOn)
{
    constexpr int S = 96;
    const glm::vec2 c(S * 0.5f);
    Painter p(S, S, isOn ? Rgb(1.0f, 0.2f, 0.1f, 0.0f) : Rgb(0.1f, 0.1f, 0.12f, 0.0f));
    if (!isOn) {
        p.Disc(c, S * 0.42f, Rgb(0.02f, 0.02f, 0.03f));
        p.Disc(c, S * 0.36f, Rgb(0.16f, 0.05f, 0.05f));
        p.Ring(c, S * 0.42f, 2.0f, Rgb(1, 1, 1, 0.18f));
        return p.ToPicture("UI/lightOff");
    }
    for (int k = 6; k >= 1; --k) {
        p.Disc(c, S * (0.36f + 0.018f * k), Rgb(1.0f, 0.2f, 0.1f, 0.1f)); // glow
    }
    p.Disc(c, S * 0.36f, Rgb(0.92f, 0.1f, 0.06f));
    p.Disc(c, S * 0.26f, Rgb(1.0f, 0.2f, 0.12f));
    p.Disc(c - glm::vec2(S * 0.08f), S * 0.1f, Rgb(1.0f, 0.85f, 0.75f, 0.9f));
    return p.ToPicture("UI/light");
}

// A white frame laid over the avatar picture in the top bar.
std::shared_ptr<engine::Picture> AvatarFrame()
{
    constexpr int S = 96;
    Painter p(S, S);
    p.Fill({0, 0}, p.Size(), Rgb(1, 1, 1, 1), [&](glm::vec2 q) {
        return std::abs(Painter::RoundRectDistance(q, {2, 2}, {S - 2, S - 2}, 16)) - 2.0f;
    });
    return p.ToPicture("UI/avatarFrame");
}

// The accent stripe under a heading: solid, then breaking into a chequer at its right end.
std::shared_ptr<engine::Picture> Stripe()
{
    constexpr int W = 256, H = 16;
    Painter p(W, H, glm::vec4(glm::vec3(theme::ACCENT), 0.0f));
    p.RoundRect({0, 0}, {W * 0.62f, H}, 3, theme::ACCENT);
    for (int k = 0; k < 12; ++k) {
        const float x = W * 0.64f + k * 8.0f;
        for (int row = 0; row < 2; ++row) {
            if ((k + row) % 2 == 0) {
                p.RoundRect({x, row * 8.0f}, {x + 8.0f, row * 8.0f + 8.0f}, 0,
                            glm::vec4(glm::vec3(theme::ACCENT), 1.0f - k / 12.0f));
            }
        }
    }
    return p.ToPicture("UI/stripe");
}

// The start-up and loading scenes' ground: a night sky over a floor of light lines running to a
// glowing horizon.
std::shared_ptr<engine::Picture> Backdrop()
{
    constexpr int W = 480, H = 270;
    constexpr float HORIZON = H * 0.6f;
    Painter p(W, H);
    const glm::vec3 skyTop(0.02f, 0.03f, 0.08f), skyLow(0.13f, 0.07f, 0.17f), floor(0.015f, 0.02f, 0.05f);
    const glm::vec3 glow(1.0f, 0.42f, 0.14f), line(0.22f, 0.62f, 1.0f);
    for (int y = 0; y < H; ++y) {
        const float fy = y + 0.5f;
        for (int x = 0; x < W; ++x) {
            const float fx = x + 0.5f;
            glm::vec3 c;
            const float toHorizon = std::abs(fy - HORIZON) / H;
            if (fy < HORIZON) {
                c = glm::mix(skyTop, skyLow, std::pow(fy / HORIZON, 2.2f));
            } else {
                // Floor: lines at whole units across and along, seen in perspective.
                const float depth = 40.0f / (fy - HORIZON + 0.5f);
                const float across = (fx - W * 0.5f) * depth / 60.0f;
                const float dAcross = depth / 60.0f,
                            dDepth = 40.0f / ((fy - HORIZON + 0.5f) * (fy - HORIZON + 1.5f));
                const float u = std::abs(across - std::round(across)) / std::max(dAcross, 1e-4f);
                const float v = std::abs(depth - std::round(depth)) / std::max(dDepth, 1e-4f);
                // Lines closer together than a few pixels fade out rather than break into dots.
                const float acrossFade = glm::clamp(1.0f - (dAcross - 0.08f) / 0.2f, 0.0f, 1.0f);
                const float depthFade = glm::clamp(1.0f - (dDepth - 0.08f) / 0.2f, 0.0f, 1.0f);
                const float lines = std::max(glm::clamp(1.2f - u, 0.0f, 1.0f) * acrossFade,
                                             glm::clamp(1.2f - v, 0.0f, 1.0f) * depthFade);
                const float fade = glm::clamp(1.0f - depth / 14.0f, 0.0f, 1.0f);
                c = floor + line * lines * fade * 0.55f;
            }
            c += glow * 0.55f * std::exp(-toHorizon * 9.0f) *
                 (0.6f + 0.4f * std::exp(-std::pow((fx - W * 0.5f) / (W * 0.35f), 2.0f)));
            p.Set(x, y, glm::vec4(glm::min(c, glm::vec3(1.0f)), 1.0f));
        }
    }
    return p.ToPicture("UI/backdrop");
}

} // namespace

void RegisterUiContent(engine::Engine& engine)
{
    RegisterIcons(engine);
    engine::ResourceStore& store = engine.resources;
    store.RegisterPicture("UI/coin", Coin);
    store.RegisterPicture("UI/lock", LockVeil);
    store.RegisterPicture("UI/lockBadge", LockBadge);
    store.RegisterPicture("UI/selected", Selected);
    store.RegisterPicture("UI/soundOn", [] { return SoundFace(true); });
    store.RegisterPicture("UI/soundOff", [] { return SoundFace(false); });
    store.RegisterPicture("UI/face", Face);
    store.RegisterPicture("UI/panelFace", PanelFace);
    store.RegisterPicture("UI/fadeDown", [] { return Fade(true); });
    store.RegisterPicture("UI/fadeUp", [] { return Fade(false); });
    store.RegisterPicture("UI/vignette", Vignette);
    store.RegisterPicture("UI/light", [] { return Light(true); });
    store.RegisterPicture("UI/lightOff", [] { return Light(false); });
    store.RegisterPicture("UI/avatarFrame", AvatarFrame);
    store.RegisterPicture("UI/stripe", Stripe);
    store.RegisterPicture("UI/backdrop", Backdrop);
}

} // namespace content
