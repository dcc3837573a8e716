/*
 * Checks two pieces of the computer drivers' judgement: how fast to go at each point of a line,
 * and when and to which side to pass. The speed plan is tested on a closed stadium-shaped line
 * whose corner speed and braking distances can be worked out by hand. The passing rule is given
 * positions of another car relative to the driver, with forward along +z and right along +x.
 */
#include "engine/vehicle/SpeedPlan.h"
#include "engine/vehicle/AiPath.h"
#include "engine/vehicle/PassingRule.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A stadium: two 300 m straights joined by half circles of radius 40 m, a point every 2.5 m.
engine::AiPath Stadium()
{
    engine::AiPath line;
    constexpr float RADIUS = 40.0f, STRAIGHT = 300.0f, STEP = 2.5f;
    const float pi = std::acos(-1.0f);
    auto add = [&](float x, float z) { line.points.emplace_back(x, 0.0f, z); };
    for (float z = 0.0f; z < STRAIGHT; z += STEP) {
        add(0.0f, z);
    }
    // The step is 0.0625 rad, so the last point of a half circle is at 3.125 rad and the next
    // straight starts only about 0.66 m further on. The test below therefore measures each gap
    // instead of assuming 2.5 m.
    for (float a = 0.0f; a < pi; a += STEP / RADIUS) {
        add(RADIUS - RADIUS * std::cos(a), STRAIGHT + RADIUS * std::sin(a));
    }
    for (float z = STRAIGHT; z > 0.0f; z -= STEP) {
        add(2.0f * RADIUS, z);
    }
    for (float a = 0.0f; a < pi; a += STEP / RADIUS) {
        add(RADIUS + RADIUS * std::cos(a), -RADIUS * std::sin(a));
    }
    line.halfWidths.assign(line.points.size(), 6.0f);
    return line;
}

TEST(SpeedPlan, CornersAtTheGripSpeedStraightsAtTheCapAndNeverMoreBrakingThanAllowed)
{
    const engine::AiPath line = Stadium();
    const engine::SpeedPlanSettings settings{10.0f, 0.9f, 60.0f, 8.0f};
    const std::vector<float> plan = engine::PlanSpeeds(line, settings);
    ASSERT_EQ(plan.size(), line.points.size());
    const float cornerSpeed = 0.9f * std::sqrt(10.0f * 40.0f); // 18 m/s
    float slowest = 1e9f, fastest = 0.0f;
    for (int i = 0; i < line.Count(); ++i) {
        slowest = std::min(slowest, plan[i]);
        fastest = std::max(fastest, plan[i]);
        // Wrapping joins the last point to the first, so the braking rule is checked across the
        // seam too.
        const int next = line.Wrap(i + 1);
        const float gap = glm::length(line.Point(next) - line.Point(i));
        // From v² = u² + 2as: with 18 m/s at the next point and 2.5 m to go, 324 + 40 = 364 allows
        // about 19.1 m/s here. Slowing from 60 to 18 m/s takes some 205 m, which fits in a 300 m
        // straight.
        EXPECT_LE(plan[i] * plan[i], plan[next] * plan[next] + 2.0f * settings.braking * gap + 1e-3f)
            << "point " << i << " needs harder braking than the plan allows";
    }
    EXPECT_NEAR(slowest, cornerSpeed, 0.5f);
    EXPECT_EQ(fastest, settings.maxSpeed) << "mid-straight the cap holds";
}

TEST(PassingRule, ACarCloseAheadInTheLaneIsPassedOnItsFarSide)
{
    struct Case
    {
        glm::vec3 toOther;
        float speed;
        bool isCloseAhead;
        float shift;
        const char* why;
    };
    const engine::PassingRule rule; // 8 m + 0.5 m per m/s ahead, 2.4 m to a side, 3 m over
    const Case cases[] = {
        {{0.5f, 0, 10}, 10.0f, true, -3.0f, "ahead, a little right: pass on the left"},
        {{-0.5f, 0, 10}, 10.0f, true, 3.0f, "ahead, a little left: pass on the right"},
        {{0, 0, 14}, 10.0f, false, 3.0f, "beyond 13 m at 10 m/s"},
        {{0, 0, 14}, 20.0f, true, 3.0f, "within 18 m at 20 m/s"},
        {{3.0f, 0, 5}, 10.0f, false, -3.0f, "in the next lane"},
        {{0, 0, -5}, 10.0f, false, 3.0f, "behind"},
    };
    const glm::vec3 forward(0, 0, 1), right(1, 0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(rule.IsCloseAhead(c.toOther, forward, right, c.speed), c.isCloseAhead);
        // The side is asked for even when the other car is not close ahead, so it depends on the
        // sideways offset alone; an offset of exactly 0 gives the right.
        EXPECT_EQ(rule.ShiftAwayFrom(c.toOther, right), c.shift);
    }
    EXPECT_FLOAT_EQ(rule.Ease(0.0f, 3.0f, 0.1f), 0.9f) << "30% of the way in a tenth of a second";
    // At the same rate a whole second would overshoot to 9, so the move has to stop at 3.
    EXPECT_EQ(rule.Ease(0.0f, 3.0f, 1.0f), 3.0f) << "never past the wanted move";
}

} // namespace
