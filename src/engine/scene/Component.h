#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Routine.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Collider;
class GameObject;
class Transform;

// A behaviour attached to a scene object. Lifecycle, per component: Awake once (when first active in
// hierarchy), OnEnable after it and at every later activation, Start before the first Update (on the
// next frame), FixedUpdate each physics step, Update and LateUpdate each frame, OnDisable when it
// stops being active and before destruction, OnDestroy when destroyed.
//
// Components are copied when their object is instantiated: a copy takes the settings, not the live
// state (physics bodies, caches), and weak handles among the fields are pointed at copies. A component
// with live state keeps its settings in a struct and derives from ComponentWith, which copies them
// whole; one with none is copied whole by its implicit copy constructor.
class Component : public Object
{
public:
    Component() = default;
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    ~Component() override;

    GameObject& gameObject() const { return *owner; }
    Transform& transform() const;
    bool Enabled() const { return isEnabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    template <class T> T* GetComponent() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}

    // Starts a routine under a name; it runs at once until its first wait. The object must be active in
    // hierarchy; the component itself may be disabled.
    void StartRoutine(const std::string& name, Routine routine);
    template <class C, class... P, class... A>
    void StartRoutine(const std::string& name, Routine (C::*fn)(P...), A&&... args)
    {
        StartRoutine(name, (static_cast<C*>(this)->*fn)(std::forward<A>(args)...));
    }
    // Stops every routine of this component started under the name.
    void StopRoutine(const std::string& name);
    void StopAllRoutines();
    int RoutineCount(const std::string& name) const;
    // Calls fn after delay seconds of game time, as a routine under the name.
    void Invoke(const std::string& name, double delay, std::function<void()> fn);

    virtual std::unique_ptr<Component> Clone() const = 0;

private:
    friend class GameObject;
    friend class SceneRuntime;
    friend class ComponentRegistry;

    GameObject* owner = nullptr;
    bool isEnabled = true;
    bool isAwake = false;
    bool isOnEnableCalled = false;
    bool isStarted = false;
    std::size_t registrySlot = 0;
};

// Base for concrete components: supplies the copy used by Instantiate.
template <class Derived, class Base = Component> class ComponentOf : public Base
{
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override
    {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

// Base for concrete components with live state. S is plain data the scene sets (units, references to
// other objects): a copy made by Instantiate takes all of S, however many fields it grows, and the
// component's own copy constructor starts everything else afresh:
//     RaceUI(const RaceUI& other) : ComponentWith(other) {}
template <class Derived, class S, class Base = Component>
class ComponentWith : public ComponentOf<Derived, Base>, public S
{
public:
    using Settings = S;
    ComponentWith() = default;
    ComponentWith(const ComponentWith& other) : ComponentOf<Derived, Base>(other), S(other) {}
    const Settings& GetSettings() const { return *this; }
};

} // namespace engine

#include "engine/scene/GameObject.h"

template <class T> T* engine::Component::GetComponent() const
{
    return owner->GetComponent<T>();
}
