/*
 * Draws the interface icons in code and offers them by name. A drawing function paints and erases
 * simple shapes given on a unit square, which Icon scales to pixels. Order matters inside a
 * drawing: an erase cuts what was painted before it, and later paint can fill the gap again. The
 * table near the end ties names to functions, and building, listing and registering icons all read
 * it, so a new icon needs a function and a row there.
 */
#include "content/ui/Painter.h"
#include "content/ui/UiPictures.h"

#include "engine/Engine.h"

#include <cmath>

namespace content {

namespace {

constexpr float PI = 3.14159265f;
const glm::vec4 INK{1.0f};

// Icons are drawn on a unit square: u(0.5, 0.5) is the middle of the picture.
struct Icon
{
    Painter& p;
    // The picture's side in pixels, by which unit positions and lengths are multiplied.
    float s;

    // y grows downwards: Home has its roof peak at 0.14 and its walls end at 0.86. In a 128 pixel
    // picture u(0.5, 0.25) is (64, 32).
    glm::vec2 u(float x, float y) const { return glm::vec2(x, y) * s; }
    float r(float v) const { return v * s; }
    std::vector<glm::vec2> Points(std::initializer_list<glm::vec2> unit) const
    {
        std::vector<glm::vec2> out;
        for (const glm::vec2& q : unit) {
            out.push_back(q * s);
        }
        return out;
    }
    // A polygon with its corners rounded by radius (unit), drawn as the shape grown by it.
    void RoundPolygon(std::initializer_list<glm::vec2> unit, float radius) const
    {
        // The shape comes out larger than its points by the radius: the tip of Left, given at 0.24
        // with a radius of 0.05, ends at 0.19. The box passed to Fill is grown by the same amount,
        // or the rounded rim would be cut off. At least one point is needed.
        const std::vector<glm::vec2> points = Points(unit);
        const float grow = r(radius);
        glm::vec2 lo = points.front(), hi = points.front();
        for (const glm::vec2& q : points) {
            lo = glm::min(lo, q);
            hi = glm::max(hi, q);
        }
        p.Fill(lo - grow, hi + grow, INK,
               [&](glm::vec2 q) { return Painter::PolygonDistance(q, points) - grow; });
    }
    void Line(float x0, float y0, float x1, float y1, float halfWidth) const
    {
        // The round ends reach past the two points by the half width: Pause's bars, given from
        // 0.26 to 0.74 with 0.08, run from 0.18 to 0.82.
        p.Capsule(u(x0, y0), u(x1, y1), r(halfWidth), INK);
    }
};

void Pause(const Icon& i)
{
    i.Line(0.36f, 0.26f, 0.36f, 0.74f, 0.08f);
    i.Line(0.64f, 0.26f, 0.64f, 0.74f, 0.08f);
}

void Camera(const Icon& i)
{
    i.p.RoundRect(i.u(0.36f, 0.2f), i.u(0.62f, 0.4f), i.r(0.05f), INK);
    i.p.RoundRect(i.u(0.12f, 0.3f), i.u(0.88f, 0.8f), i.r(0.12f), INK);
    const glm::vec2 lens = i.u(0.5f, 0.55f);
    // Cuts a hole of radius 0.19; the disc of 0.11 painted afterwards leaves a clear ring 0.08
    // wide. Painted before the cut, the disc would vanish.
    i.p.Erase(lens - i.r(0.19f), lens + i.r(0.19f),
              [&](glm::vec2 q) { return glm::distance(q, lens) - i.r(0.19f); });
    i.p.Disc(lens, i.r(0.11f), INK);
}

// A circle drawn clockwise from the top with an arrow head at its end.
void CircleArrow(const Icon& i)
{
    const glm::vec2 c = i.u(0.5f, 0.53f);
    // Angles start at the top and grow clockwise. The arc leaves 0.55 + 0.35 = 0.9 rad open around
    // the top, where the arrow head goes.
    const float radius = i.r(0.28f), from = 0.55f, to = 2 * PI - 0.35f;
    i.p.Arc(c, radius, i.r(0.11f), from, to, INK);
    // n points from the centre to the arc's end, and t is the direction of travel there. The
    // head's tip lies 0.2 ahead along t, and its base is 0.32 wide, set 0.04 back so that it
    // overlaps the arc.
    const glm::vec2 n(std::sin(to), -std::cos(to)), t(std::cos(to), std::sin(to));
    const glm::vec2 at = c + n * radius;
    const std::vector<glm::vec2> head = {at + t * i.r(0.2f), at + n * i.r(0.16f) - t * i.r(0.04f),
                                         at - n * i.r(0.16f) - t * i.r(0.04f)};
    i.p.Polygon(head, INK);
}

void Left(const Icon& i)
{
    i.RoundPolygon({{0.68f, 0.2f}, {0.68f, 0.8f}, {0.24f, 0.5f}}, 0.05f);
}

void Right(const Icon& i)
{
    i.RoundPolygon({{0.32f, 0.2f}, {0.32f, 0.8f}, {0.76f, 0.5f}}, 0.05f);
}

// A pedal seen from the seat: a plate a little wider at the top, grooves across it, the hinge below.
void Pedal(const Icon& i, float top, float bottom, float halfTop, float halfBottom, int grooves)
{
    i.RoundPolygon({{0.5f - halfTop, top},
                    {0.5f + halfTop, top},
                    {0.5f + halfBottom, bottom},
                    {0.5f - halfBottom, bottom}},
                   0.06f);
    for (int g = 0; g < grooves; ++g) {
        // Spaces the grooves evenly and leaves both edges of the plate whole. Throttle's four fall
        // at 0.2, 0.4, 0.6 and 0.8 of the height, the first at y = 0.08 + 0.68 * 0.2 = 0.216.
        const float t = (g + 1.0f) / (grooves + 1.0f);
        const float y = top + (bottom - top) * t;
        // Follows the taper of the plate and stops 0.07 short of its side. For Throttle's first
        // groove that is 0.19 - 0.07 = 0.12.
        const float half = halfTop + (halfBottom - halfTop) * t - 0.07f;
        const glm::vec2 a = i.u(0.5f - half, y), b = i.u(0.5f + half, y);
        // The box is a little larger than the groove, 0.03 against 0.028, so the round ends are
        // not clipped.
        i.p.Erase(a - i.r(0.03f), b + i.r(0.03f),
                  [&](glm::vec2 q) { return Painter::CapsuleDistance(q, a, b, i.r(0.028f)); });
    }
    i.Line(0.5f - halfBottom * 0.5f, bottom + 0.1f, 0.5f + halfBottom * 0.5f, bottom + 0.1f, 0.035f);
}

void Throttle(const Icon& i)
{
    Pedal(i, 0.08f, 0.76f, 0.2f, 0.15f, 4);
}

void Brake(const Icon& i)
{
    Pedal(i, 0.24f, 0.7f, 0.34f, 0.28f, 2);
}

void Nitro(const Icon& i)
{
    i.RoundPolygon({{0.54f, 0.06f},
                    {0.22f, 0.56f},
                    {0.46f, 0.56f},
                    {0.36f, 0.94f},
                    {0.8f, 0.4f},
                    {0.56f, 0.4f},
                    {0.72f, 0.06f}},
                   0.015f);
}

void Home(const Icon& i)
{
    i.RoundPolygon({{0.5f, 0.14f}, {0.9f, 0.5f}, {0.1f, 0.5f}}, 0.03f);
    i.p.RoundRect(i.u(0.22f, 0.42f), i.u(0.78f, 0.86f), i.r(0.05f), INK);
    // The door runs to 0.95, below the walls' end at 0.86, so its lower rounded corners fall
    // outside the house and the opening is square at the ground.
    const glm::vec2 a = i.u(0.41f, 0.6f), b = i.u(0.59f, 0.95f);
    i.p.Erase(a, b, [&](glm::vec2 q) { return Painter::RoundRectDistance(q, a, b, i.r(0.04f)); });
}

void Next(const Icon& i)
{
    i.RoundPolygon({{0.2f, 0.22f}, {0.2f, 0.78f}, {0.62f, 0.5f}}, 0.04f);
    i.Line(0.76f, 0.24f, 0.76f, 0.76f, 0.075f);
}

void Share(const Icon& i)
{
    i.Line(0.72f, 0.24f, 0.28f, 0.5f, 0.045f);
    i.Line(0.72f, 0.76f, 0.28f, 0.5f, 0.045f);
    for (const glm::vec2 c : {glm::vec2(0.72f, 0.24f), glm::vec2(0.28f, 0.5f), glm::vec2(0.72f, 0.76f)}) {
        i.p.Disc(i.u(c.x, c.y), i.r(0.13f), INK);
    }
}

void Leaderboard(const Icon& i)
{
    i.p.RoundRect(i.u(0.1f, 0.5f), i.u(0.35f, 0.86f), i.r(0.03f), INK);
    i.p.RoundRect(i.u(0.375f, 0.3f), i.u(0.625f, 0.86f), i.r(0.03f), INK);
    i.p.RoundRect(i.u(0.65f, 0.6f), i.u(0.9f, 0.86f), i.r(0.03f), INK);
}

void Video(const Icon& i)
{
    i.p.RoundRect(i.u(0.08f, 0.2f), i.u(0.92f, 0.8f), i.r(0.14f), INK);
    const std::vector<glm::vec2> play = i.Points({{0.42f, 0.34f}, {0.42f, 0.66f}, {0.66f, 0.5f}});
    // The box is put together from the triangle's own points: top left from the first, right edge
    // from the tip, bottom from the second. The cut is not grown, so these bounds are enough.
    i.p.Erase(play[0], glm::vec2(play[2].x, play[1].y),
              [&](glm::vec2 q) { return Painter::PolygonDistance(q, play); });
}

void Play(const Icon& i)
{
    i.RoundPolygon({{0.3f, 0.18f}, {0.3f, 0.82f}, {0.8f, 0.5f}}, 0.05f);
}

void More(const Icon& i)
{
    for (float x : {0.22f, 0.5f, 0.78f}) {
        i.p.Disc(i.u(x, 0.5f), i.r(0.1f), INK);
    }
}

void Privacy(const Icon& i)
{
    i.RoundPolygon({{0.5f, 0.08f}, {0.84f, 0.2f}, {0.8f, 0.56f}, {0.5f, 0.92f}, {0.2f, 0.56f}, {0.16f, 0.2f}},
                   0.02f);
    const glm::vec2 a = i.u(0.34f, 0.5f), b = i.u(0.46f, 0.62f), c = i.u(0.67f, 0.37f);
    // Taking the smaller of two distances joins the strokes a to b and b to c into one tick. The
    // box has to hold the strokes with their 0.045 half width: to the right that is 0.67 + 0.045 =
    // 0.715, just inside 0.72. Moving a point means checking the box again.
    i.p.Erase(i.u(0.28f, 0.3f), i.u(0.72f, 0.68f), [&](glm::vec2 q) {
        return std::min(Painter::CapsuleDistance(q, a, b, i.r(0.045f)),
                        Painter::CapsuleDistance(q, b, c, i.r(0.045f)));
    });
}

void Back(const Icon& i)
{
    // The three strokes start at the same point, so their round ends merge into one smooth tip.
    i.Line(0.26f, 0.5f, 0.8f, 0.5f, 0.075f);
    i.Line(0.26f, 0.5f, 0.5f, 0.26f, 0.075f);
    i.Line(0.26f, 0.5f, 0.5f, 0.74f, 0.075f);
}

void Flag(const Icon& i)
{
    i.Line(0.18f, 0.12f, 0.18f, 0.9f, 0.045f);
    const glm::vec2 min = i.u(0.24f, 0.14f), max = i.u(0.88f, 0.58f);
    i.p.RoundRect(min, max, i.r(0.02f), INK);
    const glm::vec2 cell = (max - min) / glm::vec2(4.0f, 3.0f);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            // Cuts every other square of the 4 by 3 board, 6 of 12. The top left square has the
            // sum 0 and stays painted.
            if ((x + y) % 2 == 1) {
                const glm::vec2 a = min + cell * glm::vec2(x, y), b = a + cell;
                i.p.Erase(a, b, [&](glm::vec2 q) { return Painter::RoundRectDistance(q, a, b, 0.0f); });
            }
        }
    }
}

