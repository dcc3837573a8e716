#pragma once

namespace engine {

// A subsystem that joins the frame loop at fixed points: physics steps, drawing.
class EngineSystem
{
public:
    virtual ~EngineSystem() = default;
    // After every FixedUpdate of a fixed step: advance by dt seconds and deliver its events.
    virtual void FixedStep(double /*dt*/) {}
    // Once a frame after the components' LateUpdate.
    virtual void Draw() {}
};

} // namespace engine
