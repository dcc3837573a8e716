#include "engine/scene/Routine.h"

#include "engine/core/EngineCore.h"

namespace engine {

void WaitForSeconds::await_suspend(Routine::Handle handle) const
{
    auto& promise = handle.promise();
    promise.wait = RoutineWait::SECONDS;
    // A wait started inside a fixed step counts from that step's time, as the step's own code does.
    const TimeState& time = EngineCore::Current().time;
    promise.wakeTick = (time.inFixedStep ? time.fixedTicks : time.gameTicks) + TimeState::ToTicks(seconds);
}

void NextFrame::await_suspend(Routine::Handle handle) const
{
    auto& promise = handle.promise();
    promise.wait = RoutineWait::NEXT_FRAME;
    promise.wakeFrame = EngineCore::Current().time.frameCount + 1;
}

void WaitForEndOfFrame::await_suspend(Routine::Handle handle) const
{
    auto& promise = handle.promise();
    promise.wait = RoutineWait::END_OF_FRAME;
    promise.wakeFrame = EngineCore::Current().time.frameCount;
}

} // namespace engine
