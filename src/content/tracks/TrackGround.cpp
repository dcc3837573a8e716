/*
 * Builds the far surroundings of a track from its bounds, look and seed: a flat field in square
 * patches, a sea along one side, and a ring of hills, peaks, mesas or city blocks. Field and sea
 * are cut from the same square frame of cells, and one test on a cell's centre gives it to the one
 * or the other, so in plan they neither overlap nor leave a hole. The ring puts its own spots to
 * that test to leave the sea side open. The builders share no state and may run in any order.
 */
#include "content/mesh/MeshBuilder.h"
#include "content/mesh/Scatter.h"
#include "content/tracks/TrackDressing.h"
#include "content/tracks/TrackShape.h"

#include <algorithm>
#include <cmath>

namespace content {

namespace {

constexpr float CELL = 40.0f;         // m, side of the field's cells
constexpr int PATCH = 8;              // cells a side in one drawn patch
constexpr float FIELD_REACH = 500.0f; // m the field reaches beyond the track; the sky's ground beyond
constexpr float SHORE_GAP = 70.0f;    // m from the track to the sea

// The square that field and sea have in common. Its 2D points hold world x and z, so .y of such a
// point is z here and in the functions below.
struct FieldFrame
{
    glm::vec2 origin{0.0f};
    int cells = 0;
};

// The longer side of the track sets the size, and the result is rounded up to whole patches so
// that the patch loops end exactly on the edge. For bounds of 600 by 400 m, half is 300 + 500 =
// 800, 1600 / 40 / 8 gives 5 patches or 40 cells, and the origin lies 800 m from the centre on
// both axes.
FieldFrame FrameOf(const TrackShape& shape)
{
    const glm::vec2 centre = (shape.low + shape.high) * 0.5f;
    const float half = std::max(shape.high.x - shape.low.x, shape.high.y - shape.low.y) * 0.5f + FIELD_REACH;
    FieldFrame f;
    f.cells = static_cast<int>(std::ceil(half * 2.0f / CELL / PATCH)) * PATCH;
    f.origin = centre - glm::vec2(static_cast<float>(f.cells) * CELL * 0.5f);
    return f;
}

// Smooth value noise: one fixed value per lattice corner, blended across the unit square.
// Neighbouring squares read the same values on their common edge, so no seam shows.
float Noise(const glm::vec2& p, std::uint32_t seed)
{
    // Floor, not a plain cast: a cast rounds toward zero and would fold the squares on both sides
    // of zero into one.
    const glm::ivec2 c(static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)));
    const glm::vec2 f = glm::smoothstep(glm::vec2(0.0f), glm::vec2(1.0f), p - glm::vec2(c));
    const float a = Scatter::CellValue(c.x, c.y, seed), b = Scatter::CellValue(c.x + 1, c.y, seed);
    const float d = Scatter::CellValue(c.x, c.y + 1, seed), e = Scatter::CellValue(c.x + 1, c.y + 1, seed);
    return glm::mix(glm::mix(a, b, f.x), glm::mix(d, e, f.x), f.y);
}

// Whether a spot of the field lies under the sea, and the sea's edge along its side.
bool IsSea(const TrackShape& shape, const glm::vec2& p, float margin = 0.0f)
{
    const std::string& water = shape.data.look.water;
    if (water == "north") {
        return p.y > shape.high.y + SHORE_GAP + margin;
    }
    if (water == "south") {
        return p.y < shape.low.y - SHORE_GAP - margin;
    }
    if (water == "east") {
        return p.x > shape.high.x + SHORE_GAP + margin;
    }
    if (water == "west") {
        return p.x < shape.low.x - SHORE_GAP - margin;
    }
    return false;
}

