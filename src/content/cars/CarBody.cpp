/*
 * Builds a car's meshes from its description. CarFrame::Of turns the sizes into the key points of
 * an outline, and HalfWidthAt, TopAt and SideBottomAt read that outline at a given z. For the
 * lower body, Stations chooses the cuts along the car, SectionAt makes a cross-section at each,
 * and AddLowerBody joins neighbouring sections with quads and caps the ends. Sections have the
 * same 20 points in the same order whatever the livery, since the quads pair points by index. x
 * runs across the car, y up and z toward the nose. MakeCarMeshes does this twice, in full and
 * plainer for the distance.
 */
#include "content/cars/CarBody.h"

#include "content/mesh/MeshBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace content {

namespace {

constexpr float END_CHAMFER = 0.07f; // m of rounded-off edge at nose and tail
constexpr glm::vec4 UNDERSIDE{0.05f, 0.05f, 0.06f, 1.0f};

// The parts of a body cross-section, by the segment that starts at each point.
enum Part
{
    LINER,
    ARCH_TOP,
    SILL,
    SIDE_LOW,
    SIDE_STRIPE,
    SIDE_HIGH,
    CHAMFER,
    TOP_OUTER,
    TOP_STRIPE,
    TOP_CENTRE,
    UNDER
};

// Clockwise seen from the front, from the left arch liner's foot over the top to the right one's,
// closed along the underside.
constexpr std::array<Part, 20> SECTION_PARTS = {LINER,      ARCH_TOP,  SILL,      SIDE_LOW,   SIDE_STRIPE,
                                                SIDE_HIGH,  CHAMFER,   TOP_OUTER, TOP_STRIPE, TOP_CENTRE,
                                                TOP_STRIPE, TOP_OUTER, CHAMFER,   SIDE_HIGH,  SIDE_STRIPE,
                                                SIDE_LOW,   SILL,      ARCH_TOP,  LINER,      UNDER};

using Section = std::array<glm::vec2, 20>;

// t is clamped, so a position beyond either end keeps that end's value; glm::mix would run on past
// it.
float Lerp(float a, float b, float t)
{
    return a + (b - a) * glm::clamp(t, 0.0f, 1.0f);
}

// The inner and outer edge of TOP_STRIPE, measured from the centre line. Twin stripes colour the
// bands from 0.09 to 0.25 on both sides; a centre stripe colours TOP_CENTRE instead, from -0.26 to
// 0.26.
glm::vec2 StripeColumns(Livery livery)
{
    return livery == Livery::CENTRE_STRIPE ? glm::vec2(0.26f, 0.3f) : glm::vec2(0.09f, 0.25f);
}

Section SectionAt(const CarFrame& f, const CarDescription& d, float z, bool isPlain)
{
    const float hw = f.HalfWidthAt(z);
    const float top = f.TopAt(z);
    const float bottom = isPlain ? f.sillY : f.SideBottomAt(z);
    const float shoulder = std::max(top - 0.07f, bottom + 0.04f);
    // Where an arch rises above the sill, the sill's top rises with it, so the side does not fold
    // back over the opening.
    const float low = std::max(f.sillTopY, bottom);
    // The side stripe keeps its height along the car, squeezed where the body is lower.
    const float band = f.topY - 0.07f - f.sillTopY;
    // Marks a livery does not use fold away to nothing, and draw nothing.
    const bool hasSideStripe = d.livery == Livery::SIDE_STRIPE;
    // The stripe takes 42 to 62 percent of the band. With sillTopY 0.25 and topY 0.85 the band is
    // 0.53, and the stripe runs from about 0.47 to 0.58. stripeHigh is clamped from stripeLow
    // upward, so the two edges cannot cross.
    const float stripeLow = hasSideStripe ? glm::clamp(f.sillTopY + band * 0.42f, low, shoulder) : low;
    const float stripeHigh = hasSideStripe ? glm::clamp(f.sillTopY + band * 0.62f, stripeLow, shoulder) : low;
    const float liner = hw - 0.34f;
    const float topEdge = hw * 0.88f;
    const bool hasTopStripes = d.livery == Livery::TWIN_STRIPES || d.livery == Livery::CENTRE_STRIPE;
    // The columns are held 0.02 inside the top's edge, so that stripes do not spill over the
    // chamfer where the body narrows.
    const glm::vec2 stripe =
        hasTopStripes ? glm::min(StripeColumns(d.livery), glm::vec2(topEdge - 0.02f)) : glm::vec2(0.0f);
    // Point k starts the segment SECTION_PARTS[k], so the two lists must change together. Points k
    // and 19 - k mirror each other in x.
    return {glm::vec2(-liner, f.sillY),
            {-liner, bottom},
            {-hw * 0.97f, bottom},
            {-hw, low},
            {-hw, stripeLow},
            {-hw, stripeHigh},
            {-hw, shoulder},
            {-topEdge, top},
            {-stripe.y, top},
            {-stripe.x, top},
            {stripe.x, top},
            {stripe.y, top},
            {topEdge, top},
            {hw, shoulder},
            {hw, stripeHigh},
            {hw, stripeLow},
            {hw, low},
            {hw * 0.97f, bottom},
            {liner, bottom},
            {liner, f.sillY}};
}

glm::vec4 PartColour(Part part, const CarDescription& d)
{
    const glm::vec4 paint = d.bodyColour;
    const glm::vec4 trim = d.trimColour;
    switch (part) {
    case LINER:
    case ARCH_TOP:
    case UNDER:
        return UNDERSIDE;
    case SILL:
        // Only the colour is darkened; alpha is set to 1 whatever the paint's alpha.
        return glm::vec4(glm::vec3(paint) * 0.42f, 1.0f);
    case SIDE_STRIPE:
        return d.livery == Livery::SIDE_STRIPE ? trim : paint;
    case TOP_OUTER:
        // Two-tone colours the whole top, which is why TOP_OUTER, TOP_STRIPE and TOP_CENTRE all
        // test for it.
        return d.livery == Livery::TWO_TONE ? trim : paint;
    case TOP_STRIPE:
        return d.livery == Livery::TWIN_STRIPES || d.livery == Livery::TWO_TONE ? trim : paint;
    case TOP_CENTRE:
        return d.livery == Livery::CENTRE_STRIPE || d.livery == Livery::TWO_TONE ? trim : paint;
    default:
        return paint;
    }
}

std::vector<float> Stations(const CarFrame& f, bool isPlain)
{
    const float hl = f.halfLength;
    // Only where the outline bends: the ends, the glasshouse's feet, the bonnet's fall and the arches.
    std::vector<float> zs = {-hl,
                             -hl + END_CHAMFER,
                             hl - END_CHAMFER,
                             hl,
                             f.cabinRearZ,
                             f.cabinFrontZ,
                             glm::mix(f.cabinFrontZ, hl - END_CHAMFER, 0.5f),
                             glm::mix(-hl + END_CHAMFER, f.cabinRearZ, 0.5f)};
    for (float axle : {f.frontAxleZ, f.rearAxleZ}) {
        if (isPlain) {
            break; // seen from afar: no arches
        }
        // The arch's feet twice, a hair apart, so its edge stands upright; its curve in between.
        for (float side : {-1.0f, 1.0f}) {
            zs.push_back(axle + side * f.archRadius);
            zs.push_back(axle + side * (f.archRadius - 0.004f));
        }
        // The cosines for k = 1, 2, 3 are about 0.71, 0 and -0.71, so a radius of 0.40 puts cuts
        // 0.28 to either side of the axle and one right above it.
        for (int k = 1; k < 4; ++k) {
            zs.push_back(axle + f.archRadius * std::cos(3.1415927f * static_cast<float>(k) / 4.0f));
        }
    }
    // The list is gathered out of order, and the filter below compares a station only with the
    // last one kept.
    std::sort(zs.begin(), zs.end());
    std::vector<float> kept;
    for (float z : zs) {
        // Stations off the car or within 2 mm of the last one go, which avoids sliver quads. The
        // arch's feet are 4 mm apart and so survive; a larger threshold would slope the arch's
        // edges.
        if (z >= -hl && z <= hl && (kept.empty() || z - kept.back() > 0.002f)) {
            kept.push_back(z);
        }
    }
    return kept;
}

glm::vec3 At(const glm::vec2& p, float z)
{
    return {p.x, p.y, z};
}

// Closes one end with a fan of triangles round the average of the section's points. The two ends
// are seen from opposite sides, so the winding is reversed between them.
void AddCap(MeshBuilder& builder, const Section& s, float z, bool isFront, const glm::vec4& colour)
{
    glm::vec2 centre(0.0f);
    for (const glm::vec2& p : s) {
        centre += p;
    }
    const glm::vec3 c = At(centre / static_cast<float>(s.size()), z);
    for (std::size_t k = 0; k < s.size(); ++k) {
        const glm::vec3 a = At(s[k], z);
        const glm::vec3 b = At(s[(k + 1) % s.size()], z);
        if (isFront) {
            builder.Triangle(c, b, a, colour);
        } else {
            builder.Triangle(c, a, b, colour);
        }
    }
}

void AddLowerBody(MeshBuilder& builder, const CarDescription& d, const CarFrame& f, bool isPlain)
{
    const std::vector<float> zs = Stations(f, isPlain);
    std::vector<Section> sections;
    for (float z : zs) {
        sections.push_back(SectionAt(f, d, z, isPlain));
    }
    for (std::size_t i = 0; i + 1 < zs.size(); ++i) {
        // Away from the arches the side's bottom is at sillY, which leaves the liner no height.
        // One raised end is enough to need the arch's faces, or its upright edge would stay open.
        const bool isArch =
            !isPlain && (f.SideBottomAt(zs[i]) > f.sillY || f.SideBottomAt(zs[i + 1]) > f.sillY);
        for (std::size_t k = 0; k < SECTION_PARTS.size(); ++k) {
            const Part part = SECTION_PARTS[k];
            // Faces only seen from under the car are left out.
            if (part == UNDER || (!isArch && (part == ARCH_TOP || part == LINER))) {
                continue;
            }
            const std::size_t n = (k + 1) % SECTION_PARTS.size();
            // One quad spans segment k between two stations. The order a, e, c, b sets which way
            // it faces.
            const glm::vec3 a = At(sections[i][k], zs[i]);
            const glm::vec3 b = At(sections[i][n], zs[i]);
            const glm::vec3 c = At(sections[i + 1][n], zs[i + 1]);
            const glm::vec3 e = At(sections[i + 1][k], zs[i + 1]);
            builder.Quad(a, e, c, b, PartColour(part, d));
        }
    }
    // The stations ascend in z, so the first section is the tail and the last is the nose.
    AddCap(builder, sections.front(), zs.front(), false, d.bodyColour);
    AddCap(builder, sections.back(), zs.back(), true, d.bodyColour);
}

} // namespace

