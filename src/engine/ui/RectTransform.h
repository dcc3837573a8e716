#pragma once

#include "engine/scene/Component.h"

#include <glm/glm.hpp>

namespace engine {

// A rectangle on the canvas in reference pixels, x right and y down from the top left.
struct UiRect
{
    float x = 0, y = 0, width = 0, height = 0;
    bool Contains(glm::vec2 point) const
    {
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }
    glm::vec2 Centre() const { return {x + width * 0.5f, y + height * 0.5f}; }
};

enum class Anchor
{
    TOP_LEFT,
    TOP,
    TOP_RIGHT,
    LEFT,
    CENTER,
    RIGHT,
    BOTTOM_LEFT,
    BOTTOM,
    BOTTOM_RIGHT,
    STRETCH,
    TOP_STRETCH,   // a strip along the top edge
    BOTTOM_STRETCH // a strip along the bottom edge
};

// Placement of a UI object inside its parent's rectangle: the rectangle's centre sits at offset from
// the anchor point; STRETCH fills the parent, shrunk by offset on every side; TOP_STRETCH and
// BOTTOM_STRETCH span the parent's width less offset.x on each side, size.y high, their centre
// offset.y from that edge (so bars reach the sides of any screen).
class RectTransform : public ComponentOf<RectTransform>
{
public:
    Anchor anchor = Anchor::CENTER;
    glm::vec2 offset{0.0f}; // reference pixels, y down
    glm::vec2 size{100.0f, 100.0f};

    UiRect CanvasRect() const;
};

// Sets the placement of an object, adding its RectTransform when it has none.
RectTransform& Place(class GameObject& object, Anchor anchor, glm::vec2 offset, glm::vec2 size);

} // namespace engine
