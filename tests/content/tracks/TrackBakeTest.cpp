/*
 * Checks that collision structures read from the build's bake are the same as those a track makes
 * for itself, and that a bake for other triangles is refused. PrepareTrack gives the baked track
 * and MadeAfresh the same track without its bake. The two are compared piece by piece in memory,
 * and then in behaviour, by sliding a box over both roads in separate Bullet worlds.
 */
#include "content/tracks/TrackBake.h"
#include "content/tracks/TrackBuilder.h"
#include "content/tracks/TrackData.h"
#include "engine/physics/CollisionMesh.h"

#include <BulletCollision/BroadphaseCollision/btQuantizedBvh.h>
#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include <cstring>

namespace {

using Pieces = std::vector<const engine::CollisionMesh*>;

// The order is fixed, so one index means the same piece in both tracks and in the failure message.
Pieces PiecesOf(const content::PreparedTrack& track)
{
    return {track.roadCollision.get(), track.leftBarrierCollision.get(), track.rightBarrierCollision.get(),
            track.groundCollision.get()};
}

// The same tree, internal edges and grid cells, byte for byte (the tree's first word, its table pointer,
// aside).
void ExpectSameStructures(const engine::CollisionMesh& made, const engine::CollisionMesh& baked)
{
    const engine::CollisionBake a = made.Bake();
    const engine::CollisionBake b = baked.Bake();
    ASSERT_TRUE(a.tree && b.tree);
    // The sizes must agree before the bytes are compared, or memcmp could read past the end of the
    // shorter tree.
    ASSERT_EQ(a.tree->Size(), b.tree->Size());
    EXPECT_EQ(std::memcmp(a.tree->Data() + sizeof(void*), b.tree->Data() + sizeof(void*),
                          a.tree->Size() - sizeof(void*)),
              0);
    ASSERT_EQ(a.edges.size(), b.edges.size());
    EXPECT_EQ(std::memcmp(a.edges.data(), b.edges.data(), a.edges.size() * sizeof(engine::BakedEdge)), 0);
    // The cells are compared field by field, so a failure tells which part of the grid differs.
    EXPECT_EQ(a.cells.origin, b.cells.origin);
    EXPECT_EQ(a.cells.cellSize, b.cells.cellSize);
    EXPECT_EQ(a.cells.columns, b.cells.columns);
    EXPECT_EQ(a.cells.rows, b.cells.rows);
    EXPECT_EQ(a.cells.cellStart, b.cells.cellStart);
    EXPECT_EQ(a.cells.cellTriangles, b.cells.cellTriangles);
}

std::shared_ptr<content::PreparedTrack> MadeAfresh(int trackNumber)
{
    std::string error;
    std::optional<content::TrackData> data =
        content::LoadTrackData(content::TrackFilePath(trackNumber), error);
    EXPECT_TRUE(data) << error;
    return content::PrepareTrackData(std::move(*data)); // no track number: no bake is read
}

// The parameter is the track number.
class TrackBake : public ::testing::TestWithParam<int>
{
};

TEST_P(TrackBake, BuildsBakeGivesTheStructuresATrackMakesItself)
{
    const auto baked = content::PrepareTrack(GetParam());
    const auto made = MadeAfresh(GetParam());
    const Pieces bakedPieces = PiecesOf(*baked);
    const Pieces madePieces = PiecesOf(*made);
    for (std::size_t i = 0; i < bakedPieces.size(); ++i) {
        SCOPED_TRACE("piece " + std::to_string(i));
        // Without this check the comparison could pass for the wrong reason: a bake that was not
        // used leaves both pieces made the same way.
        EXPECT_TRUE(bakedPieces[i]->IsFromBake()) << "the build's bake is there and matches its triangles";
        EXPECT_FALSE(madePieces[i]->IsFromBake());
        ExpectSameStructures(*madePieces[i], *bakedPieces[i]);
    }
}

INSTANTIATE_TEST_SUITE_P(Tracks, TrackBake, ::testing::Range(0, content::TRACK_COUNT));

TEST(TrackBake, BakeOfOtherTrianglesIsIgnored)
{
    const auto track = MadeAfresh(1);
    // Taken from a real piece of the same track, so the bake is well formed and only its triangles
    // are wrong.
    const engine::CollisionBake roadBake = track->roadCollision->Bake();
    // The ground's triangles with the road's bake: built as if there were none, and still right.
    const engine::CollisionMesh ground(*track->meshes.ground, 0, track->meshes.ground->TriangleCount(),
                                       &roadBake);
    EXPECT_FALSE(ground.IsFromBake());
    ExpectSameStructures(*track->groundCollision, ground);
}

// A box sliding across the road's seams in a world of its own, its pose after each step.
std::vector<btTransform> SlideOver(engine::CollisionMesh& road, const glm::vec3& start)
{
    // Each call builds its own world and solver, so nothing carries over from one run to the next
    // and the road is the only difference between them.
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher(&config);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &config);
    btCollisionObject ground;
    ground.setCollisionShape(&road.Shape());
    world.addCollisionObject(&ground);
    btBoxShape box(btVector3(0.9f, 0.3f, 2.2f));
    btVector3 inertia;
    box.calculateLocalInertia(1200.0f, inertia);
    btRigidBody body(1200.0f, nullptr, &box, inertia);
    // Starts 1 m above the given point and turned about all three axes, so it does not land flat.
    body.setWorldTransform(
        btTransform(btQuaternion(0.1f, 0.2f, 0.05f), btVector3(start.x, start.y + 1.0f, start.z)));
    body.setLinearVelocity(btVector3(12.0f, 0.0f, 25.0f));
    world.addRigidBody(&body);
    std::vector<btTransform> poses;
    for (int step = 0; step < 150; ++step) {
        // With zero substeps Bullet advances by exactly the time given, in one step, instead of
        // splitting it into fixed ones. 150 steps of 0.02 s make 3 s.
        world.stepSimulation(0.02f, 0);
        poses.push_back(body.getWorldTransform());
    }
    // The body, the ground and the box are destroyed before the world, being declared after it, so
    // the world must let go of them first.
    world.removeRigidBody(&body);
    world.removeCollisionObject(&ground);
    return poses;
}

TEST(TrackBake, BodyOnABakedRoadMovesAsOnAMadeOne)
{
    const auto baked = content::PrepareTrack(2);
    const auto made = MadeAfresh(2);
    ASSERT_TRUE(baked->roadCollision->IsFromBake());
    const glm::vec3 start = baked->line.positions[40];
    const std::vector<btTransform> onBaked = SlideOver(*baked->roadCollision, start);
    const std::vector<btTransform> onMade = SlideOver(*made->roadCollision, start);
    ASSERT_EQ(onBaked.size(), onMade.size());
    for (std::size_t i = 0; i < onMade.size(); ++i) {
        // Compared exactly, with no tolerance: the same structures must give the same contacts in
        // the same order, and a small difference would grow over the steps. The first one ends the
        // test and names its step.
        ASSERT_TRUE(onBaked[i].getOrigin() == onMade[i].getOrigin() &&
                    onBaked[i].getBasis() == onMade[i].getBasis())
            << "step " << i;
    }
    // Guards against two boxes that agree only because neither ever fell.
    EXPECT_LT(onMade.back().getOrigin().y(), start.y + 1.0f) << "the box came down onto the road";
}

} // namespace