glm::vec4 FieldColour(const TrackShape& shape, const glm::vec2& p, std::uint32_t seed)
{
    const TrackLook& look = shape.data.look;
    // Broad patches of the two field colours, a finer mottle over them.
    const float broad = Noise(p / 260.0f, seed);
    // The next seed gives the mottle a lattice of its own, so it doesn't repeat the broad pattern
    // at a smaller scale.
    const float fine = Noise(p / 55.0f, seed + 1u);
    // Below 0.3 the first colour stands pure and above 0.7 the second; only the values between
    // them blend.
    glm::vec3 c = glm::mix(look.groundColour, look.groundAltColour, glm::smoothstep(0.3f, 0.7f, broad));
    c *= 0.92f + 0.16f * fine;
    // 60 m inland of the shore, so sand starts 10 m outside the track's bounds. The colour is
    // taken at cell corners and blends into the grass across a cell.
    if (IsSea(shape, p, -CELL * 1.5f)) {
        c = glm::mix(c, glm::vec3(0.82f, 0.75f, 0.58f), 0.75f); // a beach along the sea
    }
    return glm::vec4(glm::clamp(c, 0.0f, 1.0f), 1.0f);
}

} // namespace

std::vector<std::shared_ptr<engine::MeshData>> MakeGround(const TrackShape& shape, int trackSeed)
{
    const FieldFrame frame = FrameOf(shape);
    // Unsigned arithmetic, so a large or negative track seed wraps around in a defined way.
    const std::uint32_t seed = static_cast<std::uint32_t>(trackSeed) * 31u + 7u;
    const float y = shape.groundY;
    std::vector<std::shared_ptr<engine::MeshData>> patches;
    for (int pz = 0; pz < frame.cells; pz += PATCH) {
        for (int px = 0; px < frame.cells; px += PATCH) {
            auto mesh = std::make_shared<engine::MeshData>();
            MeshBuilder builder(*mesh);
            for (int cz = pz; cz < pz + PATCH; ++cz) {
                for (int cx = px; cx < px + PATCH; ++cx) {
                    const glm::vec2 a = frame.origin + glm::vec2(cx, cz) * CELL;
                    // Corner order a, +z, +x+z, +x is counter-clockwise seen from above, so the
                    // field faces up.
                    const glm::vec2 corners[4] = {a, a + glm::vec2(0, CELL), a + glm::vec2(CELL, CELL),
                                                  a + glm::vec2(CELL, 0)};
                    // MakeWater makes the opposite choice with the same centre; change both
                    // together, or cells will be doubled or missing. The coast therefore runs in
                    // 40 m steps.
                    if (IsSea(shape, a + glm::vec2(CELL * 0.5f))) {
                        continue;
                    }
                    glm::vec4 colours[4];
                    glm::vec3 points[4];
                    for (int k = 0; k < 4; ++k) {
                        colours[k] = FieldColour(shape, corners[k], seed);
                        points[k] = {corners[k].x, y, corners[k].y};
                    }
                    builder.Quad(points[0], points[1], points[2], points[3], colours);
                }
            }
            // A patch wholly under the sea has no triangles and is left out, so the list may be
            // shorter than the frame's patch count.
            if (!mesh->indices.empty()) {
                patches.push_back(mesh);
            }
        }
    }
    return patches;
}

std::shared_ptr<engine::MeshData> MakeWater(const TrackShape& shape)
{
    if (shape.data.look.water == "none") {
        return nullptr;
    }
    const FieldFrame frame = FrameOf(shape);
    auto mesh = std::make_shared<engine::MeshData>();
    MeshBuilder builder(*mesh);
    // A little below the field, so the land's edge stands above the water.
    const float y = shape.groundY - 0.25f;
    const glm::vec3 deep = glm::mix(shape.data.look.accentAltColour, glm::vec3(0.05f, 0.2f, 0.35f), 0.6f);
    const float size = static_cast<float>(frame.cells) * CELL;
    // Bands getting deeper away from the shore.
    for (int cz = 0; cz < frame.cells; ++cz) {
        for (int cx = 0; cx < frame.cells; ++cx) {
            const glm::vec2 a = frame.origin + glm::vec2(cx, cz) * CELL;
            if (!IsSea(shape, a + glm::vec2(CELL * 0.5f))) {
                continue;
            }
            const float shade = 0.9f + 0.2f * Scatter::CellValue(cx, cz, 99u);
            builder.Quad({a.x, y, a.y}, {a.x, y, a.y + CELL}, {a.x + CELL, y, a.y + CELL},
                         {a.x + CELL, y, a.y}, glm::vec4(deep * shade, 1.0f));
        }
    }
    (void)size;
    // A water name that IsSea doesn't know leaves the mesh empty, and the caller gets null as it
    // does for "none".
    return mesh->indices.empty() ? nullptr : mesh;
}

