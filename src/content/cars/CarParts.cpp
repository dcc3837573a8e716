/*
 * Builds the parts set on or beside the car's body: glass and roof, lamps, wing, exhausts, wheels
 * and nitro flames. The Add functions append to a builder the caller owns, while the Make
 * functions each fill and return a mesh of their own. Most flat pieces go through
 * AddFacingPolygon, which settles the corner order from an outward direction, so one list of
 * corners can serve both sides of the car. Details laid over a flat surface stand a few
 * millimetres proud of it, because faces in one plane would flicker. Glow is a setting of the
 * builder that holds until it is changed.
 */
#include "content/cars/CarBody.h"

#include "content/mesh/MeshBuilder.h"

#include <cmath>
#include <vector>

namespace content {

namespace {

constexpr float TAU = 6.2831853f;
constexpr glm::vec4 GLASS{0.06f, 0.08f, 0.12f, 1.0f};
constexpr glm::vec4 GLASS_EDGE{0.74f, 0.76f, 0.8f, 1.0f};
constexpr glm::vec4 DARK{0.07f, 0.07f, 0.08f, 1.0f};
constexpr glm::vec4 HEAD_LAMP{1.0f, 0.96f, 0.82f, 1.0f};
constexpr glm::vec4 TAIL_LAMP{0.62f, 0.03f, 0.03f, 1.0f};

// Sums the cross products of a triangle fan from the first point, so larger triangles weigh more
// and a slightly bent polygon gets an average normal. The direction follows the order of the
// points. Fewer than three points, or points in a line, give straight up instead of a division by
// zero.
glm::vec3 PolygonNormal(const std::vector<glm::vec3>& points)
{
    glm::vec3 sum(0.0f);
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        sum += glm::cross(points[i] - points[0], points[i + 1] - points[0]);
    }
    const float length = glm::length(sum);
    return length > 1e-9f ? sum / length : glm::vec3(0.0f, 1.0f, 0.0f);
}

// The mean of the corners, not of the area. points must not be empty, or this divides by zero.
glm::vec3 Centroid(const std::vector<glm::vec3>& points)
{
    glm::vec3 sum(0.0f);
    for (const glm::vec3& p : points) {
        sum += p;
    }
    return sum / static_cast<float>(points.size());
}

// Dark glass inside a light edge: the pane in the edge colour, the glass a margin inside it and a
// little proud of it.
void AddGlassPane(MeshBuilder& builder, const std::vector<glm::vec3>& points, const glm::vec3& facing)
{
    AddFacingPolygon(builder, points, facing, GLASS_EDGE);
    const glm::vec3 centre = Centroid(points);
    // Turned to the facing side, so that the glass is lifted outward whichever way the points run.
    const glm::vec3 normal =
        PolygonNormal(points) * (glm::dot(PolygonNormal(points), facing) < 0 ? -1.0f : 1.0f);
    std::vector<glm::vec3> inner;
    for (const glm::vec3& p : points) {
        const glm::vec3 in = centre - p;
        const float length = glm::length(in);
        // Each corner moves 32 mm toward the centre, but at most 40% of the way, so small panes do
        // not collapse: a corner 0.05 m from the centre moves 0.02 m. A corner on the centre stays
        // put, as it has no direction to move in.
        inner.push_back(p +
                        (length > 1e-5f ? in / length * std::min(0.032f, length * 0.4f) : glm::vec3(0.0f)) +
                        normal * 0.004f);
    }
    AddFacingPolygon(builder, inner, facing, GLASS);
}

// A flat rectangle on a plane facing along normal: centre, half extents along right and up.
void AddPlate(MeshBuilder& builder, const glm::vec3& centre, const glm::vec3& right, const glm::vec3& up,
              glm::vec2 half, const glm::vec3& normal, const glm::vec4& colour)
{
    AddFacingPolygon(builder,
                     {centre - right * half.x - up * half.y, centre + right * half.x - up * half.y,
                      centre + right * half.x + up * half.y, centre - right * half.x + up * half.y},
                     normal, colour);
}

// A point on a circle about the X axis, the wheel's axle. Angle 0 is the top, and growing angles
// turn toward +Z.
glm::vec3 Ring(float x, float radius, float angle)
{
    return {x, radius * std::cos(angle), radius * std::sin(angle)};
}

// The rim on the wheel's outer face: a light disc with five dark gaps between its spokes, so a
// turning wheel is seen to turn, and a hub.
void AddRim(MeshBuilder& builder, const CarDescription& d, float side, float faceX)
{
    constexpr int SIDES = 10;
    const float r = d.wheelRadius;
    const glm::vec3 facing(side, 0.0f, 0.0f);
    std::vector<glm::vec3> disc;
    for (int k = 0; k < SIDES; ++k) {
        disc.push_back(Ring(faceX, r * 0.62f, TAU * static_cast<float>(k) / SIDES));
    }
    AddFacingPolygon(builder, disc, facing, d.rimColour);
    // Outward from the disc on either wheel, since side carries the sign.
    const float gapX = faceX + side * 0.004f;
    const glm::vec4 gap{0.1f, 0.1f, 0.11f, 1.0f};
    for (int k = 0; k < 5; ++k) {
        // Gap centres are 72 degrees apart, starting at 36. w is about 20 degrees, so a gap takes
        // some 40 of the 72 degrees at its outer edge and leaves a spoke of about 32. Running from
        // 0.2 to 0.5 of the radius, the gaps leave the hub inside them and a ring of the disc,
        // which ends at 0.62, outside.
        const float a = TAU * (static_cast<float>(k) + 0.5f) / 5.0f;
        const float w = TAU / 5.0f * 0.28f;
        AddFacingPolygon(builder,
                         {Ring(gapX, r * 0.2f, a - w * 0.6f), Ring(gapX, r * 0.5f, a - w),
                          Ring(gapX, r * 0.5f, a + w), Ring(gapX, r * 0.2f, a + w * 0.6f)},
                         facing, gap);
    }
}

} // namespace

