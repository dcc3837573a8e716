/*
 * Checks how far along a path a position lies when the path doubles back beside itself. Both tests
 * build the same 220 m line of 23 points and ask for the distance from a chosen start point,
 * searching a limited number of segments ahead. The expected values are counted along the line,
 * not straight across.
 */
#include "engine/vehicle/AiPath.h"

#include <gtest/gtest.h>

namespace {

// A hairpin: 100 m up, 20 m across, 100 m back down, points 10 m apart.
engine::AiPath Hairpin()
{
    engine::AiPath path;
    for (int z = 0; z <= 100; z += 10) {
        path.points.emplace_back(0.0f, 0.0f, static_cast<float>(z));
    }
    path.points.emplace_back(10.0f, 0.0f, 100.0f);
    for (int z = 100; z >= 0; z -= 10) {
        path.points.emplace_back(20.0f, 0.0f, static_cast<float>(z));
    }
    return path;
}

TEST(AiPath, DistanceAlongFollowsTheLineRoundAHairpin)
{
    const engine::AiPath path = Hairpin();
    // 23 points make 22 segments, so the search reaches the last point without a stretch back to
    // the first.
    const int span = path.Count() - 1;
    struct Case
    {
        glm::vec3 position;
        float along;
        const char* why;
    };
    const Case cases[] = {
        {{0.0f, 0.0f, 0.0f}, 0.0f, "at the first point"},
        {{1.0f, 0.0f, 35.0f}, 35.0f, "between points, beside the line"},
        {{20.0f, 0.0f, 80.0f}, 140.0f, "round the hairpin: 20 m down the far leg"},
        {{20.0f, 0.0f, 30.0f}, 190.0f, "further down, though nearer the start across"},
        {{0.0f, 0.0f, -5.0f}, 0.0f, "behind the first point"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_NEAR(path.DistanceAlong(0, c.position, span), c.along, 0.01f);
    }
}

TEST(AiPath, DistanceAlongStartsAtAnyPointAndLooksOnlyAsFarAsTheSpan)
{
    const engine::AiPath path = Hairpin();
    // Point 11 is (10, 0, 100): 10 m across to the far leg and 10 m down it to z = 90 make 20 m.
    EXPECT_NEAR(path.DistanceAlong(11, {20.0f, 0.0f, 90.0f}, 5), 20.0f, 0.01f) << "from the hairpin's apex";
    // Beside the far leg's end: the whole line finds it there, two points only find the near leg.
    EXPECT_NEAR(path.DistanceAlong(0, {20.0f, 0.0f, 10.0f}, path.Count() - 1), 210.0f, 0.01f);
    EXPECT_NEAR(path.DistanceAlong(0, {20.0f, 0.0f, 10.0f}, 2), 10.0f, 0.01f);
}

} // namespace
