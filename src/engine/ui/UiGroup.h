#pragma once

#include "engine/scene/Component.h"

#include <glm/glm.hpp>

namespace engine {

// How a UI subtree is presented: what it draws fades by alpha, scales by drawScale about its rect's
// centre and moves by drawOffset. Rects and hit tests ignore all three, so an animation of them never
// moves what a touch reaches. Nested groups compose.
class UiGroup : public ComponentOf<UiGroup>
{
public:
    float alpha = 1.0f;         // 0 to 1
    float drawScale = 1.0f;     // about the centre of the object's rect
    glm::vec2 drawOffset{0.0f}; // reference pixels, y down
};

} // namespace engine
