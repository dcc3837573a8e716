#include "content/mesh/MeshBuilder.h"
#include "content/tracks/TrackDressing.h"
#include "content/tracks/TrackShape.h"

#include <cmath>

namespace content {

namespace {

constexpr float BEAM_LOW = 6.6f; // m above the road: over every car and the chase camera
constexpr float BEAM_HIGH = 8.2f;
constexpr float PILLAR_OUT = 6.0f; // m outside the barriers: the pillars show beside the HUD's lights
constexpr glm::vec4 FRAME{0.2f, 0.21f, 0.24f, 1.0f};
constexpr glm::vec4 HOUSING{0.05f, 0.05f, 0.06f, 1.0f};

// A round lamp facing the grid behind the line (along -d).
void AddLampDisc(MeshBuilder& builder, const glm::vec3& centre, const glm::vec3& r, float radius)
{
    std::vector<glm::vec3> disc;
    for (int s = 0; s < 8; ++s) {
        const float a = 6.2831853f * static_cast<float>(s) / 8.0f;
        // Counter-clockwise seen from behind the line, where the cars wait.
        disc.push_back(centre - r * (std::cos(a) * radius) + glm::vec3(0, std::sin(a) * radius, 0));
    }
    builder.Polygon(disc, glm::vec4(0.95f, 0.95f, 0.95f, 1.0f));
}

} // namespace

void MakeGantry(const TrackShape& shape, TrackDressing& out)
{
    const CentreLine& line = shape.line;
    const glm::vec3 p = line.positions[0];
    const glm::vec3 r = line.rights[0];
    const glm::vec3 d = line.directions[0];
    const glm::mat3 axes(r, glm::vec3(0, 1, 0), d);
    const float half = shape.edgeHalf + PILLAR_OUT;
    const float drop = std::max(0.0f, shape.Height(0));

    out.gantry = std::make_shared<engine::MeshData>();
    MeshBuilder frame(*out.gantry);
    for (float side : {-1.0f, 1.0f}) {
        const float height = BEAM_HIGH + drop;
        frame.SetGroundShade(p.y - drop, 1.5f, 0.35f);
        frame.Box(axes, p + r * (side * half) + glm::vec3(0, height * 0.5f - drop, 0), {0.8f, height, 0.8f},
                  FRAME);
        frame.ClearGroundShade();
    }
    const glm::vec3 beam = p + glm::vec3(0, (BEAM_LOW + BEAM_HIGH) * 0.5f, 0);
    frame.Box(axes, beam, {half * 2.0f + 0.8f, BEAM_HIGH - BEAM_LOW, 0.9f}, FRAME);
    // A chequered band on both faces of the beam.
    const int squares = static_cast<int>(half * 2.0f / 0.8f);
    const float size = half * 2.0f / static_cast<float>(squares);
    for (float face : {-1.0f, 1.0f}) {
        for (int row = 0; row < 2; ++row) {
            for (int c = 0; c < squares; ++c) {
                const bool isDark = (row + c) % 2 == 0;
                const float x0 = -half + size * static_cast<float>(c);
                const float y0 = BEAM_HIGH - 0.15f - size * static_cast<float>(row + 1);
                const glm::vec3 o = p + d * (face * 0.46f) + glm::vec3(0, y0, 0);
                const glm::vec3 a = o + r * x0, b = o + r * (x0 + size);
                const glm::vec3 up(0, size, 0);
                const glm::vec4 colour = isDark ? glm::vec4(0.06f, 0.06f, 0.07f, 1.0f) : glm::vec4(0.95f);
                if (face > 0) {
                    frame.Quad(a, b, b + up, a + up, colour);
                } else {
                    frame.Quad(b, a, a + up, b + up, colour);
                }
            }
        }
    }
    // Three lamp pods under the beam, and a column of three lamps on each pillar (seen past the HUD from
    // the back of the grid), all facing the grid behind the line. Lamp k's renderer holds all of its
    // lamps: two in pod k, one on each pillar.
    for (float side : {-1.0f, 1.0f}) {
        frame.Box(axes, p + r * (side * half) + glm::vec3(0, 3.0f, 0) - d * 0.42f, {0.7f, 2.5f, 0.08f},
                  HOUSING);
    }
    for (int k = 0; k < 3; ++k) {
        const float x = (static_cast<float>(k) - 1.0f) * 2.2f;
        const glm::vec3 pod = p + r * x + glm::vec3(0, BEAM_LOW - 0.55f, 0) - d * 0.1f;
        frame.Box(axes, pod, {1.3f, 1.1f, 0.5f}, HOUSING);
        auto lamps = std::make_shared<engine::MeshData>();
        MeshBuilder builder(*lamps);
        builder.SetGlow(1.0f);
        for (float offset : {-0.3f, 0.3f}) {
            AddLampDisc(builder, pod + r * offset - d * 0.26f, r, 0.24f);
        }
        for (float side : {-1.0f, 1.0f}) {
            AddLampDisc(builder,
                        p + r * (side * half) + glm::vec3(0, 3.8f - 0.8f * static_cast<float>(k), 0) -
                            d * 0.47f,
                        r, 0.26f);
        }
        out.gantryLamps[static_cast<std::size_t>(k)] = lamps;
    }
}

} // namespace content
