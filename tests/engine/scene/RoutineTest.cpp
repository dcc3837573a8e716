/*
 * Checks how routines, coroutines owned by a component, are started, resumed, stopped and timed. A
 * routine runs at once up to its first wait, and from then on the frame loop resumes it, which is
 * why a ticking routine counts one more than the frames run. Waits in seconds follow scaled game
 * time. Stopping goes by name within one component, and deactivating or destroying the owner ends
 * its routines as well. Frames last 1/60 s, so 60 of them make one second at normal speed.
 */
#include "engine/EngineHarness.h"
#include "engine/scene/Instantiate.h"

#include <gmock/gmock.h>

#include <cmath>
#include <stdexcept>

using ::testing::ElementsAre;

namespace enginetest {
namespace {

// Routines that count what they did, so a test can tell whether they still run.
class Worker : public engine::ComponentOf<Worker>
{
public:
    int ticks = 0;
    int restarts = 0;
    std::vector<double> wokeAt;
    // Null unless a test sets it, which keeps Update and LateUpdate quiet; WaitsForEndOfFrame
    // needs it set before it resumes.
    Journal* journal = nullptr;

    // Does not finish by itself. It counts before it waits, so the first tick falls inside
    // StartRoutine.
    engine::Routine TickEveryFrame()
    {
        for (;;) {
            ++ticks;
            co_await engine::NextFrame();
        }
    }
    engine::Routine WakeAfter(double seconds)
    {
        co_await engine::WaitForSeconds(seconds);
        wokeAt.push_back(engine::Time::GameTime());
    }
    // The periodic pattern the game uses: wait, work, start itself again under the same name.
    engine::Routine Periodic(double period)
    {
        co_await engine::WaitForSeconds(period);
        ++restarts;
        // Starts its successor while this one is still finishing. The successor has the same name,
        // so a later stop by that name ends the chain.
        StartRoutine("Periodic", &Worker::Periodic, period);
    }
    engine::Routine WaitsForEndOfFrame()
    {
        co_await engine::WaitForEndOfFrame();
        journal->push_back("end of frame");
        co_await engine::NextFrame();
        journal->push_back("next frame");
    }
    engine::Routine ThrowsAfter(double seconds)
    {
        co_await engine::WaitForSeconds(seconds);
        throw std::runtime_error("the lap table is empty");
    }
    void Update() override
    {
        if (journal) {
            journal->push_back("Update");
        }
    }
    void LateUpdate() override
    {
        if (journal) {
            journal->push_back("LateUpdate");
        }
    }
};

class Routines : public EngineTest
{
protected:
    engine::GameObject& object = Make("Worker");
    Worker& worker = object.AddComponent<Worker>();
};

TEST_F(Routines, WaitForSecondsCountsScaledGameTime)
{
    struct Case
    {
        double timeScale;
        int framesToWake; // for a one-second wait at 60 frames a second
        const char* why;
    };
    // The frames needed are 60 / timeScale: at 2.0 a frame counts 1/30 s, so 30; at 0.5 it counts
    // 1/120 s, so 120. At 0 no game time passes.
    const Case cases[] = {
        {1.0, 60, "normal speed"},
        {2.0, 30, "fast forward"},
        {0.5, 120, "slow motion"},
        {0.0, -1, "a paused game never wakes it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        engine::Time::SetTimeScale(c.timeScale);
        worker.wokeAt.clear();
        worker.StartRoutine("WakeAfter", &Worker::WakeAfter, 1.0);
        int frames = 0;
        // The cap of 600 ends the paused case, which is then reported as -1.
        while (worker.wokeAt.empty() && frames < 600) {
            Frames(1);
            ++frames;
        }
        EXPECT_EQ(worker.wokeAt.empty() ? -1 : frames, c.framesToWake);
        worker.StopAllRoutines();
    }
}

TEST_F(Routines, ARoutineThatThrowsNamesItselfAndItsObjectAndIsGone)
{
    worker.StartRoutine("ThrowsAfter", &Worker::ThrowsAfter, 0.5);
    worker.StartRoutine("TickEveryFrame", &Worker::TickEveryFrame);
    std::string message;
    for (int frame = 0; frame < 60 && message.empty(); ++frame) {
        try {
            // The exception comes out of the frame call, after about 30 frames for 0.5 s.
            Frames(1);
        } catch (const std::runtime_error& e) {
            message = e.what();
        }
    }
    EXPECT_EQ(message, "Routine ThrowsAfter of Worker threw: the lap table is empty");
    EXPECT_EQ(worker.RoutineCount("ThrowsAfter"), 0);
    // Read after the throwing frame, so the check holds whichever routine ran first in it.
    const int ticks = worker.ticks;
    Frames(1);
    EXPECT_EQ(worker.ticks, ticks + 1) << "the other routines run on";
}

TEST_F(Routines, PauseFreezesTheWaitAndResumeFinishesWhatWasLeft)
{
    worker.StartRoutine("WakeAfter", &Worker::WakeAfter, 1.0);
    Frames(30);
    engine::Time::SetTimeScale(0.0);
    Frames(600);
    EXPECT_TRUE(worker.wokeAt.empty());
    engine::Time::SetTimeScale(1.0);
    // 30 frames before the pause and 29 now make 59 of 60; the next one completes the second.
    Frames(29);
    EXPECT_TRUE(worker.wokeAt.empty());
    Frames(1);
    ASSERT_EQ(worker.wokeAt.size(), 1u);
    EXPECT_NEAR(worker.wokeAt[0], 1.0, 1e-6) << "game time stood still during the pause";
}

TEST_F(Routines, StopByNameStopsThatNameOnlyAndTheStoppedNeverTicksAgain)
{
    engine::GameObject& other = Make("Other");
    Worker& otherWorker = other.AddComponent<Worker>();
    worker.StartRoutine("Tick", &Worker::TickEveryFrame);
    worker.StartRoutine("Tick", &Worker::TickEveryFrame); // a second one under the same name
    worker.StartRoutine("Timer", &Worker::WakeAfter, 0.5);
    otherWorker.StartRoutine("Tick", &Worker::TickEveryFrame);
    Frames(3);
    // Two routines, each with one tick at the start and one in each of 3 frames.
    EXPECT_EQ(worker.ticks, 2 * 4);

    worker.StopRoutine("Tick");
    const int frozen = worker.ticks;
    Frames(60);
    EXPECT_EQ(worker.ticks, frozen) << "both routines under the name stopped";
    EXPECT_EQ(worker.RoutineCount("Tick"), 0);
    EXPECT_EQ(worker.wokeAt.size(), 1u) << "another name of the same component runs on";
    // One tick at the start, then 3 and 60 frames.
    EXPECT_EQ(otherWorker.ticks, 64) << "the same name on another component runs on";

    worker.StartRoutine("Tick", &Worker::TickEveryFrame);
    Frames(1);
    // One tick at the start and one in the frame; a revived routine would add more.
    EXPECT_EQ(worker.ticks, frozen + 2) << "a restart runs alone, the stopped ones stay dead";
}

TEST_F(Routines, StoppingFromAnotherRoutineInTheSamePassTakesEffectAtOnce)
{
    class Stopper : public engine::ComponentOf<Stopper>
    {
    public:
        Worker* victim = nullptr;
        engine::Routine StopVictim()
        {
            // This wait puts the stop into the same pass that would resume the victim for its
            // second tick.
            co_await engine::NextFrame();
            victim->StopRoutine("Tick");
        }
    };
    Stopper& stopper = Make("Stopper").AddComponent<Stopper>();
    stopper.victim = &worker;
    stopper.StartRoutine("StopVictim", &Stopper::StopVictim); // resumes before the victim's routine
    worker.StartRoutine("Tick", &Worker::TickEveryFrame);
    Frames(5);
    // Only the tick made by StartRoutine; the stop came before the victim's turn.
    EXPECT_EQ(worker.ticks, 1);
}

TEST_F(Routines, DeactivationStopsRoutinesForGood)
{
    worker.StartRoutine("Tick", &Worker::TickEveryFrame);
    worker.StartRoutine("WakeAfter", &Worker::WakeAfter, 0.5);
    Frames(2);
    object.SetActive(false);
    // Switching back on does not bring the routines back: they ended when the object went
    // inactive.
    object.SetActive(true);
    const int ticks = worker.ticks;
    Frames(60);
    EXPECT_EQ(worker.ticks, ticks);
    EXPECT_TRUE(worker.wokeAt.empty());

    // Deactivating a parent counts too.
    Worker& childWorker = Make("Child", &object).AddComponent<Worker>();
    childWorker.StartRoutine("Tick", &Worker::TickEveryFrame);
    object.SetActive(false);
    object.SetActive(true);
    Frames(3);
    EXPECT_EQ(childWorker.ticks, 1);
}

TEST_F(Routines, DestroyedOwnersRoutinesNeverRunAgain)
{
    worker.StartRoutine("Tick", &Worker::TickEveryFrame);
    engine::Destroy(object);
    Frames(1);
    EXPECT_EQ(engine.routines.Count(), 0);
    Frames(5); // a routine resumed on a freed component would show under the address sanitizer
}

TEST_F(Routines, StartingOnAnInactiveObjectIsRefusedButADisabledComponentMayRunThem)
{
    worker.SetEnabled(false);
    worker.StartRoutine("Tick", &Worker::TickEveryFrame);
    Frames(1);
    // One tick at the start and one in the frame: disabling the component alone prevents neither.
    EXPECT_EQ(worker.ticks, 2);

    object.SetActive(false);
    worker.StartRoutine("Tick", &Worker::TickEveryFrame);
    // A refused start does not even run the part before the first wait, or this would be 3.
    EXPECT_EQ(worker.ticks, 2);
    EXPECT_TRUE(LoggedError("Routine Tick cannot start"));
}

TEST_F(Routines, SelfRestartingRoutineKeepsItsPeriodAndStopsByName)
{
    worker.StartRoutine("Periodic", &Worker::Periodic, 0.5);
    Frames(180);
    // 180 frames are 3 s, six periods of 30 frames. Each new wait begins in the frame that ended
    // the last, so no frame is lost.
    EXPECT_EQ(worker.restarts, 6);
    EXPECT_EQ(worker.RoutineCount("Periodic"), 1);
    worker.StopRoutine("Periodic");
    Frames(120);
    // Another 2 s would have brought four more.
    EXPECT_EQ(worker.restarts, 6);
}

TEST_F(Routines, FrameWaitsResumeAtTheirPlaceInTheFrame)
{
    Frames(1); // the worker's Start
    worker.journal = &journal;
    worker.StartRoutine("Waits", &Worker::WaitsForEndOfFrame);
    // An end-of-frame wait resumes after LateUpdate of the same frame, a next-frame wait between
    // Update and LateUpdate.
    EXPECT_THAT(RecordFrame(), ElementsAre("Update", "LateUpdate", "end of frame"));
    EXPECT_THAT(RecordFrame(), ElementsAre("Update", "next frame", "LateUpdate"));
}

TEST_F(Routines, InvokeCallsOnceAfterItsDelayUnlessStopped)
{
    int calls = 0;
    worker.Invoke("Beep", 1.0, [&calls] { ++calls; });
    // Adding 100 instead of 1 makes a call that should not run stand out: 101, not 1.
    worker.Invoke("Cancelled", 1.0, [&calls] { calls += 100; });
    worker.StopRoutine("Cancelled");
    Frames(59);
    EXPECT_EQ(calls, 0);
    Frames(1);
    EXPECT_EQ(calls, 1);
    Frames(120);
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace enginetest
