/*
 * Generates the garage's scenery in code and hangs it under one "Stage" object. Three functions
 * each fill a mesh, with the colours passed along with the shapes, and a small helper turns each
 * mesh into a child with a renderer. The light and fog settings go on the stage itself, which also
 * serves as the point the shadows are centred on. Neighbouring pieces share radii and heights, so
 * a change to one usually has to be made in the piece beside it too.
 */
#include "content/menu/GarageStage.h"

#include "content/mesh/MeshBuilder.h"
#include "engine/render/Environment.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

#include <cmath>
#include <memory>

namespace content {

namespace {

constexpr float TAU = 6.2831853f;
constexpr float TURNTABLE_RADIUS = 3.3f;
constexpr glm::vec4 FLOOR{0.62f, 0.64f, 0.68f, 1.0f};
constexpr glm::vec4 ACCENT{0.25f, 0.6f, 1.0f, 1.0f};

glm::vec3 OnCircle(float radius, float angle, float y)
{
    // Angle 0 is on +X and a quarter turn on +Z.
    return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

// A flat ring between two radii, facing up.
void AddRing(MeshBuilder& builder, float inner, float outer, float y, int sides, const glm::vec4& colour)
{
    // The last side ends at k + 1 = sides, a full turn, which closes the ring. An inner radius of
    // 0 is allowed: the quads then shrink to triangles and the ring is a full disc.
    for (int k = 0; k < sides; ++k) {
        const float a0 = TAU * static_cast<float>(k) / static_cast<float>(sides);
        const float a1 = TAU * static_cast<float>(k + 1) / static_cast<float>(sides);
        builder.Quad(OnCircle(inner, a0, y), OnCircle(inner, a1, y), OnCircle(outer, a1, y),
                     OnCircle(outer, a0, y), colour);
    }
}

std::shared_ptr<engine::MeshData> FloorMesh()
{
    auto mesh = std::make_shared<engine::MeshData>();
    MeshBuilder builder(*mesh);
    // Bands of slightly different grey, so the turning view is seen to turn.
    const float radii[] = {TURNTABLE_RADIUS + 0.3f, 5.5f, 5.7f, 9.0f, 9.15f, 14.0f, 40.0f, 120.0f};
    // Eight radii make seven bands, and the bound is written out, so it must change with the list.
    // The odd bands are darker: 5.5 to 5.7, 9.0 to 9.15 and 14 to 40.
    for (int i = 0; i + 1 < 8; ++i) {
        const float shade = i % 2 == 1 ? 0.9f : 1.0f;
        AddRing(builder, radii[i], radii[i + 1], 0.0f, 48, glm::vec4(glm::vec3(FLOOR) * shade, 1.0f));
    }
    // A darker apron just round the turntable: its contact with the floor.
    AddRing(builder, TURNTABLE_RADIUS - 0.1f, TURNTABLE_RADIUS + 0.3f, 0.0f, 48,
            glm::vec4(glm::vec3(FLOOR) * 0.7f, 1.0f));
    return mesh;
}

std::shared_ptr<engine::MeshData> TurntableMesh()
{
    auto mesh = std::make_shared<engine::MeshData>();
    MeshBuilder builder(*mesh);
    constexpr int SIDES = 48;
    const glm::vec4 deck{0.16f, 0.17f, 0.19f, 1.0f};
    // The plinth stops 0.04 below the top, at 0.21, and leaves that height to the lit rim.
    builder.Frustum({0.0f, 0.0f, 0.0f}, {0.0f, TURNTABLE_TOP - 0.04f, 0.0f}, TURNTABLE_RADIUS,
                    TURNTABLE_RADIUS - 0.05f, SIDES, {0.1f, 0.1f, 0.12f, 1.0f});
    // The deck's three rings lie at one height and meet without overlapping: 0 to 2.95, a pale
    // line to 3.0, then on to 3.25, where the rim stands.
    AddRing(builder, 0.0f, TURNTABLE_RADIUS - 0.35f, TURNTABLE_TOP, SIDES, deck);
    AddRing(builder, TURNTABLE_RADIUS - 0.35f, TURNTABLE_RADIUS - 0.3f, TURNTABLE_TOP, SIDES,
            {0.5f, 0.52f, 0.56f, 1.0f});
    AddRing(builder, TURNTABLE_RADIUS - 0.3f, TURNTABLE_RADIUS - 0.05f, TURNTABLE_TOP, SIDES, deck);
    // The lit rim between the plinth and the deck.
    builder.SetGlow(1.0f);
    builder.Frustum({0.0f, TURNTABLE_TOP - 0.04f, 0.0f}, {0.0f, TURNTABLE_TOP, 0.0f},
                    TURNTABLE_RADIUS - 0.05f, TURNTABLE_RADIUS - 0.05f, SIDES, ACCENT, true);
    return mesh;
}

std::shared_ptr<engine::MeshData> LightColumnsMesh()
{
    auto mesh = std::make_shared<engine::MeshData>();
    MeshBuilder builder(*mesh);
    constexpr int COUNT = 10;
    constexpr float RADIUS = 11.0f;
    for (int k = 0; k < COUNT; ++k) {
        // Half a step of offset puts the first column at 18 degrees, with the others 36 degrees
        // apart.
        const float a = TAU * (static_cast<float>(k) + 0.5f) / COUNT;
        const glm::vec3 foot = OnCircle(RADIUS, a, 0.0f);
        const glm::vec3 out = glm::normalize(glm::vec3(foot.x, 0.0f, foot.z));
        // The box's own axes: X along the circle, Y up and Z outward, so every column turns its
        // broad face to the car.
        const glm::mat3 axes(glm::vec3(-out.z, 0.0f, out.x), glm::vec3(0, 1, 0), out);
        // Needed on every pass, because the strip of the column before left the glow on.
        builder.SetGlow(0.0f);
        builder.Box(axes, foot + glm::vec3(0.0f, 2.6f, 0.0f), {0.7f, 5.2f, 0.4f}, {0.3f, 0.31f, 0.34f, 1.0f});
        builder.SetGlow(1.0f);
        // The column's inner face is 0.2 from its centre. A strip 0.04 thick centred at 0.21 sinks
        // 0.01 into it and stands 0.03 proud, so the two faces do not flicker against each other.
        builder.Box(axes, foot + glm::vec3(0.0f, 2.6f, 0.0f) - out * 0.21f, {0.16f, 4.6f, 0.04f},
                    {0.85f, 0.92f, 1.0f, 1.0f});
    }
    return mesh;
}

void AddPart(engine::GameObject& parent, const char* name, std::shared_ptr<engine::MeshData> mesh,
             std::shared_ptr<const engine::Material> material = nullptr)
{
    engine::GameObject& object = engine::GameObject::Create(name, &parent.transform());
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.material = std::move(material);
}

void AddStudioLight(engine::GameObject& parent, engine::GameObject& focus)
{
    auto& e = parent.AddComponent<engine::Environment>();
    e.sunDirection = {0.45f, 0.85f, 0.35f};
    e.sunColor = {1.05f, 1.0f, 0.92f};
    e.skyColor = {0.56f, 0.62f, 0.72f};
    e.horizonColor = {0.8f, 0.82f, 0.86f};
    e.groundColor = {0.42f, 0.42f, 0.45f};
    e.ambientIntensity = 0.8f;
    // Fog in the horizon's colour makes the floor melt into the backdrop. It is complete at 70,
    // well before the floor's edge at 120, so that edge is not seen. Must follow the horizon
    // colour's assignment.
    e.fogColor = e.horizonColor;
    e.fogStart = 14.0f;
    e.fogEnd = 70.0f;
    e.shadowStrength = 0.7f;
    e.shadowDistance = 12.0f;
    e.sunDiscSize = 0.0f;
    // The stage's origin is the turntable's centre, so the short shadow distance is spent around
    // the car.
    e.shadowFocus = &focus;
}

} // namespace

void BuildGarageStage(engine::GameObject& parent)
{
    engine::GameObject& stage = engine::GameObject::Create("Stage", &parent.transform());
    AddPart(stage, "Floor", FloorMesh());
    auto deckMaterial = std::make_shared<engine::Material>();
    deckMaterial->name = "turntable";
    deckMaterial->gloss = 0.35f;
    AddPart(stage, "Turntable", TurntableMesh(), deckMaterial);
    AddPart(stage, "LightColumns", LightColumnsMesh());
    // The stage is both the object that carries the light and the one its shadows follow.
    AddStudioLight(stage, stage);
}

} // namespace content