void Close(const Icon& i)
{
    i.Line(0.26f, 0.26f, 0.74f, 0.74f, 0.08f);
    i.Line(0.74f, 0.26f, 0.26f, 0.74f, 0.08f);
}

void Star(const Icon& i)
{
    std::vector<glm::vec2> points;
    for (int k = 0; k < 10; ++k) {
        // Ten points 36 degrees apart, from the top, alternate between the outer radius 0.44 and
        // the inner 0.19.
        const float angle = k * PI / 5.0f;
        const float radius = k % 2 == 0 ? 0.44f : 0.19f;
        // The centre sits at 0.54 because a star reaches further up than down: its points span
        // 0.10 to about 0.90, which looks centred in the square.
        points.push_back(i.u(0.5f + radius * std::sin(angle), 0.54f - radius * std::cos(angle)));
    }
    i.p.Fill(i.u(0.04f, 0.08f), i.u(0.96f, 1.0f), INK,
             [&](glm::vec2 q) { return Painter::PolygonDistance(q, points) - i.r(0.02f); });
}

void Padlock(const Icon& i)
{
    // From -90 to 90 degrees, measured from the top, this is the upper half of the circle. It ends
    // at x = 0.5 - 0.19 = 0.31 and at 0.69, where the two legs carry on; their half width of 0.05
    // matches the arc's 0.1. The legs end at 0.5, inside the body that starts at 0.46, so no gap
    // shows.
    i.p.Arc(i.u(0.5f, 0.42f), i.r(0.19f), i.r(0.1f), -PI / 2, PI / 2, INK);
    i.Line(0.31f, 0.42f, 0.31f, 0.5f, 0.05f);
    i.Line(0.69f, 0.42f, 0.69f, 0.5f, 0.05f);
    i.p.RoundRect(i.u(0.18f, 0.46f), i.u(0.82f, 0.9f), i.r(0.09f), INK);
    const glm::vec2 hole = i.u(0.5f, 0.63f), slot = i.u(0.5f, 0.76f);
    // The round hole and the narrower slot below it are joined by the smaller distance and cut in
    // one go.
    i.p.Erase(i.u(0.4f, 0.52f), i.u(0.6f, 0.82f), [&](glm::vec2 q) {
        return std::min(glm::distance(q, hole) - i.r(0.07f),
                        Painter::CapsuleDistance(q, hole, slot, i.r(0.03f)));
    });
}