float WheelHalfTrack(const CarDescription& d)
{
    return d.bodySize.x * 0.5f - 0.12f;
}

CarFrame CarFrame::Of(const CarDescription& d)
{
    CarFrame f;
    const float height = d.bodySize.y;
    f.halfLength = d.bodySize.z * 0.5f;
    f.halfWidth = d.bodySize.x * 0.5f + 0.02f;
    f.sillY = CAR_GROUND_CLEARANCE - 0.03f;
    f.sillTopY = f.sillY + 0.12f;
    f.topY = CAR_GROUND_CLEARANCE + height * 0.94f;
    f.noseTopY = CAR_GROUND_CLEARANCE + height * d.noseHeight;
    f.tailTopY = CAR_GROUND_CLEARANCE + height * d.tailHeight;
    // Lower than the cabin collider: the drawn car reads longer and faster.
    f.roofY = f.topY + d.cabinSize.y * 0.78f;
    // The shares add up to the whole wheelbase, with the axles slightly forward of the middle: 2.6
    // gives 1.352 and -1.248.
    f.frontAxleZ = d.wheelbase * 0.52f;
    f.rearAxleZ = -d.wheelbase * 0.48f;
    const float cabinLength = d.cabinSize.z;
    f.cabinRearZ = d.cabinOffsetZ - cabinLength * 0.5f - 0.1f;
    // The cap keeps at least 0.9 in front of the cabin's foot: with a half length of 2.1 it stands
    // no further forward than 1.2.
    f.cabinFrontZ = std::min(d.cabinOffsetZ + cabinLength * 0.5f + 0.35f, f.halfLength - 0.9f);
    const float span = f.cabinFrontZ - f.cabinRearZ;
    const float rearRake = d.tailHeight >= 0.98f ? 0.1f : 0.24f; // a hatch's back stands upright
    // The roof is shorter than the cabin's foot. For a span of 2.0 it starts 0.2 in from the rear
    // on a hatch and 0.48 on other cars, and ends 0.72 short of the front.
    f.roofRearZ = f.cabinRearZ + span * rearRake;
    f.roofFrontZ = f.cabinFrontZ - span * 0.36f;
    f.wheelRadius = d.wheelRadius;
    f.archRadius = d.wheelRadius + 0.06f;
    f.hipFlare = d.hipFlare;
    return f;
}

