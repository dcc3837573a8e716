/*
 * Models the things that stand beside a track, such as trees, rocks, lamp posts, stands and
 * buildings, out of a few simple solids. Each call appends one thing to the caller's mesh builder
 * at a base point on the ground, with sizes and colours drawn from the caller's Scatter and the
 * track's look. Things with a front build a frame from their facing and place their parts in local
 * metres through it. Ground shade and glow are settings that stay on the builder, so a function
 * that sets them puts them back before it returns.
 */
#include "content/tracks/TrackProps.h"

#include "content/mesh/MeshBuilder.h"
#include "content/mesh/Scatter.h"

#include <cmath>

namespace content {

namespace {

constexpr glm::vec4 BARK{0.33f, 0.23f, 0.15f, 1.0f};
constexpr glm::vec4 STEEL{0.42f, 0.44f, 0.47f, 1.0f};
constexpr glm::vec4 DARK{0.12f, 0.12f, 0.13f, 1.0f};
constexpr glm::vec4 SNOW{0.93f, 0.95f, 0.98f, 1.0f};
constexpr glm::vec4 LAMP{1.0f, 0.88f, 0.62f, 1.0f};

glm::vec4 Rgba(const glm::vec3& c)
{
    return glm::vec4(glm::clamp(c, 0.0f, 1.0f), 1.0f);
}

// A colour a little lighter or darker, so no two things match exactly.
glm::vec4 Varied(const glm::vec3& c, Scatter& scatter, float amount = 0.12f)
{
    // With the default amount, a unit draw from 0 to 1 scales the colour from 0.88 to 1.12; Rgba
    // then clamps it.
    return Rgba(c * (1.0f - amount + 2.0f * amount * scatter.Unit()));
}

// The frame of a thing: right, up, and its front.
glm::mat3 Axes(const glm::vec3& facing)
{
    // The height of the facing is dropped, so things stand upright on a slope. The facing must
    // have some horizontal part, or there is nothing to normalise.
    const glm::vec3 f = glm::normalize(glm::vec3(facing.x, 0.0f, facing.z));
    return glm::mat3(glm::vec3(f.z, 0.0f, -f.x), glm::vec3(0, 1, 0), f);
}

// Local coordinates: x to the right, y up, z toward the front, so a negative z lies behind the
// base point.
glm::vec3 Place(const glm::vec3& base, const glm::mat3& axes, float x, float y, float z)
{
    return base + axes[0] * x + axes[1] * y + axes[2] * z;
}

void AddTrunk(MeshBuilder& builder, const glm::vec3& base, float height, float radius)
{
    builder.Frustum(base, base + glm::vec3(0, height, 0), radius, radius * 0.7f, 5, BARK, true);
}

void AddPalm(MeshBuilder& builder, const glm::vec3& base, float scale, Scatter& scatter,
             const TrackLook& look)
{
    // A trunk leaning one way in three pieces, six fronds drooping from its head.
    const float lean = scatter.Range(0.0f, 6.2831853f);
    const glm::vec3 bend(std::cos(lean) * 0.35f, 0.0f, std::sin(lean) * 0.35f);
    glm::vec3 at = base;
    const float piece = 2.6f * scale;
    for (int k = 0; k < 3; ++k) {
        // The bend grows with each piece, which curves the trunk: at scale 1 the sideways steps
        // are 0.35, 0.7 and 1.05 m, 2.1 m in all over a height of 7.8 m.
        const glm::vec3 next = at + glm::vec3(0, piece, 0) + bend * static_cast<float>(k + 1) * scale;
        builder.Frustum(at, next, 0.22f * scale * (1.0f - 0.15f * k), 0.2f * scale * (1.0f - 0.15f * k), 5,
                        BARK, true);
        at = next;
    }
    const glm::vec4 frond = Varied(look.foliageColour, scatter);
    for (int k = 0; k < 6; ++k) {
        // Turned by the lean, so the first frond points the way the trunk bends and palms don't
        // all show the same star.
        const float a = 6.2831853f * static_cast<float>(k) / 6.0f + lean;
        const glm::vec3 out(std::cos(a), 0.0f, std::sin(a));
        const glm::vec3 side(-out.z, 0.0f, out.x);
        const glm::vec3 mid = at + out * (1.6f * scale) + glm::vec3(0, 0.5f * scale, 0);
        const glm::vec3 tip = at + out * (3.2f * scale) - glm::vec3(0, 0.9f * scale, 0);
        // A kite from the head to the tip, widest in the middle. The middle is above the head and
        // the tip below it, which makes the droop.
        builder.Card({at, mid - side * (0.5f * scale), tip, mid + side * (0.5f * scale)}, frond);
    }
}

void AddCactus(MeshBuilder& builder, const glm::vec3& base, float scale, Scatter& scatter,
               const TrackLook& look)
{
    const glm::vec4 skin = Varied(look.foliageColour, scatter);
    const float height = scatter.Range(2.5f, 4.5f) * scale;
    builder.Frustum(base, base + glm::vec3(0, height, 0), 0.35f * scale, 0.3f * scale, 6, skin);
    for (float side : {-1.0f, 1.0f}) {
        // Each arm is drawn on its own, so a cactus has two, one or none.
        if (!scatter.Chance(0.7f)) {
            continue;
        }
        const float y = height * scatter.Range(0.35f, 0.6f);
        const glm::vec3 elbow = base + glm::vec3(side * 0.9f * scale, y, 0.0f);
        builder.Frustum(base + glm::vec3(0, y, 0), elbow, 0.18f * scale, 0.18f * scale, 5, skin, true);
        // The upright part starts a little below the elbow, so it covers the end of the level part
        // and the joint shows no notch.
        builder.Frustum(elbow - glm::vec3(0, 0.15f * scale, 0), elbow + glm::vec3(0, 1.2f * scale, 0),
                        0.2f * scale, 0.17f * scale, 5, skin);
    }
}

void AddPine(MeshBuilder& builder, const glm::vec3& base, float scale, Scatter& scatter,
             const TrackLook& look, bool hasSnow)
{
    AddTrunk(builder, base, 1.6f * scale, 0.25f * scale);
    const glm::vec4 needles = Varied(look.foliageColour, scatter);
    const glm::vec4 darker = Rgba(glm::vec3(needles) * 0.85f);
    // Starts below the top of the 1.6 m trunk, so no gap shows under the needles.
    float y = 1.2f * scale;
    float radius = 2.3f * scale;
    for (int tier = 0; tier < 3; ++tier) {
        const float height = 3.2f * scale * (1.0f - 0.15f * tier);
        const bool isTop = tier == 2;
        const glm::vec4 colour = hasSnow && isTop ? SNOW : (tier % 2 == 0 ? needles : darker);
        builder.Frustum(base + glm::vec3(0, y, 0), base + glm::vec3(0, y + height, 0), radius, 0.0f, 6,
                        colour, true);
        if (hasSnow && !isTop) {
            builder.Frustum(base + glm::vec3(0, y + height * 0.55f, 0), base + glm::vec3(0, y + height, 0),
                            radius * 0.45f, 0.0f, 6, SNOW, true);
        }
        // The next tier starts 55% up this one, so the cones overlap. At scale 1 they start at
        // 1.2, 2.96 and 4.46 m with radii 2.3, 1.66 and 1.19, and the tree ends near 6.7 m.
        y += height * 0.55f;
        radius *= 0.72f;
    }
}

void AddRoundTree(MeshBuilder& builder, const glm::vec3& base, float scale, Scatter& scatter,
                  const glm::vec3& leaf, const glm::vec3& leafAlt)
{
    const float height = scatter.Range(2.0f, 3.0f) * scale;
    AddTrunk(builder, base, height + 0.8f * scale, 0.22f * scale);
    // The crown's centre is 0.8 m above the trunk's end, less than its 1.8 m radius, so the trunk
    // ends inside it. For a drawn height of 2.5 m the trunk reaches 3.3 and the crown begins near
    // 2.3.
    const glm::vec3 crown = base + glm::vec3(0, height + 1.6f * scale, 0);
    const glm::vec4 colour = Rgba(glm::mix(leaf, leafAlt, scatter.Unit()) * (0.9f + 0.2f * scatter.Unit()));
    builder.Lump(crown, glm::vec3(2.1f, 1.8f, 2.1f) * scale, 0.22f, scatter, colour);
    // Half of the trees get a second, smaller and lighter lump on top, so the crowns differ in
    // outline.
    if (scatter.Chance(0.5f)) {
        const glm::vec3 off(scatter.Range(-1.0f, 1.0f), 0.9f, scatter.Range(-1.0f, 1.0f));
        builder.Lump(crown + off * scale, glm::vec3(1.3f) * scale, 0.2f, scatter,
                     Rgba(glm::vec3(colour) * 1.08f));
    }
}

} // namespace

float TreeRadius(TreeKind kind, float scale)
{
    switch (kind) {
    case TreeKind::PALM:
        return 3.2f * scale;
    case TreeKind::CACTUS:
        return 1.2f * scale;
    case TreeKind::PINE:
    case TreeKind::SNOW_PINE:
        return 2.3f * scale;
    default:
        return 2.4f * scale;
    }
}

void AddTree(MeshBuilder& builder, TreeKind kind, const glm::vec3& base, float scale, Scatter& scatter,
             const TrackLook& look)
{
    // Set once for whichever kind follows and cleared after the switch, so the shade fits this
    // tree's base and doesn't reach the next thing built.
    builder.SetGroundShade(base.y, 2.5f * scale, 0.35f);
    switch (kind) {
    case TreeKind::PINE:
        AddPine(builder, base, scale, scatter, look, false);
        break;
    case TreeKind::SNOW_PINE:
        AddPine(builder, base, scale, scatter, look, true);
        break;
    case TreeKind::PALM:
        AddPalm(builder, base, scale, scatter, look);
        break;
    case TreeKind::CACTUS:
        AddCactus(builder, base, scale, scatter, look);
        break;
    case TreeKind::AUTUMN:
        // Autumn crowns take the warm accents too.
        AddRoundTree(builder, base, scale, scatter,
                     scatter.Chance(0.5f) ? look.foliageColour : look.accentColour, look.foliageAltColour);
        break;
    case TreeKind::BROADLEAF:
        AddRoundTree(builder, base, scale, scatter, look.foliageColour, look.foliageAltColour);
        break;
    case TreeKind::NONE:
        break;
    }
    builder.ClearGroundShade();
}

void AddRock(MeshBuilder& builder, const glm::vec3& base, float size, Scatter& scatter, const TrackLook& look)
{
    const glm::vec3 radii(size * scatter.Range(0.8f, 1.3f), size * scatter.Range(0.45f, 0.8f),
                          size * scatter.Range(0.8f, 1.3f));
    // Raised by less than its radius, so the rock is partly sunk and seems to grow out of the
    // ground. With a vertical radius of 0.6 m the centre is 0.27 m up and 0.33 m lies buried.
    builder.Lump(base + glm::vec3(0, radii.y * 0.45f, 0), radii, 0.3f, scatter,
                 Varied(look.rockColour, scatter));
}

void AddBush(MeshBuilder& builder, const glm::vec3& base, float size, Scatter& scatter, const TrackLook& look)
{
    // Sunk like a rock: at size 1 the bush reaches about 0.3 m under the ground and 1.1 m above
    // it.
    builder.Lump(base + glm::vec3(0, size * 0.4f, 0), glm::vec3(size, size * 0.7f, size), 0.25f, scatter,
                 Rgba(glm::mix(look.foliageColour, look.foliageAltColour, scatter.Unit()) * 0.85f));
}

void AddLampPost(MeshBuilder& builder, const glm::vec3& base, const glm::vec3& facing, const TrackLook& look)
{
    const glm::mat3 axes = Axes(facing);
    constexpr float HEIGHT = 7.5f;
    builder.SetGroundShade(base.y, 1.0f, 0.3f);
    builder.Frustum(base, base + glm::vec3(0, HEIGHT, 0), 0.14f, 0.1f, 4, STEEL, true);
    builder.ClearGroundShade();
    // The arm runs from just behind the post to 2.25 m in front, so the facing must point to where
    // the light should hang.
    builder.Box(axes, Place(base, axes, 0.0f, HEIGHT, 1.1f), {0.12f, 0.12f, 2.3f}, STEEL);
    // Glow covers the lamp head alone, not the post. Unlit lamps keep the head, in dull grey.
    builder.SetGlow(look.areLampsLit ? 1.0f : 0.0f);
    builder.Box(axes, Place(base, axes, 0.0f, HEIGHT - 0.12f, 2.1f), {0.36f, 0.14f, 0.7f},
                look.areLampsLit ? LAMP : glm::vec4(0.75f, 0.75f, 0.72f, 1.0f));
    builder.SetGlow(0.0f);
}

void AddBillboard(MeshBuilder& builder, const glm::vec3& base, const glm::vec3& facing, Scatter& scatter,
                  const TrackLook& look)
{
    const glm::mat3 axes = Axes(facing);
    const float width = scatter.Range(7.0f, 10.0f);
    const float height = 3.2f;
    const float foot = 1.8f;
    for (float x : {-width * 0.32f, width * 0.32f}) {
        builder.Box(axes, Place(base, axes, x, foot * 0.5f, -0.2f), {0.25f, foot, 0.25f}, STEEL);
    }
    const bool isAccent = scatter.Chance(0.5f);
    // Panel and band take opposite accents, so the band stands out whichever is drawn.
    const glm::vec4 panel = Rgba(isAccent ? look.accentColour : look.accentAltColour);
    const glm::vec4 band = Rgba(isAccent ? look.accentAltColour : look.accentColour);
    // The backing's front lies at -0.15 and the painted faces at -0.14, just ahead of it. It is
    // 0.3 m larger both ways, which leaves a dark rim 0.15 m wide.
    builder.Box(axes, Place(base, axes, 0.0f, foot + height * 0.5f, -0.25f),
                {width + 0.3f, height + 0.3f, 0.2f}, DARK);
    builder.SetGlow(look.areLampsLit ? 0.6f : 0.0f);
    const auto face = [&](float x0, float x1, float y0, float y1, const glm::vec4& colour) {
        builder.Quad(Place(base, axes, x0, y0, -0.14f), Place(base, axes, x1, y0, -0.14f),
                     Place(base, axes, x1, y1, -0.14f), Place(base, axes, x0, y1, -0.14f), colour);
    };
    // Seen from the road: a panel, a bright band across it, a block of "lettering".
    const float half = width * 0.5f;
    face(-half, half, foot, foot + height, panel);
    face(-half, half, foot + height * 0.12f, foot + height * 0.3f, glm::vec4(0.95f, 0.95f, 0.95f, 1.0f));
    face(-half * 0.8f, half * 0.1f, foot + height * 0.5f, foot + height * 0.82f, band);
    builder.SetGlow(0.0f);
}

// Base is the middle of the lowest tier, and the stand rises away from the facing. Length must be
// more than 2.4 m, or the six crowd blocks of a tier have no width left after their gaps.
void AddStand(MeshBuilder& builder, const glm::vec3& base, const glm::vec3& facing, float length,
              Scatter& scatter, const TrackLook& look)
{
    const glm::mat3 axes = Axes(facing);
    constexpr int TIERS = 4;
    constexpr float STEP = 1.1f;
    const glm::vec4 concrete{0.62f, 0.62f, 0.6f, 1.0f};
    builder.SetGroundShade(base.y, 2.0f, 0.3f);
    for (int t = 0; t < TIERS; ++t) {
        // Each tier is a full block from the ground up, so no hollow shows below the seats.
        // Heights are 1.1, 2.2, 3.3 and 4.4 m, each block 1.54 m further back.
        const float height = STEP * static_cast<float>(t + 1);
        const float z = -STEP * 1.4f * static_cast<float>(t);
        builder.Box(axes, Place(base, axes, 0.0f, height * 0.5f, z), {length, height, STEP * 1.4f}, concrete);
        // The crowd in blocks of colour along the tier.
        const int blocks = 6;
        for (int b = 0; b < blocks; ++b) {
            // A gap of 0.2 m at both ends of each block. In a stand 30 m long a block's share is 5
            // m, and the first runs from -14.8 to -10.2.
            const float x0 = -length * 0.5f + length * static_cast<float>(b) / blocks + 0.2f;
            const float x1 = x0 + length / blocks - 0.4f;
            const glm::vec3 tone = scatter.Chance(0.5f) ? look.accentColour : look.accentAltColour;
            const glm::vec4 crowd = Rgba(glm::mix(tone, glm::vec3(0.9f), scatter.Range(0.0f, 0.5f)));
            builder.Box(axes, Place(base, axes, (x0 + x1) * 0.5f, height + 0.35f, z - 0.1f),
                        {x1 - x0, 0.7f, 0.6f}, crowd);
        }
    }
    builder.ClearGroundShade();
    // Seven steps, 7.7 m: the crowd on the top tier ends at 5.1 m, which leaves about 2.5 m under
    // the roof.
    const float roofY = STEP * (TIERS + 3);
    const float back = -STEP * 1.4f * (TIERS - 1);
    for (float x : {-length * 0.45f, 0.0f, length * 0.45f}) {
        builder.Box(axes, Place(base, axes, x, roofY * 0.5f, back - 0.6f), {0.3f, roofY, 0.3f}, STEEL);
    }
    // Centred halfway to the back tier and 3 m deeper than that distance, so the roof reaches from
    // 6.12 m behind the base to 1.5 m in front and covers the first tier too.
    builder.Box(axes, Place(base, axes, 0.0f, roofY, back * 0.5f), {length + 1.0f, 0.25f, -back + 3.0f},
                Rgba(look.accentAltColour * 0.9f));
}

// Base is the foot of the front wall, not the middle of the house: the body extends backward from
// it, so depth never brings the wall nearer to the road.
void AddBuilding(MeshBuilder& builder, const glm::vec3& base, const glm::vec3& facing, Scatter& scatter,
                 const TrackLook& look)
{
    const glm::mat3 axes = Axes(facing);
    const float width = scatter.Range(10.0f, 18.0f);
    const float depth = scatter.Range(8.0f, 14.0f);
    const int floors = 2 + scatter.Index(4);
    const float height = 3.2f * static_cast<float>(floors);
    const glm::vec3 wallTones[3] = {look.rockColour, glm::mix(look.rockColour, look.accentColour, 0.35f),
                                    glm::mix(look.rockColour, glm::vec3(0.9f, 0.85f, 0.75f), 0.5f)};
    builder.SetGroundShade(base.y, 3.0f, 0.3f);
    // The index must match the number of wall tones; change both together.
    builder.Box(axes, Place(base, axes, 0.0f, height * 0.5f, -depth * 0.5f), {width, height, depth},
                Varied(wallTones[scatter.Index(3)], scatter, 0.08f));
    builder.ClearGroundShade();
    builder.Box(axes, Place(base, axes, 0.0f, height + 0.3f, -depth * 0.5f),
                {width + 0.4f, 0.6f, depth + 0.4f}, Rgba(look.rockColour * 0.6f));
    // Rows of windows on the side that faces the road, some lit after dark.
    const int columns = static_cast<int>(width / 3.0f);
    for (int f = 0; f < floors; ++f) {
        for (int c = 0; c < columns; ++c) {
            // The chance is drawn only when the lamps are lit, so a dark look makes no draw here.
            const bool isLit = look.areLampsLit && scatter.Chance(0.55f);
            builder.SetGlow(isLit ? 0.9f : 0.0f);
            const float x =
                -width * 0.5f + (static_cast<float>(c) + 0.5f) * width / static_cast<float>(columns);
            const float y = 3.2f * static_cast<float>(f) + 1.0f;
            // Set 3 cm in front of the wall, so the panes don't flicker against it.
            builder.Quad(Place(base, axes, x - 0.7f, y, 0.03f), Place(base, axes, x + 0.7f, y, 0.03f),
                         Place(base, axes, x + 0.7f, y + 1.5f, 0.03f),
                         Place(base, axes, x - 0.7f, y + 1.5f, 0.03f),
                         isLit ? LAMP : glm::vec4(0.16f, 0.2f, 0.26f, 1.0f));
        }
    }
    builder.SetGlow(0.0f);
}

void AddContainers(MeshBuilder& builder, const glm::vec3& base, const glm::vec3& facing, Scatter& scatter,
                   const TrackLook& look)
{
    const glm::mat3 axes = Axes(facing);
    const glm::vec3 tones[4] = {look.accentColour, look.accentAltColour, look.rockColour,
                                glm::mix(look.accentColour, look.accentAltColour, 0.5f)};
    // One to three stacks, each one to three high. They fill places from the left, at -2.6, 0 and
    // 2.6 m, so a single stack stands beside the base point, not on it.
    const int stacks = 1 + scatter.Index(3);
    for (int s = 0; s < stacks; ++s) {
        const int high = 1 + scatter.Index(3);
        for (int h = 0; h < high; ++h) {
            // Places are 2.6 m apart both sideways and upward, while a box is 2.45 by 2.55 m, so
            // thin gaps part the containers. The 12 m side runs along the facing, which turns the
            // short end to the front.
            builder.Box(axes, Place(base, axes, static_cast<float>(s) * 2.6f - 2.6f, 1.3f + 2.6f * h, 0.0f),
                        {2.45f, 2.55f, 12.0f}, Varied(tones[scatter.Index(4)], scatter, 0.1f));
        }
    }
}

} // namespace content