void Apps(const Icon& i)
{
    for (const glm::vec2 c : {glm::vec2(0.3f, 0.3f), glm::vec2(0.7f, 0.3f), glm::vec2(0.3f, 0.7f)}) {
        i.p.RoundRect(i.u(c.x - 0.16f, c.y - 0.16f), i.u(c.x + 0.16f, c.y + 0.16f), i.r(0.06f), INK);
    }
    i.p.Disc(i.u(0.7f, 0.7f), i.r(0.16f), INK);
}

void Clock(const Icon& i)
{
    i.p.Ring(i.u(0.5f, 0.5f), i.r(0.36f), i.r(0.1f), INK);
    i.Line(0.5f, 0.5f, 0.5f, 0.28f, 0.045f);
    i.Line(0.5f, 0.5f, 0.66f, 0.58f, 0.045f);
}

void Trophy(const Icon& i)
{
    i.p.Ring(i.u(0.26f, 0.3f), i.r(0.11f), i.r(0.06f), INK);
    i.p.Ring(i.u(0.74f, 0.3f), i.r(0.11f), i.r(0.06f), INK);
    // Painted over the handle rings, so the cup covers their inner halves and only the outer loops
    // show.
    i.RoundPolygon({{0.27f, 0.12f}, {0.73f, 0.12f}, {0.7f, 0.4f}, {0.5f, 0.58f}, {0.3f, 0.4f}}, 0.03f);
    i.Line(0.5f, 0.55f, 0.5f, 0.74f, 0.055f);
    i.p.RoundRect(i.u(0.3f, 0.74f), i.u(0.7f, 0.88f), i.r(0.04f), INK);
}

