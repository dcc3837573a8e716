/*
 * Static ray queries and the narrow-phase skip for static meshes are held against known answers. A
 * seeded batch of rays through a turned mesh and a box must agree with Bullet's own ray test, then
 * a two-triangle grid is asked directly with answers worked out by hand. Last, a body between two
 * far walls must get no narrow phase until it comes near one. The mesh builders return
 * object-space geometry, so placing it is up to the object that carries the collider.
 */
#include "PhysicsHarness.h"
#include "StaticRayCheck.h"

#include "engine/physics/TriangleGrid.h"

#include <glm/gtc/quaternion.hpp>

#include <limits>
#include <random>

namespace {

using physicstest::PhysicsTest;
using physicstest::Ray;

// A bumpy sheet of 1.5 m quads with random heights, in its object's space.
std::shared_ptr<engine::MeshData> BumpySheet(std::mt19937& random, int size)
{
    auto mesh = std::make_shared<engine::MeshData>();
    std::uniform_real_distribution<float> height(-0.4f, 0.4f);
    for (int z = 0; z <= size; ++z) {
        for (int x = 0; x <= size; ++x) {
            mesh->positions.push_back({x * 1.5f, height(random), z * 1.5f});
        }
    }
    for (int z = 0; z < size; ++z) {
        for (int x = 0; x < size; ++x) {
            // Rows are size + 1 vertices long. With size 20, the quad at x 3, z 2 has a = 2 * 21 +
            // 3 = 45, b = 46, c = 66 and d = 67. The index order below winds both triangles to
            // face up.
            const auto a = static_cast<std::uint32_t>(z * (size + 1) + x);
            const auto b = a + 1, c = a + static_cast<std::uint32_t>(size + 1), d = c + 1;
            for (std::uint32_t index : {a, c, b, b, c, d}) {
                mesh->indices.push_back(index);
            }
        }
    }
    return mesh;
}

TEST_F(PhysicsTest, StaticRaysMeetAMovedTurnedMeshAndABoxWhereBulletsRayTestDoes)
{
    std::mt19937 random(7u);
    auto sheet = BumpySheet(random, 20);
    engine::GameObject& ground = Make("Ground", {30.0f, 2.0f, -10.0f});
    // The right-hand factor acts first: the sheet is tilted 10 degrees about x, then turned 25
    // degrees about y, so neither of its sides lines up with a world axis.
    ground.transform().SetRotation(glm::angleAxis(glm::radians(25.0f), glm::vec3(0, 1, 0)) *
                                   glm::angleAxis(glm::radians(10.0f), glm::vec3(1, 0, 0)));
    ground.AddComponent<engine::MeshCollider>().mesh = sheet;
    engine::GameObject& block = Make("Block", {40.0f, 3.0f, 0.0f});
    Box(block, {4.0f, 2.0f, 6.0f});
    World().Sync();

    physicstest::TriangleSoup soup;
    // The soup needs world-space triangles, as the rays are in world space. A copy is moved
    // because the collider shares the original sheet, which would otherwise be transformed twice.
    engine::MeshData placed = *sheet;
    for (glm::vec3& p : placed.positions) {
        p = ground.transform().TransformPoint(p);
    }
    soup.Add(placed);
    std::uniform_real_distribution<float> x(25.0f, 60.0f), y(-2.0f, 8.0f), z(-15.0f, 25.0f), d(-1.0f, 1.0f),
        length(0.3f, 12.0f);
    std::vector<Ray> rays;
    for (int i = 0; i < 4000; ++i) {
        const glm::vec3 from(x(random), y(random), z(random));
        const glm::vec3 direction = glm::normalize(glm::vec3(d(random), d(random) - 1.0f, d(random)));
        rays.push_back({from, from + direction * length(random)});
    }
    const physicstest::RayComparison result = physicstest::CompareWithBullet(World(), soup, rays);
    EXPECT_EQ(result.mismatches, 0);
    // Zero mismatches would also come out if both sides missed everything, so a least number of
    // hits is asked for too.
    EXPECT_GT(result.hits, 500) << "the rays find the shapes";
}

TEST(TriangleGrid, AnswersOnlyForItsTrianglesAndShrugsOffBadRays)
{
    // Vertices 0 to 2 lie at y 0 and 3 to 5 at y 5. The slanted edge of both triangles is x + z =
    // 10, so (2, 2) is inside and (9, 9) outside. Both are wound to face up, so the hit from below
    // shows that the normal turns toward the ray's start and does not follow the winding.
    const std::vector<float> vertices = {0, 0, 0, 10, 0, 0, 0, 0, 10, 0, 5, 0, 10, 5, 0, 0, 5, 10};
    const std::vector<int> indices = {0, 2, 1, 3, 5, 4}; // a floor and a ceiling 5 m above it
    const engine::TriangleGrid grid(vertices, indices);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float huge = 1e30f;
    struct Case
    {
        glm::vec3 from, to;
        bool isHit;
        float fraction;
        float normalY;
        const char* why;
    };
    // The fraction is the share of the segment covered before the hit: y 6 to -1 is 7 m and the
    // ceiling at 5 is 1 m along, hence 1/7. Misses leave the last two numbers unread.
    const Case cases[] = {
        {{2, 1, 2}, {2, -1, 2}, true, 0.5f, 1.0f, "down onto the floor"},
        {{2, 4, 2}, {2, 6, 2}, true, 0.5f, -1.0f, "up into the ceiling, normal toward the start"},
        {{2, 6, 2}, {2, -1, 2}, true, 1.0f / 7.0f, 1.0f, "the nearer of two"},
        {{9, 1, 9}, {9, -1, 9}, false, 0, 0, "beside the slanted edge"},
        {{-5, 1, 2}, {-5, -1, 2}, false, 0, 0, "outside the grid"},
        {{2, 1, 2}, {2, 0.5f, 2}, false, 0, 0, "short of the floor"},
        {{nan, 1, 2}, {2, -1, 2}, false, 0, 0, "not a number"},
        {{huge, 1, -huge}, {huge, -1, -huge}, false, 0, 0, "far beyond any cell"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        engine::TriangleHit hit;
        ASSERT_EQ(grid.Raycast(c.from, c.to, hit), c.isHit);
        if (c.isHit) {
            EXPECT_NEAR(hit.fraction, c.fraction, 1e-5f);
            EXPECT_NEAR(hit.normal.y, c.normalY, 1e-5f);
        }
    }
    EXPECT_TRUE(grid.AnyTriangleNear({1, -0.1f, 1}, {2, 0.1f, 2}));
    EXPECT_FALSE(grid.AnyTriangleNear({1, 1, 1}, {2, 4, 2})) << "between floor and ceiling";
    EXPECT_FALSE(grid.AnyTriangleNear({20, -1, 20}, {21, 6, 21})) << "beyond the mesh";
    EXPECT_FALSE(engine::TriangleGrid({}, {}).AnyTriangleNear({-1, -1, -1}, {1, 1, 1})) << "an empty grid";
}

// Two walls 40 m apart as one static mesh: a box between them lies inside the mesh's bounds.
std::shared_ptr<engine::MeshData> TwoWalls()
{
    auto mesh = std::make_shared<engine::MeshData>();
    for (float x : {-20.0f, 20.0f}) {
        // Taken before the insert, so the new corners are base to base + 3. The right wall has
        // base 4 and its triangles become 4 5 6 and 4 6 7.
        const auto base = static_cast<std::uint32_t>(mesh->positions.size());
        mesh->positions.insert(mesh->positions.end(), {{x, -1, -50}, {x, 5, -50}, {x, 5, 50}, {x, -1, 50}});
        for (std::uint32_t index : {0u, 1u, 2u, 0u, 2u, 3u}) {
            mesh->indices.push_back(base + index);
        }
    }
    return mesh;
}

// Contact points between the body and the static mesh, and whether Bullet's narrow phase has taken up
// the pair at all.
std::pair<int, bool> ContactsWithMesh(engine::PhysicsWorld& world, const btCollisionObject* body)
{
    btDispatcher& dispatcher = *world.World().getDispatcher();
    // Points are summed because Bullet can keep a manifold that holds no contact. The other body
    // is not checked to be the mesh, so the result fits only a scene where the body has nothing
    // else to touch.
    int points = 0;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        if (manifold.getBody0() == body || manifold.getBody1() == body) {
            points += manifold.getNumContacts();
        }
    }
    bool isTakenUp = false;
    btBroadphasePairArray& pairs = world.World().getPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
        // Bullet fills m_algorithm when its dispatcher takes up a pair, so a pair that merely
        // overlaps in bounds can leave it null. The body may be either proxy of the pair.
        isTakenUp = isTakenUp || (pairs[i].m_algorithm && (pairs[i].m_pProxy0->m_clientObject == body ||
                                                           pairs[i].m_pProxy1->m_clientObject == body));
    }
    return {points, isTakenUp};
}

