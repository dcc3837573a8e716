/*
 * Notes in the promise of a suspending routine what it waits for and from when it is due, which
 * RoutineScheduler later compares with the time and frame it is given.
 */
#include "engine/scene/Routine.h"

#include "engine/core/Engine.h"

namespace engine {

void WaitForSeconds::await_suspend(Routine::Handle handle) const
{
    auto& promise = handle.promise();
    promise.wait = RoutineWait::SECONDS;
    promise.wakeTime = Engine::Current().time.gameTime + seconds;
}

void NextFrame::await_suspend(Routine::Handle handle) const
{
    auto& promise = handle.promise();
    promise.wait = RoutineWait::NEXT_FRAME;
    // A routine that suspends here in frame 10 is due from frame 11 on.
    promise.wakeFrame = Engine::Current().time.frameCount + 1;
}

void WaitForEndOfFrame::await_suspend(Routine::Handle handle) const
{
    auto& promise = handle.promise();
    promise.wait = RoutineWait::END_OF_FRAME;
    promise.wakeFrame = Engine::Current().time.frameCount;
}

} // namespace engine