void AddFacingPolygon(MeshBuilder& builder, const std::vector<glm::vec3>& points, const glm::vec3& facing,
                      const glm::vec4& colour)
{
    // Only the sign counts, so facing need not be of unit length. A product of exactly zero keeps
    // the order as given, so facing must not lie in the polygon's own plane.
    if (glm::dot(PolygonNormal(points), facing) < 0.0f) {
        builder.Polygon(std::vector<glm::vec3>(points.rbegin(), points.rend()), colour);
    } else {
        builder.Polygon(points, colour);
    }
}

void AddGlasshouse(MeshBuilder& builder, const CarDescription& d, const CarFrame& f, bool isPlain)
{
    const float base = f.topY;
    const float roof = f.roofY;
    // The glasshouse stands in from the body's sides and narrows to 80% at the roof: a halfWidth
    // of 0.92 gives about 0.76 at the foot and 0.61 at the roof. AddNumbers repeats this formula
    // to fit its roof disc.
    const float bw = f.halfWidth * 0.88f - 0.05f;
    const float rw = bw * 0.8f;
    const glm::vec3 rearL(-bw, base, f.cabinRearZ), rearR(bw, base, f.cabinRearZ);
    const glm::vec3 frontL(-bw, base, f.cabinFrontZ), frontR(bw, base, f.cabinFrontZ);
    const glm::vec3 roofRearL(-rw, roof, f.roofRearZ), roofRearR(rw, roof, f.roofRearZ);
    const glm::vec3 roofFrontL(-rw, roof, f.roofFrontZ), roofFrontR(rw, roof, f.roofFrontZ);
    const auto pane = [&](const std::vector<glm::vec3>& points, const glm::vec3& facing) {
        if (isPlain) {
            AddFacingPolygon(builder, points, facing, GLASS);
        } else {
            AddGlassPane(builder, points, facing);
        }
    };
    // The cross product may point into the cabin, so the sign that looks upward is taken. That is
    // the outside only while the window leans in toward the roof. With CarFrame's defaults the
    // window rises 0.4 over 0.3 of length: the product is (0, -0.6, 0.8), and turned round it is
    // (0, 0.6, -0.8), up and back.
    const glm::vec3 back = glm::normalize(glm::cross(rearR - rearL, roofRearL - rearL));
    pane({rearL, rearR, roofRearR, roofRearL}, back.y > 0 ? back : -back);
    // The same rule for the windscreen: the roof's front edge must lie behind the screen's foot,
    // or the upward normal would not be the outward one.
    const glm::vec3 ahead = glm::normalize(glm::cross(frontR - frontL, roofFrontL - frontL));
    pane({frontL, frontR, roofFrontR, roofFrontL}, ahead.y > 0 ? ahead : -ahead);

    // Side windows, split by a pillar.
    const float pillarZ = glm::mix(f.roofRearZ, f.roofFrontZ, 0.45f);
    // The share of the foot line that lies at the pillar's z, so the pillar stands upright seen
    // from the side. With the defaults pillarZ is -0.34 and footT is 0.66 / 1.6, about 0.41.
    // cabinFrontZ and cabinRearZ must differ.
    const float footT = (pillarZ - f.cabinRearZ) / (f.cabinFrontZ - f.cabinRearZ);
    for (float side : {-1.0f, 1.0f}) {
        const glm::vec3 flip(-side, 1.0f, 1.0f); // the corners are the left side's
        // The far body takes one pane for the whole side, whose normal is square to the slant
        // between foot and roof.
        if (isPlain) {
            pane({rearL * flip, roofRearL * flip, roofFrontL * flip, frontL * flip},
                 glm::normalize(glm::vec3(side * (roof - base), bw - rw, 0.0f)));
            continue;
        }
        // The panes stop short of these two points by 5 cm at the foot and 4 cm at the top, which
        // leaves the pillar a strip 10 cm wide below and 8 cm above.
        const glm::vec3 footMid = glm::mix(rearL, frontL, footT) * flip;
        const glm::vec3 topMid = glm::vec3(-rw, roof, pillarZ) * flip;
        const glm::vec3 facing = glm::normalize(glm::vec3(side * (roof - base), bw - rw, 0.0f));
        AddGlassPane(builder,
                     {rearL * flip, roofRearL * flip, topMid - glm::vec3(0, 0, 0.04f),
                      footMid - glm::vec3(0, 0, 0.05f)},
                     facing);
        AddGlassPane(builder,
                     {footMid + glm::vec3(0, 0, 0.05f), topMid + glm::vec3(0, 0, 0.04f), roofFrontL * flip,
                      frontL * flip},
                     facing);
        // The pillar between the panes.
        AddFacingPolygon(builder,
                         {footMid - glm::vec3(0, 0, 0.05f), topMid - glm::vec3(0, 0, 0.04f),
                          topMid + glm::vec3(0, 0, 0.04f), footMid + glm::vec3(0, 0, 0.05f)},
                         facing, DARK);
    }

    // The roof, striped like the bonnet.
    const glm::vec2 stripe =
        d.livery == Livery::CENTRE_STRIPE ? glm::vec2(0.26f, 0.3f) : glm::vec2(0.09f, 0.25f);
    // Six edges across the roof make five strips, with stripe.x and stripe.y as the inner and
    // outer edges from the centre line. Twin stripes on a roof with rw 0.61 give -0.61, -0.25,
    // -0.09, 0.09, 0.25, 0.61. Capping at rw keeps the edges in order on a narrow roof, where the
    // outer strips shrink to nothing.
    const float xs[6] = {
        -rw, -std::min(stripe.y, rw), -std::min(stripe.x, rw), std::min(stripe.x, rw), std::min(stripe.y, rw),
        rw};
    const bool isTwin = d.livery == Livery::TWIN_STRIPES;
    const bool isCentre = d.livery == Livery::CENTRE_STRIPE;
    const bool isTwoTone = d.livery == Livery::TWO_TONE;
    for (int k = 0; k < 5; ++k) {
        // Strips 1 and 3 are the twin stripes and strip 2 the centre one. SIDE_STRIPE matches none
        // of these, so its roof is all body colour.
        const bool isStripe = isTwoTone || (isTwin && (k == 1 || k == 3)) || (isCentre && k == 2);
        // This quad skips AddFacingPolygon, so its corner order matters: left rear, left front,
        // right front, right rear faces up.
        builder.Quad({xs[k], roof, f.roofRearZ}, {xs[k], roof, f.roofFrontZ}, {xs[k + 1], roof, f.roofFrontZ},
                     {xs[k + 1], roof, f.roofRearZ}, isStripe ? d.trimColour : d.bodyColour);
    }
}