TEST_F(PhysicsTest, ABodyAmongAStaticMeshsTrianglesButNearNoneSkipsItsNarrowPhase)
{
    World().SetGravity(glm::vec3(0.0f));
    Make("Walls").AddComponent<engine::MeshCollider>().mesh = TwoWalls();
    engine::GameObject& ball = Make("Ball", {0, 2, 0});
    Box(ball, {1, 1, 1});
    auto& body = Body(ball);
    Steps(2);
    const btCollisionObject* bullet = body.Body();
    EXPECT_EQ(ContactsWithMesh(World(), bullet), std::make_pair(0, false)) << "far from both walls";

    for (int i = 0; i < 400; ++i) { // over to the right wall and pressed against it
        // Set again before each step, since contact with the wall takes the speed away and the
        // ball would stop pressing.
        body.SetVelocity({3, 0, 0});
        Steps(1);
    }
    EXPECT_LT(ball.transform().Position().x, 20.0f) << "the wall holds it";
    EXPECT_GT(ContactsWithMesh(World(), bullet).first, 0) << "pressed against the wall";

    body.Teleport({0, 2, 0}, glm::quat(1, 0, 0, 0));
    Steps(2);
    EXPECT_EQ(ContactsWithMesh(World(), bullet).first, 0) << "the wall's contacts are gone once far away";
}

} // namespace
