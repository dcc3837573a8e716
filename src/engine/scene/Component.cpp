/*
 * Pairs OnEnable and OnDisable with a component's own enabled flag, and starts, stops and counts
 * its named routines. The routines are held by the current SceneRuntime, which is given the
 * component and the name. A component joins its object through GameObject::Attach, and its
 * destructor takes it out of the runtime again.
 */
#include "engine/scene/Component.h"

#include "engine/scene/SceneRuntime.h"

namespace engine {

// Only the enabled flag is carried over: the copy has no owner and counts as not yet awake or
// started.
Component::Component(const Component& other) : Object(other), isEnabled(other.isEnabled) {}

Component::~Component()
{
    if (EngineCore::HasCurrent()) {
        SceneRuntime::Current().routines.StopAll(*this);
        SceneRuntime::Current().registry.Unregister(*this);
    }
}

Transform& Component::transform() const
{
    return owner->transform();
}

void Component::SetEnabled(bool enabled)
{
    if (isEnabled == enabled) {
        return;
    }
    isEnabled = enabled;
    if (!owner || !owner->ActiveInHierarchy()) {
        return;
    }
    if (enabled && isAwake && !isOnEnableCalled) {
        // Set before the callback, so that a SetEnabled(false) made inside OnEnable still reaches
        // OnDisable.
        isOnEnableCalled = true;
        OnEnable();
    } else if (!enabled && isOnEnableCalled) {
        isOnEnableCalled = false;
        OnDisable();
    }
}

bool Component::IsActiveAndEnabled() const
{
    return isEnabled && owner && owner->ActiveInHierarchy();
}

void Component::StartRoutine(const std::string& name, Routine routine)
{
    // A disabled component may still run routines; an inactive object may not.
    if (!owner || !owner->ActiveInHierarchy()) {
        Debug::LogError("Routine " + name + " cannot start: " + (owner ? owner->name : std::string("?")) +
                        " is inactive");
        return;
    }
    SceneRuntime::Current().routines.Start(*this, name, std::move(routine));
}

void Component::StopRoutine(const std::string& name)
{
    SceneRuntime::Current().routines.Stop(*this, name);
}

void Component::StopAllRoutines()
{
    SceneRuntime::Current().routines.StopAll(*this);
}

int Component::RoutineCount(const std::string& name) const
{
    return SceneRuntime::Current().routines.Count(*this, name);
}

namespace {
// Taking fn by value keeps it in the coroutine frame through the wait.
Routine DelayedCall(double delay, std::function<void()> fn)
{
    co_await WaitForSeconds(delay);
    fn();
}
} // namespace

void Component::Invoke(const std::string& name, double delay, std::function<void()> fn)
{
    StartRoutine(name, DelayedCall(delay, std::move(fn)));
}

} // namespace engine
