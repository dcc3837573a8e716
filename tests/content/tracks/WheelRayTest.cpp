#include "../../engine/physics/StaticRayCheck.h"

#include "content/tracks/TrackBuilder.h"
#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using physicstest::Ray;

// Rays as wheels cast them, anywhere a car can be: above the road, the verges and the barrier tops,
// pointing down and tilted as a car rolls and pitches, of a wheel's reach.
void AddWheelRays(const content::PreparedTrack& track, std::mt19937& random, std::vector<Ray>& rays)
{
    const content::CentreLine& line = track.line;
    const float reach = track.data.roadWidth * 0.5f + track.data.shoulder + 1.5f;
    std::uniform_real_distribution<float> across(-reach, reach), height(0.1f, 1.4f), tilt(-0.7f, 0.7f),
        length(0.4f, 1.6f), along(0.0f, 1.0f);
    for (int i = 0; i < line.Count(); ++i) {
        const int j = line.Wrap(i + 1);
        for (int k = 0; k < 2; ++k) {
            const float t = along(random);
            const glm::vec3 centre = glm::mix(line.positions[i], line.positions[j], t);
            const glm::vec3 from =
                centre + line.rights[i] * across(random) + glm::vec3(0.0f, height(random), 0.0f);
            const glm::vec3 down = glm::normalize(glm::vec3(tilt(random), -1.0f, tilt(random)));
            rays.push_back({from, from + down * length(random)});
        }
    }
}

// Rays aimed at the meshes' corners, edge midpoints and seams between triangles, exactly and a hair to
// the side (inside Bullet's edge tolerance or just beyond it), straight down, tilted, and across (along
// walls and over their tops): where a lookup is most likely to slip.
void AddSeamRays(const engine::MeshData& mesh, int every, std::mt19937& random, std::vector<Ray>& rays)
{
    std::uniform_real_distribution<float> tilt(-0.5f, 0.5f), hair(-2e-3f, 2e-3f);
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3 * static_cast<std::size_t>(every)) {
        const glm::vec3 a = mesh.positions[mesh.indices[t]];
        const glm::vec3 b = mesh.positions[mesh.indices[t + 1]];
        const glm::vec3 c = mesh.positions[mesh.indices[t + 2]];
        const glm::vec3 aside(hair(random), 0.0f, hair(random));
        for (const glm::vec3& target :
             {a, b + aside, c, (a + b) * 0.5f, (b + c) * 0.5f + aside, (c + a) * 0.5f}) {
            rays.push_back({target + glm::vec3(0, 0.8f, 0), target - glm::vec3(0, 0.8f, 0)});
            const glm::vec3 slant = glm::normalize(glm::vec3(tilt(random), -1.0f, tilt(random)));
            rays.push_back({target - slant * 0.7f, target + slant * 0.7f});
            const glm::vec3 level =
                glm::normalize(glm::vec3(tilt(random), 0.0f, tilt(random)) + glm::vec3(1e-3f));
            rays.push_back({target - level * 2.0f, target + level * 2.0f});
        }
    }
}

class WheelRays : public ::testing::TestWithParam<int>
{
};

TEST_P(WheelRays, MeetTheTrackWhereBulletsRayTestDoes)
{
    engine::Engine engine;
    const auto track = content::PrepareTrack(GetParam());
    ASSERT_NE(content::BuildTrack(track), nullptr);
    engine::PhysicsWorld& world = engine.System<engine::PhysicsWorld>();
    world.Sync();
    std::mt19937 random(1234u + static_cast<unsigned>(GetParam()));
    std::vector<Ray> rays;
    AddWheelRays(*track, random, rays);
    AddSeamRays(*track->meshes.road, 4, random, rays);
    AddSeamRays(*track->meshes.barriers, 8, random, rays);
    AddSeamRays(*track->meshes.ground, 1, random, rays);

    physicstest::TriangleSoup soup;
    for (const auto& mesh : {track->meshes.road, track->meshes.barriers, track->meshes.ground}) {
        soup.Add(*mesh);
    }
    const physicstest::RayComparison result = physicstest::CompareWithBullet(world, soup, rays);
    EXPECT_EQ(result.mismatches, 0) << "of " << rays.size() << " rays";
    EXPECT_GT(result.hits, static_cast<int>(rays.size() / 2)) << "most rays meet the track";
    EXPECT_LT(result.blindSpots, static_cast<int>(rays.size() / 100)) << "only rays aimed at seams";
    RecordProperty("rays", static_cast<int>(rays.size()));
    RecordProperty("ties", result.ties);
    RecordProperty("blindSpots", result.blindSpots);
}

INSTANTIATE_TEST_SUITE_P(Tracks, WheelRays, ::testing::Range(0, content::TRACK_COUNT));

} // namespace
