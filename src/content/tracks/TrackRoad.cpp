/*
 * Turns a track's shape into triangles: asphalt, painted lines, kerbs, walls, slopes and the start
 * markings. AddRoadSegments walks a range of stations and hands each neighbouring pair of
 * cross-sections to the helpers, which stretch quads between them; surface, kerbs and slopes go to
 * the road builder, walls to the props builder. The helpers keep no state and meet only through
 * the shape and the shared constants, so a width changed in one has to be matched in its
 * neighbour. MakeStartMarks works apart from this and returns its own mesh.
 */
#include "content/mesh/MeshBuilder.h"
#include "content/mesh/Scatter.h"
#include "content/tracks/TrackBuilder.h"
#include "content/tracks/TrackDressing.h"
#include "content/tracks/TrackShape.h"

#include <algorithm>
#include <cmath>

namespace content {

namespace {

constexpr float LINE_WIDTH = 0.25f;  // m, the white edge lines
constexpr float DASH_HALF = 0.12f;   // m, half the centre dashes' width
constexpr float MARK_LIFT = 0.015f;  // m the painted marks stand above the asphalt
constexpr float KERB_LIFT = 0.025f;  // m
// Wider than LINE_WIDTH, so a kerb covers the full width of the edge line beside it.
constexpr float KERB_INSIDE = 0.35f; // m of kerb on the road side of its edge
constexpr float KERB_OUTSIDE = 1.0f; // m of kerb on the verge
// AddSlopes starts where AddBarriers puts the wall's back, so both have to use this same value.
constexpr float BARRIER_THICKNESS = 0.8f;
constexpr float FIELD_EDGE = 5.0f; // m of darker field along the foot of the barriers
constexpr glm::vec4 WHITE{0.93f, 0.93f, 0.93f, 1.0f};
constexpr glm::vec4 KERB_RED{0.82f, 0.1f, 0.08f, 1.0f};

glm::vec4 Rgba(const glm::vec3& c)
{
    return glm::vec4(c, 1.0f);
}

// One cross-section of the drawn road.
struct Station
{
    // Index into the shape's per-sample data, not the station's own number.
    int sample = 0;
    glm::vec3 centre{0.0f};
    glm::vec3 right{1.0f, 0.0f, 0.0f};
    glm::vec3 At(float across, float lift = 0.0f) const
    {
        return centre + right * across + glm::vec3(0, lift, 0);
    }
};

// Wraps the index round the closed loop: with 100 stations, 100 gives 0 and -1 gives 99. The added
// count is needed because % keeps a negative sign. There has to be at least one station, since
// count is the divisor.
Station StationAt(const TrackShape& shape, int stationIndex)
{
    const std::vector<int>& stations = shape.Stations();
    const int count = static_cast<int>(stations.size());
    Station s;
    s.sample = stations[static_cast<std::size_t>(((stationIndex % count) + count) % count)];
    s.centre = shape.line.positions[static_cast<std::size_t>(s.sample)];
    s.right = shape.line.rights[static_cast<std::size_t>(s.sample)];
    return s;
}

// The asphalt's colour across the road: lighter along the racing line, a grain of its own.
glm::vec4 Asphalt(const TrackShape& shape, const Station& s, float across)
{
    const float fromLine = std::abs(across - shape.RacingOffset(s.sample));
    const float rubber = 1.0f - glm::smoothstep(1.0f, 3.6f, fromLine);
    // Cells are half a metre wide, so 1.3 m falls in cell 2; floor keeps -0.2 in cell -1, apart
    // from 0.2 in cell 0. Keyed to the station's sample, so two segments meeting at a station
    // agree on its colours.
    const float grain = Scatter::CellValue(s.sample, static_cast<int>(std::floor(across * 2.0f)), 17u);
    const float shade = (1.0f + 0.14f * rubber) * (0.96f + 0.08f * grain);
    return glm::vec4(glm::min(shape.data.roadColour * shade, glm::vec3(1.0f)), 1.0f);
}

void AddSurface(const TrackShape& shape, const Station& a, const Station& b, MeshBuilder& road)
{
    const float k = shape.kerbHalf;
    const glm::vec4 line = Rgba(shape.data.lineColour);
    // Asphalt between the edge lines, split where its colour changes.
    const float xs[5] = {-k + LINE_WIDTH, -k * 0.5f, 0.0f, k * 0.5f, k - LINE_WIDTH};
    // With kerbHalf 4 the strips meet at -3.75, -2, 0, 2 and 3.75, and the edge lines fill the
    // last 0.25 m. Nothing overlaps, so the lines need no lift.
    for (int c = 0; c < 4; ++c) {
        const glm::vec4 colours[4] = {Asphalt(shape, a, xs[c]), Asphalt(shape, b, xs[c]),
                                      Asphalt(shape, b, xs[c + 1]), Asphalt(shape, a, xs[c + 1])};
        road.Quad(a.At(xs[c]), b.At(xs[c]), b.At(xs[c + 1]), a.At(xs[c + 1]), colours);
    }
    road.Quad(a.At(-k), b.At(-k), b.At(-k + LINE_WIDTH), a.At(-k + LINE_WIDTH), line);
    road.Quad(a.At(k - LINE_WIDTH), b.At(k - LINE_WIDTH), b.At(k), a.At(k), line);
    // Dashes of eight metres and gaps as long.
    if ((a.sample / 4) % 2 == 0) {
        // Samples 0 to 3 carry a dash, 4 to 7 none. It lies over the asphalt, and without the lift
        // the two would fight for the same depth.
        road.Quad(a.At(-DASH_HALF, MARK_LIFT), b.At(-DASH_HALF, MARK_LIFT), b.At(DASH_HALF, MARK_LIFT),
                  a.At(DASH_HALF, MARK_LIFT), line);
    }
    const glm::vec3 dusty = glm::mix(shape.data.roadColour, shape.data.look.groundColour, 0.45f);
    for (float side : {-1.0f, 1.0f}) {
        const float in = side * k, out = side * shape.edgeHalf;
        const glm::vec4 verge =
            Rgba(dusty * (0.95f + 0.1f * Scatter::CellValue(a.sample, side > 0 ? 1 : 0, 5u)));
        if (side > 0) {
            road.Quad(a.At(in), b.At(in), b.At(out), a.At(out), verge);
        } else {
            road.Quad(a.At(out), b.At(out), b.At(in), a.At(in), verge);
        }
    }
}

// Red and white blocks on the inside of corners, two metres each.
void AddKerb(const TrackShape& shape, const Station& a, const Station& b, MeshBuilder& road)
{
    // The lesser value is used so that both ends have to be in the corner.
    const float cornering = std::min(shape.Cornering(a.sample), shape.Cornering(b.sample));
    if (cornering < 0.35f) {
        return;
    }
    // A positive turn has its inside on the right; AddBarriers reads the same sign the other way
    // round to find the outside.
    const float side = shape.Turn(a.sample) > 0.0f ? 1.0f : -1.0f;
    const glm::vec4 colour = a.sample % 2 == 0 ? KERB_RED : WHITE;
    const float in = side * (shape.kerbHalf - KERB_INSIDE), out = side * (shape.kerbHalf + KERB_OUTSIDE);
    if (side > 0) {
        road.Quad(a.At(in, KERB_LIFT), b.At(in, KERB_LIFT), b.At(out, KERB_LIFT), a.At(out, KERB_LIFT),
                  colour);
    } else {
        road.Quad(a.At(out, KERB_LIFT), b.At(out, KERB_LIFT), b.At(in, KERB_LIFT), a.At(in, KERB_LIFT),
                  colour);
    }
}

// Walls along both sides: a dark foot, a coloured face (red and white on the outside of corners),
// a top, and the back down to the slope or the field.
void AddBarriers(const TrackShape& shape, const Station& a, const Station& b, MeshBuilder& props)
{
    const float h = shape.data.barrierHeight;
    const glm::vec3 face = shape.data.barrierColour;
    const bool isCorner = std::min(shape.Cornering(a.sample), shape.Cornering(b.sample)) > 0.5f;
    const float outside = shape.Turn(a.sample) > 0.0f ? -1.0f : 1.0f;
    for (float side : {-1.0f, 1.0f}) {
        const float in = side * shape.edgeHalf, out = side * (shape.edgeHalf + BARRIER_THICKNESS);
        glm::vec4 upper = Rgba(face);
        if (isCorner && side == outside) {
            upper = a.sample % 2 == 0 ? KERB_RED : WHITE;
        }
        const glm::vec4 foot = Rgba(face * 0.55f);
        const glm::vec4 top = Rgba(face * 0.85f);
        const float footHeight = h * 0.3f;
        // Where the road stands more than 0.3 m up, the back stops 0.3 m below it and the slope
        // takes over; otherwise it reaches the field. A height of 2 gives -0.3, a height of 0.2
        // gives -0.2. AddSlopes repeats this rule for its upper edge, so change both together.
        const float backA = shape.Height(a.sample) > 0.3f ? -0.3f : -shape.Height(a.sample);
        const float backB = shape.Height(b.sample) > 0.3f ? -0.3f : -shape.Height(b.sample);
        const auto wall = [&](const glm::vec3& a0, const glm::vec3& b0, const glm::vec3& b1,
                              const glm::vec3& a1, const glm::vec4& colour, float facing) {
            // facing 1: toward the road (up, for the top); -1: away from it.
            if (side * facing > 0) {
                // The left wall mirrors the right one, so the corner order has to flip with side
                // as well as with facing.
                props.Quad(a0, b0, b1, a1, colour);
            } else {
                props.Quad(a1, b1, b0, a0, colour);
            }
        };
        wall(a.At(in), b.At(in), b.At(in, footHeight), a.At(in, footHeight), foot, 1.0f);
        wall(a.At(in, footHeight), b.At(in, footHeight), b.At(in, h), a.At(in, h), upper, 1.0f);
        wall(a.At(in, h), b.At(in, h), b.At(out, h), a.At(out, h), top, 1.0f);
        wall(a.At(out, backA), b.At(out, backB), b.At(out, h), a.At(out, h), foot, -1.0f);
    }
}

// Where the road stands above the field, a slope from the barrier's back down to it; then a band of
// darker field along the foot, so wall and field meet.
void AddSlopes(const TrackShape& shape, const Station& a, const Station& b, MeshBuilder& road)
{
    const glm::vec3 field = shape.data.look.groundColour;
    const glm::vec4 slope = Rgba(glm::mix(field, shape.data.look.groundAltColour, 0.5f) * 0.8f);
    for (float side : {-1.0f, 1.0f}) {
        const float back = shape.edgeHalf + BARRIER_THICKNESS;
        // Runs 1.5 m outward for each metre of height beyond the first 0.3: a height of 2.3 puts
        // the foot 3 m past the wall's back, and 0.3 or less puts it directly below. The 0.02
        // keeps the band from lying level with the field.
        const auto foot = [&](const Station& s) {
            const float height = std::max(0.0f, shape.Height(s.sample) - 0.3f);
            return s.At(side * (back + height * 1.5f), -shape.Height(s.sample) + 0.02f);
        };
        const glm::vec3 topA =
            a.At(side * back, shape.Height(a.sample) > 0.3f ? -0.3f : -shape.Height(a.sample));
        const glm::vec3 topB =
            b.At(side * back, shape.Height(b.sample) > 0.3f ? -0.3f : -shape.Height(b.sample));
        const glm::vec3 footA = foot(a), footB = foot(b);
        const glm::vec3 edgeA = footA + a.right * (side * FIELD_EDGE),
                        edgeB = footB + b.right * (side * FIELD_EDGE);
        const glm::vec4 dark = Rgba(field * 0.72f), plain = Rgba(field);
        // Colours follow the quad's corner order, foot first on the right; on the left the outer
        // edge comes first, hence the reversed bandBack.
        const glm::vec4 band[4] = {dark, dark, plain, plain};
        const glm::vec4 bandBack[4] = {plain, plain, dark, dark};
        // One raised end is enough, so the slope tapers out where the road comes down instead of
        // leaving an open side.
        const bool isRaised = shape.Height(a.sample) > 0.3f || shape.Height(b.sample) > 0.3f;
        if (side > 0) {
            if (isRaised) {
                road.Quad(topA, topB, footB, footA, slope);
            }
            road.Quad(footA, footB, edgeB, edgeA, band);
        } else {
            if (isRaised) {
                road.Quad(footA, footB, topB, topA, slope);
            }
            road.Quad(edgeA, edgeB, footB, footA, bandBack);
        }
    }
}

} // namespace

// Builds segments first up to but not including end, segment j spanning stations j and j + 1.
// Ranges that meet at an index share that station and so join without a gap; an end equal to the
// station count closes the loop.
void AddRoadSegments(const TrackShape& shape, int first, int end, MeshBuilder& road, MeshBuilder& props)
{
    for (int j = first; j < end; ++j) {
        const Station a = StationAt(shape, j);
        const Station b = StationAt(shape, j + 1);
        AddSurface(shape, a, b, road);
        AddKerb(shape, a, b, road);
        AddSlopes(shape, a, b, road);
        AddBarriers(shape, a, b, props);
    }
}

std::shared_ptr<engine::MeshData> MakeStartMarks(const TrackShape& shape)
{
    auto mesh = std::make_shared<engine::MeshData>();
    MeshBuilder builder(*mesh);
    const CentreLine& line = shape.line;
    const glm::vec3 p = line.positions[0] + glm::vec3(0.0f, MARK_LIFT, 0.0f);
    const glm::vec3 r = line.rights[0];
    const glm::vec3 d = line.directions[0];
    // Two rows of squares across the road.
    const int count = static_cast<int>(std::round(shape.kerbHalf * 2.0f / 0.9f));
    // Stretches the squares to fit the width exactly: kerbHalf 5 gives 10 / 0.9, rounded to 11, so
    // each is about 0.91 m. The road has to be wide enough for count to reach 1.
    const float size = shape.kerbHalf * 2.0f / static_cast<float>(count);
    for (int row = 0; row < 2; ++row) {
        for (int c = 0; c < count; ++c) {
            const bool isDark = (row + c) % 2 == 0;
            // Row 0 lies behind sample 0 and row 1 ahead of it, so the two rows meet at that
            // sample.
            const glm::vec3 corner = p + r * (-shape.kerbHalf + size * static_cast<float>(c)) +
                                     d * (size * static_cast<float>(row - 1));
            builder.Quad(corner, corner + d * size, corner + d * size + r * size, corner + r * size,
                         isDark ? glm::vec4(0.08f, 0.08f, 0.09f, 1.0f) : WHITE);
        }
    }
    // A painted box ahead of every grid slot.
    for (int slot = 0; slot < GRID_SLOTS; ++slot) {
        glm::vec3 direction;
        // The call also fills direction, which the lines below need. Lowering by 0.5 less the lift
        // gives the painted height for a slot position half a metre above the road.
        const glm::vec3 place =
            GridSlotPosition(shape.data, line, slot, direction) - glm::vec3(0.0f, 0.5f - MARK_LIFT, 0.0f);
        const glm::vec3 side = glm::normalize(glm::cross(glm::vec3(0, 1, 0), direction));
        const glm::vec3 front = place + direction * 3.2f;
        const auto strip = [&](const glm::vec3& from, const glm::vec3& along, const glm::vec3& across) {
            builder.Quad(from, from + along, from + along + across, from + across, WHITE);
        };
        // A bar 2.8 m wide across the front and two legs reaching 1.2 m back, open at the rear.
        // The legs end where the bar begins, so the strips don't overlap.
        strip(front - side * 1.4f, direction * 0.25f, side * 2.8f);
        strip(front - side * 1.4f - direction * 1.2f, direction * 1.2f, side * 0.2f);
        strip(front + side * 1.2f - direction * 1.2f, direction * 1.2f, side * 0.2f);
    }
    return mesh;
}

} // namespace content