std::shared_ptr<engine::MeshData> MakeHorizon(const TrackShape& shape, int trackSeed)
{
    const TrackLook& look = shape.data.look;
    auto mesh = std::make_shared<engine::MeshData>();
    MeshBuilder builder(*mesh);
    Scatter scatter(static_cast<std::uint32_t>(trackSeed) * 104729u + 3u);
    const glm::vec2 centre = (shape.low + shape.high) * 0.5f;
    const float reach = glm::length(shape.high - shape.low) * 0.5f;
    constexpr int COUNT = 44;
    for (int k = 0; k < COUNT; ++k) {
        // Each thing may stray 0.3 of its slot of about 8.2 degrees either way, so neighbours stay
        // at least 0.4 of a slot apart and keep their order. Angle zero points along +z.
        const float angle = 6.2831853f * (static_cast<float>(k) + scatter.Range(-0.3f, 0.3f)) / COUNT;
        // The reach is half the diagonal of the bounds, so even the corners of the track lie at
        // least 280 m inside the ring.
        const float distance = reach + scatter.Range(280.0f, 560.0f);
        const glm::vec2 at = centre + glm::vec2(std::sin(angle), std::cos(angle)) * distance;
        if (IsSea(shape, at)) {
            continue; // the sea stays open to the horizon
        }
        const glm::vec3 base(at.x, shape.groundY, at.y);
        const float height = look.horizonHeight * scatter.Range(0.5f, 1.3f);
        const float width = scatter.Range(90.0f, 200.0f);
        switch (look.horizon) {
        case HorizonKind::MOUNTAINS: {
            const glm::vec4 rock(look.rockColour * scatter.Range(0.7f, 0.95f), 1.0f);
            const glm::vec3 peak = base + glm::vec3(scatter.Range(-20.0f, 20.0f), height, 0.0f);
            builder.Frustum(base, peak, width, 0.0f, 6, rock, true);
            // The snow cap must lie just outside the rock. At 62% of the height a cone of width
            // 100 has narrowed to 38, while the cap starts at 40 and ends 1.5 m above the peak.
            builder.Frustum(base + (peak - base) * 0.62f, peak + glm::vec3(0, 1.5f, 0), width * 0.4f, 0.0f, 6,
                            {0.94f, 0.95f, 0.98f, 1.0f}, true);
            break;
        }
        case HorizonKind::MESAS: {
            const glm::vec4 rock(look.rockColour * scatter.Range(0.8f, 1.05f), 1.0f);
            builder.Frustum(base, base + glm::vec3(0, height * 0.6f, 0), width * 0.8f, width * 0.62f, 7,
                            rock);
            break;
        }
        case HorizonKind::SKYLINE: {
            for (int b = 0; b < 4; ++b) {
                const glm::vec3 at3 =
                    base + glm::vec3(scatter.Range(-60.0f, 60.0f), 0.0f, scatter.Range(-60.0f, 60.0f));
                const float h = height * scatter.Range(0.4f, 1.4f);
                const glm::vec3 size(scatter.Range(20.0f, 45.0f), h, scatter.Range(20.0f, 45.0f));
                builder.SetGlow(look.areLampsLit ? 0.25f : 0.0f);
                // The box is placed by its centre, so half its height lifts its foot to the
                // ground.
                builder.Box(
                    at3 + glm::vec3(0, h * 0.5f, 0), size,
                    glm::vec4(glm::mix(look.rockColour, look.horizonColour, 0.3f) * scatter.Range(0.5f, 0.8f),
                              1.0f));
            }
            // Glow stays set on the builder, so it is put back before the next thing is added.
            builder.SetGlow(0.0f);
            break;
        }
        case HorizonKind::HILLS:
            builder.Lump(
                base, glm::vec3(width * 1.4f, height, width), 0.15f, scatter,
                glm::vec4(glm::mix(look.foliageColour, look.groundAltColour, scatter.Unit()) * 0.85f, 1.0f));
            break;
        }
    }
    return mesh;
}

} // namespace content