void AddLamps(MeshBuilder& builder, const CarDescription& d, const CarFrame& f)
{
    const float front = f.halfLength + 0.004f;
    const float capTop = f.noseTopY - 0.06f;
    const float hw = f.HalfWidthAt(f.halfLength);
    const glm::vec3 right(1, 0, 0), up(0, 1, 0), ahead(0, 0, 1);
    // The dark grille runs from 8 cm above the sill to 8 cm below capTop. With the defaults that
    // is 0.30 to 0.56, so its centre is 0.43 and its half height 0.13. It ends at 0.4 of hw, clear
    // of the lamps, which start at 0.5.
    AddPlate(builder, {0.0f, (f.sillY + 0.08f + capTop - 0.08f) * 0.5f, front}, right, up,
             {hw * 0.4f, (capTop - 0.08f - f.sillY - 0.08f) * 0.5f}, ahead, DARK);
    builder.SetGlow(1.0f);
    for (float side : {-1.0f, 1.0f}) {
        AddPlate(builder, {side * hw * 0.68f, capTop - 0.095f, front + 0.001f}, right, up,
                 {hw * 0.18f, 0.055f}, ahead, HEAD_LAMP);
    }
    // The caller's builder goes on to take other parts, so the glow is put back or they would
    // shine too.
    builder.SetGlow(0.0f);
    // A dark bumper and diffuser at the back.
    const float rearHw = f.HalfWidthAt(-f.halfLength);
    AddPlate(builder, {0.0f, f.sillY + 0.06f, -f.halfLength - 0.003f}, right, up, {rearHw * 0.9f, 0.06f},
             -ahead, DARK);
    // The test is strict: a nose height of 0.6 gets no splitter, 0.58 does.
    if (d.noseHeight < 0.6f) {
        // Low cars get a splitter under the nose.
        builder.Box({0.0f, f.sillY + 0.015f, f.halfLength - 0.05f}, {hw * 1.9f, 0.03f, 0.22f}, DARK);
    }
}