void Gear(const Icon& i)
{
    for (int k = 0; k < 8; ++k) {
        // Eight teeth, 45 degrees apart. With their round ends they reach 0.38 + 0.075 = 0.455
        // from the middle, which still fits the square.
        const float angle = k * PI / 4.0f;
        const glm::vec2 d(std::sin(angle), -std::cos(angle));
        i.Line(0.5f + 0.2f * d.x, 0.5f + 0.2f * d.y, 0.5f + 0.38f * d.x, 0.5f + 0.38f * d.y, 0.075f);
    }
    i.p.Ring(i.u(0.5f, 0.5f), i.r(0.24f), i.r(0.12f), INK);
}

void Exit(const Icon& i)
{
    i.Line(0.22f, 0.18f, 0.22f, 0.82f, 0.06f);
    i.Line(0.22f, 0.18f, 0.56f, 0.18f, 0.06f);
    i.Line(0.22f, 0.82f, 0.56f, 0.82f, 0.06f);
    i.Line(0.42f, 0.5f, 0.86f, 0.5f, 0.06f);
    i.Line(0.86f, 0.5f, 0.7f, 0.34f, 0.06f);
    i.Line(0.86f, 0.5f, 0.7f, 0.66f, 0.06f);
}

struct IconDrawing
{
    const char* name;
    void (*draw)(const Icon&);
};

