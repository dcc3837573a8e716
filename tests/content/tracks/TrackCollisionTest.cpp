/*
 * Checks each track's collision pieces against Bullet's own internal-edge pass, and checks that
 * splitting the barriers in two loses nothing. Internal edges tell Bullet which edges lie between
 * neighbouring triangles, so that bodies do not catch on them. They are worked out per piece,
 * which is why the two barrier halves must not touch. Both tests run once for every track.
 */
#include "content/tracks/TrackBuilder.h"
#include "engine/physics/CollisionMesh.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace {

// Bullet's own internal-edge pass, on the same triangles, walking its own tree.
void ExpectBulletsInternalEdges(const engine::CollisionMesh& collision, const char* piece)
{
    SCOPED_TRACE(piece);
    auto& shape = const_cast<engine::CollisionMesh&>(collision).Shape();
    // A second shape over the same triangles, with a tree of its own. Bullet's pass attaches its
    // result to the shape it is given and does nothing if one is already there, so it can't be run
    // on the piece's own shape.
    btBvhTriangleMeshShape reference(shape.getMeshInterface(), true, true);
    btTriangleInfoMap expected;
    btGenerateInternalEdgeInfo(&reference, &expected);
    const btTriangleInfoMap& made = collision.EdgeInfo();
    ASSERT_EQ(made.size(), expected.size());
    // Two empty maps would agree on everything and prove nothing.
    ASSERT_GT(made.size(), 0);
    int differing = 0;
    for (int i = 0; i < expected.size(); ++i) {
        const btTriangleInfo* want = expected.getAtIndex(i);
        // Looked up by key, because the two maps may hold the same triangles in a different order.
        const btTriangleInfo* got = made.find(expected.getKeyAtIndex(i));
        ASSERT_NE(got, nullptr) << "triangle key " << expected.getKeyAtIndex(i).getUid1();
        differing += got->m_flags != want->m_flags || got->m_edgeV0V1Angle != want->m_edgeV0V1Angle ||
                             got->m_edgeV1V2Angle != want->m_edgeV1V2Angle ||
                             got->m_edgeV2V0Angle != want->m_edgeV2V0Angle
                         ? 1
                         : 0;
    }
    EXPECT_EQ(differing, 0) << "of " << expected.size() << " triangles";
    EXPECT_EQ(shape.getTriangleInfoMap(), &made) << "the collision shape uses them";
}

class TrackCollision : public ::testing::TestWithParam<int>
{
};

TEST_P(TrackCollision, KnowsTheInternalEdgesBulletFinds)
{
    const auto track = content::PrepareTrack(GetParam());
    ASSERT_TRUE(track->IsValid());
    ExpectBulletsInternalEdges(*track->roadCollision, "road");
    ExpectBulletsInternalEdges(*track->leftBarrierCollision, "left barrier");
    ExpectBulletsInternalEdges(*track->rightBarrierCollision, "right barrier");
    ExpectBulletsInternalEdges(*track->groundCollision, "ground");
}

TEST_P(TrackCollision, BarrierHalvesHoldEveryWallAndShareNoCorner)
{
    const auto track = content::PrepareTrack(GetParam());
    const engine::MeshData& barriers = *track->meshes.barriers;
    const engine::TriangleGrid& left = track->leftBarrierCollision->Grid();
    const engine::TriangleGrid& right = track->rightBarrierCollision->Grid();
    // The counts must add up to the whole mesh, so a wall left out of both halves, or put in both,
    // shows here.
    EXPECT_EQ(static_cast<std::size_t>(left.TriangleCount() + right.TriangleCount()),
              barriers.TriangleCount());
    using Point = std::tuple<float, float, float>;
    // Corners are matched by exact coordinates, so only points with equal values count as shared.
    std::set<Point> leftCorners;
    for (int t = 0; t < left.TriangleCount(); ++t) {
        for (const glm::vec3& c : left.Corners(t)) {
            leftCorners.insert({c.x, c.y, c.z});
        }
    }
    int shared = 0;
    for (int t = 0; t < right.TriangleCount(); ++t) {
        for (const glm::vec3& c : right.Corners(t)) {
            shared += static_cast<int>(leftCorners.count({c.x, c.y, c.z}));
        }
    }
    EXPECT_EQ(shared, 0) << "no edge joins the two sides, so each knows all its internal edges";
}

INSTANTIATE_TEST_SUITE_P(Tracks, TrackCollision, ::testing::Range(0, content::TRACK_COUNT));

} // namespace