void AddWing(MeshBuilder& builder, const CarDescription& d, const CarFrame& f)
{
    const float z = -f.halfLength + 0.28f;
    // The body's top under the wing, where the posts stand; the wing's height is measured from it,
    // so it follows a lower or higher tail.
    const float deck = f.TopAt(z);
    if (!d.hasSpoiler) {
        // A small lip on the boot instead.
        builder.Box({0.0f, f.TopAt(-f.halfLength + 0.1f) + 0.02f, -f.halfLength + 0.1f},
                    {f.halfWidth * 1.6f, 0.04f, 0.1f}, d.bodyColour);
        return;
    }
    const float height = deck + 0.26f;
    // Half the wing's width, which is why the box below doubles it and the end plates sit at plus
    // and minus span.
    const float span = f.HalfWidthAt(z) * 0.96f;
    const float tilt = 0.14f; // radians, trailing edge up
    // The columns are the box's own axes, turned about X. Its length axis dips toward the front,
    // so the trailing edge, 0.18 m behind the centre, ends up about 2.5 cm higher.
    const glm::mat3 axes(glm::vec3(1, 0, 0), glm::vec3(0, std::cos(tilt), std::sin(tilt)),
                         glm::vec3(0, -std::sin(tilt), std::cos(tilt)));
    builder.Box(axes, {0.0f, height, z}, {span * 2.0f, 0.045f, 0.36f}, d.trimColour);
    for (float side : {-1.0f, 1.0f}) {
        builder.Box({side * span, height + 0.02f, z}, {0.025f, 0.16f, 0.42f}, d.trimColour);
        builder.Box({side * 0.48f, (deck + height) * 0.5f, z + 0.02f}, {0.05f, height - deck, 0.12f}, DARK);
    }
}

