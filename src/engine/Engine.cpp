/*
 * Sets up a running engine and drives its frames. The constructor adds input, audio and UI to the
 * scene runtime and makes the engine current. Frame advances the clocks, then calls components,
 * routines and systems in a set order, and the destructor unloads the content before the parts it
 * may use are gone.
 */
#include "engine/Engine.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/SettingsStore.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>

namespace engine {

Engine::Engine() : Engine(nullptr) {}

Engine::Engine(std::unique_ptr<SettingsStore> store)
    : SceneRuntime(std::move(store)), ownInput(std::make_unique<Input>()),
      ownAudio(std::make_unique<AudioSystem>()), ownUi(std::make_unique<UiSystem>()), input(*ownInput),
      audio(*ownAudio), ui(*ownUi)
{
    ProvidePart(input);
    ProvidePart(audio);
    ProvidePart(ui);
    Enter();
}

Engine::~Engine()
{
    // Members are destroyed only after this body, so input, audio and ui still exist while
    // everything unloads.
    EngineCore* outer = BeginLeaving();
    UnloadEverything();
    DropSystems();
    Leave(outer);
}

void Engine::Frame(double dt)
{
    time.frameCount += 1;
    // A negative dt counts as zero, so the clocks never run backwards. With timeScale 0 game time
    // stands still, yet Update still runs.
    time.unscaledDeltaTicks = std::max<std::int64_t>(TimeState::ToTicks(dt), 0);
    time.deltaTicks = TimeState::ToTicks(TimeState::ToSeconds(time.unscaledDeltaTicks) * time.timeScale);
    time.unscaledTicks += time.unscaledDeltaTicks;
    time.gameTicks += time.deltaTicks;

    FrameTimings current; // the last frame's stay readable while this one runs
    PhaseClock clock(current);
    input.BeginFrame();
    FollowFront();
    clock.Mark(FramePhase::INPUT);
    RunFixedSteps();
    clock.Mark(FramePhase::PHYSICS);
    ui.ProcessPointer(input);
    ui.ProcessNavigation(input);
    clock.Mark(FramePhase::INPUT);
    RunStarts();
    ForEachRunning([](Component& c) { c.Update(); });
    clock.Mark(FramePhase::UPDATE);
    routines.ResumeDue(time.gameTicks, time.frameCount);
    clock.Mark(FramePhase::ROUTINES);
    ForEachRunning([](Component& c) { c.LateUpdate(); });
    ForEachSystem([](EngineSystem& s) { s.LateFrame(); });
    clock.Mark(FramePhase::UPDATE);
    ForEachSystem([](EngineSystem& s) { s.Draw(); });
    clock.Mark(FramePhase::DRAW);
    routines.ResumeEndOfFrame(time.frameCount);
    clock.Mark(FramePhase::ROUTINES);
    // Destructions and scene loads wait until here, when no loop over the components is running.
    ProcessDestroys();
    scenes.ProcessPending();
    registry.Compact();
    clock.End();
    timings = current;
}

// All sound is held while the game is out of the front; the player's sound setting stays as it was.
void Engine::FollowFront()
{
    if (audio.IsSuspended() != !input.IsInFront()) {
        audio.SetSuspended(!input.IsInFront());
    }
}

void Engine::RunFixedSteps()
{
    time.fixedAccumulatorTicks += time.deltaTicks;
    // The remainder carries over to later frames: if a step were 20 ms, a 50 ms frame would run
    // two and keep 10 ms. A short frame may run none.
    while (time.fixedAccumulatorTicks >= TimeState::FIXED_STEP_TICKS) {
        time.fixedAccumulatorTicks -= TimeState::FIXED_STEP_TICKS;
        time.fixedTicks += TimeState::FIXED_STEP_TICKS;
        time.inFixedStep = true;
        ForEachRunning([](Component& c) { c.FixedUpdate(); });
        ForEachSystem([](EngineSystem& s) { s.FixedStep(TimeState::FIXED_STEP); });
        time.inFixedStep = false;
        time.physicsSteps += 1;
    }
}

} // namespace engine