float CarFrame::HalfWidthAt(float z) const
{
    float bump = 0.0f;
    for (float axle : {frontAxleZ, rearAxleZ}) {
        const float away = std::abs(z - axle);
        // The flare is full within 0.45 of an axle and gone at 0.95; at 0.70 half is left. Taking
        // the larger bump instead of the sum keeps the two axles from adding up.
        bump = std::max(bump, 1.0f - glm::smoothstep(0.45f, 0.95f, away));
    }
    const float fromEnd = halfLength - std::abs(z);
    // The last 7 cm narrow to 94 percent: 3.5 cm from the end the width is at 97 percent.
    const float taper = fromEnd < END_CHAMFER ? Lerp(0.94f, 1.0f, fromEnd / END_CHAMFER) : 1.0f;
    return (halfWidth + hipFlare * bump) * taper;
}

// Goes through five stretches from tail to nose, each starting at the height where the one before
// ended, so the top has no steps. Stations places cuts at these same borders; moving one here
// means moving it there too.
float CarFrame::TopAt(float z) const
{
    const float hl = halfLength;
    if (z < -hl + END_CHAMFER) {
        return Lerp(tailTopY - 0.06f, tailTopY, (z + hl) / END_CHAMFER);
    }
    if (z < cabinRearZ) {
        return Lerp(tailTopY, topY, (z + hl - END_CHAMFER) / (cabinRearZ + hl - END_CHAMFER));
    }
    if (z <= cabinFrontZ) {
        return topY;
    }
    if (z < hl - END_CHAMFER) {
        // The bonnet stays up, then falls away toward the nose.
        const float t = (z - cabinFrontZ) / (hl - END_CHAMFER - cabinFrontZ);
        // The power of 1.5 delays the fall: halfway along the bonnet only about 35 percent of the
        // drop is done.
        return Lerp(topY, noseTopY, std::pow(glm::clamp(t, 0.0f, 1.0f), 1.5f));
    }
    return Lerp(noseTopY, noseTopY - 0.06f, (z - hl + END_CHAMFER) / END_CHAMFER);
}

