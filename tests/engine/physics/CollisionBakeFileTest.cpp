/*
 * Checks that the baked form of a collision mesh survives a trip through a file and is refused
 * when it does not fit. A mesh is built from triangles, its bake is written and read, and a second
 * mesh is made from the result and compared with the first. Failed reads return an empty list and
 * failed writes return false, both with a reason in the error string. The last test leaves out the
 * file and gives spoilt grid cells straight to the grid.
 */
#include "engine/physics/CollisionBakeFile.h"
#include "engine/TempFolder.h"
#include "engine/physics/CollisionMesh.h"

#include <BulletCollision/CollisionShapes/btTriangleInfoMap.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

namespace {

using enginetest::TempFolder;

// A small bumpy sheet of triangles: enough for a tree of several levels and internal edges.
engine::MeshData Sheet()
{
    // 13 by 13 points make 169 corners and 288 triangles. The heights run from 0 to 0.4, and
    // points next to each other along x or z never have the same height.
    engine::MeshData mesh;
    constexpr int SIDE = 12;
    for (int z = 0; z <= SIDE; ++z) {
        for (int x = 0; x <= SIDE; ++x) {
            mesh.positions.emplace_back(2.0f * x, 0.1f * ((x * 7 + z * 3) % 5), 2.0f * z);
        }
    }
    for (int z = 0; z < SIDE; ++z) {
        for (int x = 0; x < SIDE; ++x) {
            // Corners of one square, row by row: at x 0, z 0 they are 0, 1, 13 and 14, giving the
            // triangles 0, 13, 1 and 1, 13, 14.
            const std::uint32_t a = z * (SIDE + 1) + x, b = a + 1, c = a + SIDE + 1, d = c + 1;
            mesh.indices.insert(mesh.indices.end(), {a, c, b, b, c, d});
        }
    }
    return mesh;
}

class CollisionBakeFile : public ::testing::Test
{
protected:
    // Members are initialised in the order they are declared: made needs mesh, and path needs
    // folder, so keep them in this order.
    const engine::MeshData mesh = Sheet();
    const engine::CollisionMesh made{mesh};
    TempFolder folder;
    const std::string path = folder / "sheet.collision";
};

TEST_F(CollisionBakeFile, WrittenBakesComeBackAndAreTaken)
{
    const engine::CollisionBake bakes[] = {made.Bake(), made.Bake()};
    std::string error;
    ASSERT_TRUE(engine::WriteCollisionBakes(path, bakes, error)) << error;
    const std::vector<engine::CollisionBake> read = engine::ReadCollisionBakes(path, error);
    ASSERT_EQ(read.size(), 2u) << error;
    // Takes the second bake, which is only right if the reader found where the first one ends.
    const engine::CollisionMesh baked(mesh, 0, mesh.TriangleCount(), &read[1]);
    EXPECT_TRUE(baked.IsFromBake());
    EXPECT_EQ(baked.EdgeInfo().size(), made.EdgeInfo().size());
    const engine::CollisionBake again = baked.Bake();
    // Must stop the test on a difference, because the compare below reads this many bytes from
    // both trees.
    ASSERT_EQ(again.tree->Size(), bakes[0].tree->Size());
    // Starts one pointer's size into both trees, so the bytes before that may differ.
    EXPECT_EQ(std::memcmp(again.tree->Data() + sizeof(void*), bakes[0].tree->Data() + sizeof(void*),
                          again.tree->Size() - sizeof(void*)),
              0);
}

TEST_F(CollisionBakeFile, DamagedOrForeignFileIsRefusedWhole)
{
    const engine::CollisionBake bakes[] = {made.Bake()};
    std::string error;
    ASSERT_TRUE(engine::WriteCollisionBakes(path, bakes, error)) << error;
    const std::string good = TempFolder::Read(path);
    struct Case
    {
        std::string bytes;
        const char* why;
    };
    std::string flipped = good, foreign = good, longer = good + "extra";
    // Changes one bit and keeps the length, so only a check of the content can notice it.
    flipped[good.size() / 2] ^= 0x40;
    foreign[0] = 'X';
    const Case cases[] = {{"", "an empty file"},
                          {good.substr(0, 30), "cut inside the header"},
                          {good.substr(0, good.size() - 7), "cut inside the payload"},
                          {flipped, "one bit changed"},
                          {foreign, "not a bake"},
                          {longer, "bytes after the end"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        TempFolder::Write(path, c.bytes);
        // Cleared each time, so that a reason left by an earlier case cannot pass for this one's.
        error.clear();
        EXPECT_TRUE(engine::ReadCollisionBakes(path, error).empty());
        EXPECT_FALSE(error.empty());
    }
    error.clear();
    EXPECT_TRUE(engine::ReadCollisionBakes(folder / "none.collision", error).empty());
    EXPECT_FALSE(error.empty());
}

TEST_F(CollisionBakeFile, WriteToAMissingFolderFailsAndLeavesNothing)
{
    const engine::CollisionBake bakes[] = {made.Bake()};
    std::string error;
    const std::string nowhere = folder / "no/such/sheet.collision";
    EXPECT_FALSE(engine::WriteCollisionBakes(nowhere, bakes, error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(std::filesystem::exists(nowhere + ".partial"));
}

TEST_F(CollisionBakeFile, GridCellsThatDoNotFitTheTrianglesAreSortedAfresh)
{
    const engine::CollisionBake bake = made.Bake();
    struct Case
    {
        void (*spoil)(engine::TriangleGrid::Cells&);
        const char* why;
    };
    // Each entry breaks a different rule of the cells. The first names triangle 1073741824, while
    // the sheet's last is 287.
    const Case cases[] = {
        {[](engine::TriangleGrid::Cells& c) { c.cellTriangles.back() = 1u << 30; },
         "a triangle beyond the mesh"},
        {[](engine::TriangleGrid::Cells& c) { c.cellStart.pop_back(); }, "a cell short"},
        {[](engine::TriangleGrid::Cells& c) { std::swap(c.cellStart[1], c.cellStart[2]); }, "out of order"},
        {[](engine::TriangleGrid::Cells& c) { c.columns = 0; }, "no columns"},
    };
    const std::vector<float> vertices = [this] {
        std::vector<float> v;
        for (const glm::vec3& p : mesh.positions) {
            v.insert(v.end(), {p.x, p.y, p.z});
        }
        return v;
    }();
    const std::vector<int> indices(mesh.indices.begin(), mesh.indices.end());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A copy, so each case spoils cells that are otherwise good.
        engine::TriangleGrid::Cells spoilt = bake.cells;
        c.spoil(spoilt);
        const engine::TriangleGrid grid(vertices, indices, &spoilt);
        // The grid must drop the spoilt cells and sort for itself, which gives the same result as
        // the bake.
        EXPECT_EQ(grid.CellsMade().cellStart, bake.cells.cellStart);
        EXPECT_EQ(grid.CellsMade().cellTriangles, bake.cells.cellTriangles);
    }
}

} // namespace
