/*
 * Checks how an engine runs its systems, which engine counts as current, and where frame time is
 * booked. The ordering test lets small systems write into one shared list, fills the fixed-step
 * accumulator by hand and runs a single frame, so the list shows both phase order and slot order.
 * The timing test does the same with a system that sleeps, then reads the timings of that frame.
 * The remaining tests cover a duplicate system and engines whose lifetimes overlap.
 */
#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

// A system that notes each phase it runs in; its slot is a template argument so one test can make
// several kinds.
template <engine::SystemSlot S> class NotingSystem : public engine::EngineSystem
{
public:
    static constexpr engine::SystemSlot SLOT = S;
    // The list is borrowed, not owned, so it must outlive the engine that holds the system; the
    // tests declare it before the engine for that reason.
    NotingSystem(Calls* calls, std::string name, bool draws = false) : calls(calls), name(name), draws(draws)
    {
    }
    void FixedStep(double) override { calls->push_back(name + ".FixedStep"); }
    void LateFrame() override { calls->push_back(name + ".LateFrame"); }
    void Draw() override { calls->push_back(name + ".Draw"); }
    bool DrawsFrames() const override { return draws; }

    Calls* calls;
    std::string name;
    bool draws;
};
using Renderer = NotingSystem<engine::SystemSlot::RENDER>;
using Physics = NotingSystem<engine::SystemSlot::PHYSICS>;

TEST(EngineSystems, RunInTheirSlotsOrderWhateverOrderTheyWereMadeIn)
{
    Calls calls;
    engine::Engine engine;
    EXPECT_FALSE(engine.IsDrawn()) << "no system draws in a headless engine";
    engine.AddSystem(std::make_unique<Renderer>(&calls, "render", true));
    EXPECT_TRUE(engine.IsDrawn());
    engine.AddSystem(std::make_unique<Physics>(&calls, "physics"));
    // Frame(0.0) brings no time of its own, so the accumulator is filled beforehand; one step's
    // worth of ticks gives one FixedStep per system.
    engine.time.fixedAccumulatorTicks =
        engine::TimeState::FIXED_STEP_TICKS; // one step is due in the next frame
    engine.Frame(0.0);
    // Each phase runs through both systems before the next phase starts, and physics comes first
    // in each although the renderer was added first.
    const Calls expected = {"physics.FixedStep", "render.FixedStep", "physics.LateFrame",
                            "render.LateFrame",  "physics.Draw",     "render.Draw"};
    EXPECT_EQ(calls, expected);
}

TEST(EngineSystems, ASecondSystemOfATypeIsRefusedWithAnErrorLine)
{
    Calls calls;
    engine::Engine engine;
    engine.log.SetEchoErrors(false);
    Physics& first = engine.AddSystem(std::make_unique<Physics>(&calls, "first"));
    Physics& second = engine.AddSystem(std::make_unique<Physics>(&calls, "second"));
    // The refused call hands back the system already in place, so a caller still gets a usable
    // reference.
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(engine.log.ErrorCount(), 1);
}

TEST(Engine, TheNewestLiveEngineIsCurrentWhateverOrderTheyEnd)
{
    EXPECT_FALSE(engine::Engine::HasCurrent());
    auto first = std::make_unique<engine::Engine>();
    auto second = std::make_unique<engine::Engine>();
    EXPECT_EQ(&engine::Engine::Current(), second.get());
    // Ending the older engine must leave the current one alone; only the end of the current engine
    // changes it.
    first.reset();
    EXPECT_EQ(&engine::Engine::Current(), second.get());
    second.reset();
    EXPECT_FALSE(engine::Engine::HasCurrent()) << "no pointer to an ended engine is left behind";

    auto outer = std::make_unique<engine::Engine>();
    auto inner = std::make_unique<engine::Engine>();
    // Here the newest ends first, so current falls back to the older engine that still lives.
    inner.reset();
    EXPECT_EQ(&engine::Engine::Current(), outer.get());
}

// Asserts are live in debug and sanitizer builds; a release build only skips this.
TEST(EngineDeathTest, CurrentWithNoEngineStopsTheProgramNamingTheMistake)
{
#ifdef NDEBUG
    GTEST_SKIP() << "asserts are compiled out of this build";
#else
    ASSERT_FALSE(engine::Engine::HasCurrent());
    // The expected text is a regular expression, hence the escaped parentheses.
    EXPECT_DEATH(engine::Engine::Current(), "Engine::Current\\(\\) with no engine");
#endif
}

// A system that stands still for a while in two phases of the frame.
class SlowSystem : public engine::EngineSystem
{
public:
    static constexpr engine::SystemSlot SLOT = engine::SystemSlot::OVERLAY;
    void FixedStep(double) override { std::this_thread::sleep_for(std::chrono::milliseconds(2)); }
    void Draw() override { std::this_thread::sleep_for(std::chrono::milliseconds(3)); }
};

TEST(Engine, FrameTimingsPutTheTimeInThePhaseThatSpentIt)
{
    using engine::FramePhase;
    engine::Engine engine;
    engine.AddSystem(std::make_unique<SlowSystem>());
    engine.time.fixedAccumulatorTicks =
        engine::TimeState::FIXED_STEP_TICKS; // one step is due in the next frame
    engine.Frame(0.0);
    const engine::FrameTimings& timings = engine.LastFrameTimings();
    EXPECT_GE(timings[FramePhase::PHYSICS], 2.0);
    EXPECT_GE(timings[FramePhase::DRAW], 3.0);
    // SlowSystem does nothing in the update phase, so sleep booked there by mistake would push it
    // towards the draw time.
    EXPECT_LT(timings[FramePhase::UPDATE], timings[FramePhase::DRAW]);
    double sum = 0.0;
    for (const double ms : timings.phaseMs) {
        sum += ms;
    }
    // The phases lie inside the frame, so their sum may fall short of the frame time but not
    // exceed it.
    EXPECT_GE(timings.frameMs, sum);
}

} // namespace