void AddExhausts(MeshBuilder& builder, const CarFrame& f)
{
    for (float side : {-1.0f, 1.0f}) {
        // The pipe starts 5 cm inside the tail, so no gap shows, and ends 7 cm behind it.
        // MakeFlameMesh uses the same EXHAUST_X, which keeps flames and pipes in line.
        const glm::vec3 base(side * EXHAUST_X, f.sillY + 0.09f, -f.halfLength + 0.05f);
        builder.Frustum(base, base - glm::vec3(0, 0, 0.12f), 0.05f, 0.05f, 6, {0.5f, 0.5f, 0.52f, 1.0f},
                        true);
        std::vector<glm::vec3> mouth;
        for (int k = 0; k < 6; ++k) {
            mouth.push_back(base + glm::vec3(std::cos(TAU * k / 6.0f) * 0.045f,
                                             std::sin(TAU * k / 6.0f) * 0.045f, -0.1f));
        }
        AddFacingPolygon(builder, mouth, {0, 0, -1}, DARK);
    }
}

std::shared_ptr<engine::MeshData> MakeTailLightMesh(const CarFrame& f)
{
    auto mesh = std::make_shared<engine::MeshData>();
    MeshBuilder builder(*mesh);
    builder.SetGlow(1.0f);
    // 2 mm further out than the bumper plate that AddLamps puts on the same tail.
    const float back = -f.halfLength - 0.005f;
    const float capTop = f.tailTopY - 0.06f;
    const float hw = f.HalfWidthAt(-f.halfLength);
    const glm::vec3 right(1, 0, 0), up(0, 1, 0), behind(0, 0, -1);
    for (float side : {-1.0f, 1.0f}) {
        AddPlate(builder, {side * hw * 0.66f, capTop - 0.09f, back}, right, up, {hw * 0.22f, 0.05f}, behind,
                 TAIL_LAMP);
    }
    // The high brake lamp on the rear window, just under the roof.
    const glm::vec3 roofEdge(0.0f, f.roofY, f.roofRearZ);
    const glm::vec3 foot(0.0f, f.topY, f.cabinRearZ);
    const glm::vec3 down = glm::normalize(foot - roofEdge);
    // Square to the rear window and pointing out of it. With the defaults down is (0, -0.8, -0.6)
    // and out is (0, 0.6, -0.8), the same direction as the window's facing in AddGlasshouse.
    const glm::vec3 out = glm::normalize(glm::cross(glm::vec3(1, 0, 0), down));
    // The lamp sits 7 cm down the slope and 1 cm off it, which clears the glass standing 4 mm
    // proud of its pane.
    AddPlate(builder, roofEdge + down * 0.07f + out * 0.01f, right, glm::cross(out, right), {0.2f, 0.018f},
             out, TAIL_LAMP);
    return mesh;
}

