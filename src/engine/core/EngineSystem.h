#pragma once

namespace engine {

// Where a system runs in each phase of the frame, earliest first. The place is the system type's own,
// so the order never depends on which system happened to be made first.
enum class SystemSlot
{
    PHYSICS,  // the physics world
    SERVICES, // work posted from outside the frame (host callbacks)
    AUDIO,    // an audio device fed from the frame's sound state
    RENDER,   // the renderer: takes the frame's snapshot and draws it
    OVERLAY   // drawn over the frame (the developer overlay)
};

// A subsystem that joins the frame loop at fixed points. Each system type names its slot as
// `static constexpr SystemSlot SLOT`.
class EngineSystem
{
public:
    virtual ~EngineSystem() = default;
    // After every FixedUpdate of a fixed step: advance by dt seconds and deliver its events.
    virtual void FixedStep(double /*dt*/) {}
    // Once a frame after the components' LateUpdate.
    virtual void LateFrame() {}
    // Once a frame after every system's LateFrame: draw what the frame left.
    virtual void Draw() {}
    // True for a system that puts frames on a screen or surface; headless runs have none.
    virtual bool DrawsFrames() const { return false; }
};

} // namespace engine
