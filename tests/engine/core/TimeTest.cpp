/*
 * Drives engines with frames of chosen length and checks the clocks behind the static Time calls.
 * Scaled game time decides how many fixed physics steps run, while unscaled time follows the
 * frames alone. Each case and test builds its own engine, so the time scale and counters start
 * fresh.
 */
#include "engine/EngineHarness.h"

#include <cmath>

namespace enginetest {
namespace {

// Expected steps are frames * frameSeconds * timeScale / 0.02. For slow motion that is 300 / 60 *
// 0.5 = 2.5 seconds of game time, or 125 steps.
TEST(Time, FixedStepsFollowScaledGameTime)
{
    struct Case
    {
        double frameSeconds;
        double timeScale;
        int frames;
        int steps;
        const char* why;
    };
    const Case cases[] = {
        {1.0 / 60, 1.0, 300, 250, "five seconds of headless frames"},
        {0.02, 1.0, 250, 250, "frames exactly one step long do not slip on rounding"},
        {1.0 / 30, 1.0, 150, 250, "two steps on some frames"},
        {1.0 / 60, 0.5, 300, 125, "slow motion"},
        {1.0 / 60, 0.0, 300, 0, "a paused game runs no physics"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        engine::Engine engine;
        engine::Time::SetTimeScale(c.timeScale);
        for (int i = 0; i < c.frames; ++i) {
            engine.Frame(c.frameSeconds);
        }
        EXPECT_EQ(engine.time.physicsSteps, c.steps);
        // Summing hundreds of fractions leaves tiny rounding errors, hence the tolerance; the step
        // count above must still be exact.
        EXPECT_NEAR(engine::Time::GameTime(), c.frames * c.frameSeconds * c.timeScale, 1e-9);
        EXPECT_NEAR(engine::Time::UnscaledTime(), c.frames * c.frameSeconds, 1e-9);
    }
}

// DeltaTime() answers according to who asks: the time scale changes how often FixedUpdate runs but
// not the step it sees, while Update sees the frame's length scaled by it.
TEST(Time, DeltaTimeIsTheFixedStepInsideFixedUpdate)
{
    class Clock : public engine::ComponentOf<Clock>
    {
    public:
        double fixedDelta = 0.0;
        double frameDelta = 0.0;
        void FixedUpdate() override { fixedDelta = engine::Time::DeltaTime(); }
        void Update() override { frameDelta = engine::Time::DeltaTime(); }
    };
    engine::Engine engine;
    Clock& clock = engine::GameObject::Create("Clock").AddComponent<Clock>();
    engine::Time::SetTimeScale(0.5);
    // One slowed frame may be too short to reach a fixed step, which would leave fixedDelta at 0;
    // ten frames give the steps time to come due.
    for (int i = 0; i < 10; ++i) {
        engine.Frame(FRAME);
    }
    EXPECT_DOUBLE_EQ(clock.fixedDelta, 0.02);
    EXPECT_DOUBLE_EQ(clock.frameDelta, FRAME * 0.5);
}

TEST(Time, NegativeOrNanScaleIsRefused)
{
    engine::Engine engine;
    engine.log.SetEchoErrors(false);
    engine::Time::SetTimeScale(-1.0);
    // NaN makes every ordering comparison false, so a check for "less than zero" alone would let
    // it through. Each refused call logs one line and keeps the old scale of 1.
    engine::Time::SetTimeScale(std::nan(""));
    EXPECT_EQ(engine::Time::TimeScale(), 1.0);
    EXPECT_EQ(engine.log.Lines().size(), 2u);
}

} // namespace
} // namespace enginetest