std::shared_ptr<engine::MeshData> MakeWheelMesh(const CarDescription& d, float side)
{
    constexpr int SIDES = 10;
    constexpr float WIDTH = 0.26f;
    const float r = d.wheelRadius;
    auto mesh = std::make_shared<engine::MeshData>();
    MeshBuilder builder(*mesh);
    const glm::vec4 tread{0.06f, 0.06f, 0.065f, 1.0f};
    // side decides which end of the axle is the outer one: for a left wheel outer is -0.13 and
    // inner 0.13.
    const float inner = -side * WIDTH * 0.5f;
    const float outer = side * WIDTH * 0.5f;
    for (int k = 0; k < SIDES; ++k) {
        const float a0 = TAU * static_cast<float>(k) / SIDES;
        const float a1 = TAU * static_cast<float>(k + 1) / SIDES;
        const float mid = (a0 + a1) * 0.5f;
        // Each tread face looks outward along the angle halfway between its two edges.
        AddFacingPolygon(builder,
                         {Ring(inner, r, a0), Ring(inner, r, a1), Ring(outer, r, a1), Ring(outer, r, a0)},
                         {0.0f, std::cos(mid), std::sin(mid)}, tread);
    }
    // Only the outer face: the inner one hides in the arch.
    std::vector<glm::vec3> wall;
    for (int k = 0; k < SIDES; ++k) {
        wall.push_back(Ring(outer, r, TAU * static_cast<float>(k) / SIDES));
    }
    AddFacingPolygon(builder, wall, {side, 0.0f, 0.0f}, {0.13f, 0.13f, 0.14f, 1.0f});
    // The rim goes 4 mm outside the tyre wall, and AddRim sets its gaps another 4 mm out.
    AddRim(builder, d, side, outer + side * 0.004f);
    return mesh;
}

namespace {

// One ring of a flame: where along it (m behind the exhaust, negative), how wide, and its colour.
struct FlameRing
{
    float z;
    float radius;
    glm::vec4 colour;
};

// A see-through body of revolution along -Z through the rings, its colour fading from ring to ring.
void AddFlameLayer(MeshBuilder& builder, float x, const std::vector<FlameRing>& rings)
{
    constexpr int SIDES = 8;
    // Each pair of neighbouring rings makes one band, so a layer needs at least two rings to draw
    // anything.
    for (std::size_t r = 0; r + 1 < rings.size(); ++r) {
        const FlameRing& near = rings[r];
        const FlameRing& far = rings[r + 1];
        for (int k = 0; k < SIDES; ++k) {
            const auto at = [&](const FlameRing& ring, int side) {
                const float angle = 6.2831853f * static_cast<float>(side) / SIDES;
                return glm::vec3(x + std::cos(angle) * ring.radius, std::sin(angle) * ring.radius, ring.z);
            };
            // In the order of the quad's corners below: near, far, far, near. The two must change
            // together, or the fade would run round the flame instead of along it.
            const glm::vec4 colours[4] = {near.colour, far.colour, far.colour, near.colour};
            builder.Quad(at(near, k), at(far, k), at(far, k + 1), at(near, k + 1), colours);
        }
    }
}

} // namespace

std::shared_ptr<engine::MeshData> MakeFlameMesh()
{
    // The flames start at z 0 and run back to -1.15, so FlameFlicker's scaling along Z moves the
    // tips and leaves the roots at the exhausts. With its depth of 0.25 the longest tip swings
    // between about -0.86 and -1.44. They lie about y 0, so whoever places the mesh sets the
    // height.
    auto mesh = std::make_shared<engine::MeshData>();
    MeshBuilder builder(*mesh);
    builder.SetGlow(1.0f);
    // A white-hot core first, then the blue flame round it that turns violet and fades out at its tip:
    // the see-through outer flame blends over the core.
    for (float side : {-1.0f, 1.0f}) {
        // The last ring has no radius and no opacity, which closes the tip and lets it fade out
        // without an edge.
        AddFlameLayer(builder, side * EXHAUST_X,
                      {{0.0f, 0.05f, {1.0f, 0.97f, 0.88f, 0.95f}},
                       {-0.28f, 0.045f, {0.8f, 0.92f, 1.0f, 0.8f}},
                       {-0.55f, 0.0f, {0.45f, 0.7f, 1.0f, 0.0f}}});
    }
    for (float side : {-1.0f, 1.0f}) {
        AddFlameLayer(builder, side * EXHAUST_X,
                      {{0.0f, 0.09f, {0.45f, 0.7f, 1.0f, 0.75f}},
                       {-0.32f, 0.13f, {0.3f, 0.5f, 1.0f, 0.5f}},
                       {-0.75f, 0.08f, {0.55f, 0.32f, 1.0f, 0.25f}},
                       {-1.15f, 0.0f, {0.85f, 0.35f, 0.9f, 0.0f}}});
    }
    return mesh;
}

} // namespace content