float CarFrame::SideBottomAt(float z) const
{
    for (float axle : {frontAxleZ, rearAxleZ}) {
        const float dz = z - axle;
        if (std::abs(dz) < archRadius) {
            // A circle round the hub, which lies wheelRadius above the ground. With radii 0.34 and
            // 0.40 the opening peaks at 0.74 above the axle and is still near 0.40 a hair inside
            // its foot, hence the upright edge.
            const float arch = wheelRadius + std::sqrt(archRadius * archRadius - dz * dz);
            // The opening stays 0.12 below the top to leave room for the side above it. std::clamp
            // needs its bounds in order, so the top must lie at least 0.12 above sillY.
            return std::clamp(arch, sillY, TopAt(z) - 0.12f);
        }
    }
    return sillY;
}

CarMeshes MakeCarMeshes(const CarDescription& d)
{
    const CarFrame frame = CarFrame::Of(d);
    CarMeshes meshes;
    meshes.body = std::make_shared<engine::MeshData>();
    // The builder writes into the mesh it is given, so the body's parts all end up in one mesh.
    MeshBuilder builder(*meshes.body);
    AddLowerBody(builder, d, frame, false);
    AddGlasshouse(builder, d, frame, false);
    AddLamps(builder, d, frame);
    AddWing(builder, d, frame);
    AddExhausts(builder, frame);
    AddNumbers(builder, d, frame);

    // Seen from afar: no arches, no numbers, plain glass, the wheels built in as blocks.
    meshes.farBody = std::make_shared<engine::MeshData>();
    MeshBuilder far(*meshes.farBody);
    AddLowerBody(far, d, frame, true);
    AddGlasshouse(far, d, frame, true);
    AddLamps(far, d, frame);
    AddWing(far, d, frame);
    for (float side : {-1.0f, 1.0f}) {
        for (float axle : {frame.frontAxleZ, frame.rearAxleZ}) {
            // The blocks are centred at hub height, at the same axles as the outline. The far body
            // goes without exhausts as well.
            far.Box({side * (WheelHalfTrack(d) + WHEEL_OUTSET), d.wheelRadius, axle},
                    {0.26f, d.wheelRadius * 1.9f, d.wheelRadius * 1.9f}, UNDERSIDE);
        }
    }
    meshes.tailLights = MakeTailLightMesh(frame);
    // The side is passed as the sign of x, so -1 is the left wheel.
    meshes.leftWheel = MakeWheelMesh(d, -1.0f);
    meshes.rightWheel = MakeWheelMesh(d, 1.0f);
    meshes.flame = MakeFlameMesh();
    return meshes;
}

} // namespace content