// The names are the keys callers ask for and need not match the function: reset is drawn by
// CircleArrow. Keep them unique, as MakeIcon runs every row that matches.
constexpr IconDrawing ICONS[] = {
    {"pause", Pause}, {"camera", Camera},     {"reset", CircleArrow}, {"left", Left},
    {"right", Right}, {"throttle", Throttle}, {"brake", Brake},       {"nitro", Nitro},
    {"home", Home},   {"next", Next},         {"share", Share},       {"leaderboard", Leaderboard},
    {"video", Video}, {"more", More},         {"privacy", Privacy},   {"back", Back},
    {"flag", Flag},   {"close", Close},       {"star", Star},         {"padlock", Padlock},
    {"apps", Apps},   {"clock", Clock},       {"trophy", Trophy},     {"play", Play},
    {"gear", Gear},   {"exit", Exit},
};

} // namespace

std::shared_ptr<engine::Picture> MakeIcon(const std::string& name, int size)
{
    // An unknown name is no error: nothing is drawn, and the picture still comes back labelled
    // with that name.
    Painter painter(size, size);
    for (const IconDrawing& icon : ICONS) {
        if (name == icon.name) {
            icon.draw(Icon{painter, float(size)});
        }
    }
    return painter.ToPicture("Icons/" + name);
}

std::vector<std::string> IconNames()
{
    std::vector<std::string> names;
    for (const IconDrawing& icon : ICONS) {
        names.emplace_back(icon.name);
    }
    return names;
}

void RegisterIcons(engine::Engine& engine)
{
    for (const IconDrawing& icon : ICONS) {
        const std::string name = icon.name;
        // The lambda keeps its own copy of the name, so it stays valid after the loop has ended.
        // No size is passed, so icons made this way get the default size from MakeIcon's
        // declaration.
        engine.resources.RegisterPicture("Icons/" + name, [name] { return MakeIcon(name); });
    }
}

} // namespace content
