/*
 * Makes the small meshes that are repeated beside a track and the matrices that set them down.
 * MakeRoadsideMeshes calls one maker per kind and files the result under its enum value, the same
 * index the placements use. The makers build around the origin, with length along +x, which is the
 * frame Placement turns, scales and moves. A kind the look rules out keeps null meshes, and trees
 * have no far mesh, so a caller has to check the pointers.
 */
#include "content/tracks/TrackRoadside.h"

#include "content/mesh/MeshBuilder.h"
#include "content/mesh/Scatter.h"
#include "content/tracks/TrackProps.h"

namespace content {

namespace {

constexpr glm::vec4 WHITE{0.92f, 0.92f, 0.9f, 1.0f};
constexpr glm::vec4 REFLECTOR{0.95f, 0.45f, 0.1f, 1.0f};
constexpr glm::vec4 STEEL{0.45f, 0.47f, 0.5f, 1.0f};
constexpr glm::vec4 WIRE{0.3f, 0.32f, 0.34f, 1.0f};
constexpr glm::vec4 WOOD{0.45f, 0.33f, 0.22f, 1.0f};
constexpr glm::vec4 TYRE{0.09f, 0.09f, 0.1f, 1.0f};

glm::vec4 Rgba(const glm::vec3& c)
{
    return glm::vec4(glm::clamp(c, 0.0f, 1.0f), 1.0f);
}

// Runs make on a builder bound to a fresh mesh; the trimming comes last, once all the shapes are
// in.
std::shared_ptr<engine::MeshData> Build(const auto& make)
{
    auto mesh = std::make_shared<engine::MeshData>();
    MeshBuilder builder(*mesh);
    make(builder);
    mesh->ShrinkToFit();
    return mesh;
}

RoadsideMesh MakePosts()
{
    // A white post with an orange reflector band, seen from either way along the road.
    RoadsideMesh m;
    m.near = Build([](MeshBuilder& b) {
        // The shade is cleared again before the band and cap, so it is set for the body alone. The
        // boxes stack without gaps: 0 to 1.1, 1.1 to 1.3 and 1.3 to 1.4 m.
        b.SetGroundShade(0.0f, 0.5f, 0.3f);
        b.Box({0.0f, 0.55f, 0.0f}, {0.14f, 1.1f, 0.14f}, WHITE);
        b.ClearGroundShade();
        b.Box({0.0f, 1.2f, 0.0f}, {0.15f, 0.2f, 0.15f}, REFLECTOR);
        b.Box({0.0f, 1.35f, 0.0f}, {0.14f, 0.1f, 0.14f}, WHITE);
    });
    m.far = Build([](MeshBuilder& b) { b.Box({0.0f, 0.7f, 0.0f}, {0.15f, 1.4f, 0.15f}, WHITE); });
    m.detailDistance = 40.0f;
    m.drawDistance = 160.0f;
    return m;
}

RoadsideMesh MakeFence(FenceKind kind)
{
    RoadsideMesh m;
    if (kind == FenceKind::NONE) {
        return m;
    }
    const float half = FENCE_PANEL * 0.5f;
    if (kind == FenceKind::CATCH) {
        // A steel post, a top and a bottom rail, and the wire as a few thin strands between them.
        m.near = Build([&](MeshBuilder& b) {
            // Only the -x end has a post; in a row of panels the next one's post closes the other
            // end.
            b.Box({-half + 0.05f, 1.3f, 0.0f}, {0.1f, 2.6f, 0.1f}, STEEL);
            b.Box({0.0f, 2.55f, 0.0f}, {FENCE_PANEL, 0.08f, 0.08f}, STEEL);
            b.Box({0.0f, 0.15f, 0.0f}, {FENCE_PANEL, 0.08f, 0.08f}, STEEL);
            for (int k = 1; k < 4; ++k) {
                // Strands at 0.75, 1.35 and 1.95 m, evenly spaced between the rails at 0.15 and
                // 2.55.
                b.Box({0.0f, 0.15f + 0.6f * float(k), 0.0f}, {FENCE_PANEL, 0.03f, 0.03f}, WIRE);
            }
        });
        m.far = Build([&](MeshBuilder& b) {
            b.Box({-half + 0.05f, 1.3f, 0.0f}, {0.1f, 2.6f, 0.1f}, STEEL);
            b.Box({0.0f, 2.55f, 0.0f}, {FENCE_PANEL, 0.08f, 0.08f}, STEEL);
        });
    } else {
        // A post and three rails of wood.
        m.near = Build([&](MeshBuilder& b) {
            b.SetGroundShade(0.0f, 0.5f, 0.3f);
            b.Box({-half + 0.08f, 0.55f, 0.0f}, {0.16f, 1.1f, 0.16f}, WOOD);
            b.ClearGroundShade();
            for (float y : {0.35f, 0.65f, 0.95f}) {
                b.Box({0.0f, y, 0.0f}, {FENCE_PANEL, 0.1f, 0.06f}, WOOD);
            }
        });
        m.far = Build([&](MeshBuilder& b) {
            b.Box({-half + 0.08f, 0.55f, 0.0f}, {0.16f, 1.1f, 0.16f}, WOOD);
            b.Box({0.0f, 0.8f, 0.0f}, {FENCE_PANEL, 0.3f, 0.06f}, WOOD);
        });
    }
    m.detailDistance = 50.0f;
    m.drawDistance = 220.0f;
    return m;
}

RoadsideMesh MakeTyres(const TrackLook& look)
{
    // Two stacks of four tyres, the top ones painted in the track's accents.
    RoadsideMesh m;
    m.near = Build([&](MeshBuilder& b) {
        for (float x : {-0.33f, 0.33f}) {
            for (int k = 0; k < 5; ++k) {
                // Each stack has five rings 0.24 m apart, and k = 4 is the painted one. Its top is
                // at 0.96 + 0.23 = 1.19 m, close to the far box's 1.2.
                const glm::vec4 colour =
                    k == 4 ? Rgba(x < 0.0f ? look.accentColour : glm::vec3(0.92f)) : TYRE;
                b.Cylinder({x, 0.24f * float(k), 0.0f}, {0.0f, 1.0f, 0.0f}, 0.32f, 0.23f, 6, colour);
            }
        }
    });
    m.far = Build([](MeshBuilder& b) { b.Box({0.0f, 0.6f, 0.0f}, {1.3f, 1.2f, 0.62f}, TYRE); });
    m.detailDistance = 45.0f;
    m.drawDistance = 180.0f;
    return m;
}

RoadsideMesh MakeStones(const TrackLook& look)
{
    RoadsideMesh m;
    if (look.rocks <= 0.0f) {
        return m;
    }
    // A constant seed, so the stone does not depend on what else was scattered before it.
    Scatter scatter(977u);
    m.near = Build([&](MeshBuilder& b) { AddRock(b, glm::vec3(0.0f), 1.0f, scatter, look); });
    m.far = Build([&](MeshBuilder& b) {
        b.Box({0.0f, 0.3f, 0.0f}, {1.4f, 0.6f, 1.2f}, Rgba(look.rockColour));
    });
    m.detailDistance = 50.0f;
    m.drawDistance = 200.0f;
    return m;
}

RoadsideMesh MakeTrees(const TrackLook& look)
{
    RoadsideMesh m;
    if (look.trees == TreeKind::NONE) {
        return m;
    }
    Scatter scatter(4099u);
    m.near = Build([&](MeshBuilder& b) { AddTree(b, look.trees, glm::vec3(0.0f), 1.0f, scatter, look); });
    // Further out the same tree; at low detail it stops sooner.
    m.detailDistance = 300.0f;
    // Equal to the detail distance because there is no far mesh to fill a stretch between the two.
    m.drawDistance = 300.0f;
    return m;
}

} // namespace

// Stands and buildings decide first, so a cactus track with one stand still gets the catch fence;
// the tree kind counts only without them.
FenceKind FenceOf(const TrackLook& look)
{
    if (look.stands > 0 || look.buildings > 0.0f) {
        return FenceKind::CATCH;
    }
    if (look.trees == TreeKind::NONE || look.trees == TreeKind::CACTUS) {
        return FenceKind::NONE;
    }
    return FenceKind::RAIL;
}

std::array<RoadsideMesh, ROADSIDE_KINDS> MakeRoadsideMeshes(const TrackLook& look)
{
    std::array<RoadsideMesh, ROADSIDE_KINDS> meshes;
    meshes[static_cast<int>(RoadsideKind::POST)] = MakePosts();
    meshes[static_cast<int>(RoadsideKind::FENCE)] = MakeFence(FenceOf(look));
    meshes[static_cast<int>(RoadsideKind::TYRES)] = MakeTyres(look);
    meshes[static_cast<int>(RoadsideKind::STONE)] = MakeStones(look);
    meshes[static_cast<int>(RoadsideKind::TREE)] = MakeTrees(look);
    return meshes;
}

// Drops the climb from along, so things stay upright, and its length does not matter; it must not
// be zero or vertical, or normalising divides by zero. With along (0, 0, 2) and scale 1.5, the
// mesh's +x maps to (0, 0, 1.5) and its +z to (-1.5, 0, 0). base goes in unscaled.
glm::mat4 Placement(const glm::vec3& base, const glm::vec3& along, float scale)
{
    const glm::vec3 x = glm::normalize(glm::vec3(along.x, 0.0f, along.z));
    const glm::vec3 y(0.0f, 1.0f, 0.0f);
    const glm::vec3 z = glm::cross(x, y);
    return glm::mat4(glm::vec4(x * scale, 0.0f), glm::vec4(y * scale, 0.0f), glm::vec4(z * scale, 0.0f),
                     glm::vec4(base, 1.0f));
}

} // namespace content
