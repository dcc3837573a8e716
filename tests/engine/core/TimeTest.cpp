/*
 * Runs an engine for a set number of frames of chosen length and compares the clock with totals
 * worked out by hand. Frame time, multiplied by the time scale, becomes game time, and physics
 * runs one step for each 0.02 s of it. The tests also check how waits and DeltaTime behave inside
 * a fixed step, and which scales are refused.
 */
#include "engine/EngineHarness.h"

#include <cmath>

namespace enginetest {
namespace {

TEST(Time, FixedStepsFollowScaledGameTimeExactlyHoweverLongTheRun)
{
    struct Case
    {
        double frameSeconds;
        double timeScale;
        int frames;
        int steps;
        double gameSeconds;
        double unscaledSeconds;
        const char* why;
    };
    const Case cases[] = {
        {1.0 / 60, 1.0, 300, 250, 5.0, 5.0, "five seconds of headless frames"},
        {0.02, 1.0, 250, 250, 5.0, 5.0, "frames exactly one step long do not slip on rounding"},
        {1.0 / 30, 1.0, 150, 250, 5.0, 5.0, "two steps on some frames"},
        {1.0 / 60, 0.5, 300, 125, 2.5, 5.0, "slow motion"},
        {1.0 / 60, 0.0, 300, 0, 0.0, 5.0, "a paused game runs no physics"},
        {1.0 / 60, 1.0, 216000, 180000, 3600.0, 3600.0, "an hour of frames sums to an hour"},
        {1.0 / 144, 1.0, 518400, 180000, 3600.0, 3600.0, "an hour at 144 frames a second too"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A new engine for each case, so that step count and both times start from zero.
        engine::Engine engine;
        engine::Time::SetTimeScale(c.timeScale);
        for (int i = 0; i < c.frames; ++i) {
            engine.Frame(c.frameSeconds);
        }
        // 300 frames of 1/60 s are 5 s, and 5 / 0.02 gives 250 steps; at half scale 2.5 s of game
        // time gives 125.
        EXPECT_EQ(engine.time.physicsSteps, c.steps);
        // The doubles are compared exactly, with no tolerance, so rounding errors piled up over
        // 518400 frames would fail here.
        EXPECT_EQ(engine::Time::GameTime(), c.gameSeconds);
        EXPECT_EQ(engine::Time::UnscaledTime(), c.unscaledSeconds) << "frame time runs whatever the scale";
    }
}

TEST(Time, AWaitStartedInAFixedStepCountsFromThatStepsTime)
{
    // Starts a wait in one chosen fixed step and notes the frame it ends in.
    class StepWaiter : public engine::ComponentOf<StepWaiter>
    {
    public:
        int startStep = 0;
        double seconds = 0.0;
        int steps = 0;
        // Stays -1 if the wait never ends, which matches no expected frame.
        std::int64_t wokeInFrame = -1;
        void FixedUpdate() override
        {
            // Counts the current step first, so startStep 1 means the very first FixedUpdate; the
            // equality starts the wait only once.
            if (++steps == startStep) {
                StartRoutine("Wait", &StepWaiter::Wait);
            }
        }
        engine::Routine Wait()
        {
            co_await engine::WaitForSeconds(seconds);
            wokeInFrame = engine::Time::FrameCount();
        }
    };
    struct Case
    {
        int startStep; // of the five 0.02 s steps in each 0.1 s frame
        double seconds;
        std::int64_t wokeInFrame;
        const char* why;
    };
    // The empty frame is number 1, so frame 2 ends at 0.1 s and frame 3 at 0.2 s. Counting from
    // the end of the frame would break the first case (0.15 s), counting from its start the second
    // (0.09 s).
    const Case cases[] = {
        {1, 0.05, 2, "started at 0.02 s, over at 0.07 s: in the frame that ran the step"},
        {1, 0.09, 3, "over at 0.11 s: the next frame"},
        {5, 0.05, 3, "started at 0.1 s, over at 0.15 s: the next frame"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        engine::Engine engine;
        auto& waiter = engine::GameObject::Create("Waiter").AddComponent<StepWaiter>();
        waiter.startStep = c.startStep;
        waiter.seconds = c.seconds;
        engine.Frame(0.0); // Start runs; no step is due
        for (int frame = 0; frame < 4; ++frame) {
            engine.Frame(0.1);
        }
        EXPECT_EQ(waiter.wokeInFrame, c.wokeInFrame);
    }
}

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
    for (int i = 0; i < 10; ++i) {
        engine.Frame(FRAME);
    }
    // The scale changes how many steps run, not how long each one is.
    EXPECT_DOUBLE_EQ(clock.fixedDelta, 0.02);
    EXPECT_DOUBLE_EQ(clock.frameDelta, FRAME * 0.5);
}

TEST(Time, NegativeOrNanScaleIsRefused)
{
    engine::Engine engine;
    engine.log.SetEchoErrors(false);
    engine::Time::SetTimeScale(-1.0);
    // NaN compares false with every number, so a plain test for less than zero would let it
    // through.
    engine::Time::SetTimeScale(std::nan(""));
    EXPECT_EQ(engine::Time::TimeScale(), 1.0);
    EXPECT_EQ(engine.log.Lines().size(), 2u);
}

} // namespace
} // namespace enginetest
