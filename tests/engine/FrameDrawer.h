#pragma once

#include "engine/core/EngineSystem.h"

namespace enginetest {

// Stands in for a renderer: it draws nothing, but the engine counts it as drawing the frames, so
// work done only for the eye runs as in a drawn game.
class FrameDrawer : public engine::EngineSystem
{
public:
    static constexpr engine::SystemSlot SLOT = engine::SystemSlot::RENDER;
    bool DrawsFrames() const override { return true; }
};

} // namespace enginetest
