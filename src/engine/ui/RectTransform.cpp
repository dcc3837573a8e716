/*
 * Turns anchor, offset and size into a rectangle on the canvas. Nothing is cached: each call
 * climbs from the object through its ancestors' rectangles to a canvas or the root and reads the
 * current screen size, so a change to an ancestor or the screen shows in the next call, at a cost
 * that grows with nesting.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/EngineCore.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

UiRect ParentRect(const GameObject& object)
{
    const UiRect screenArea = Canvas::CanvasArea(EngineCore::Current().Part<Input>().ScreenSize());
    // Ancestors with neither component are skipped. The canvas test comes first, so a
    // RectTransform on the canvas object itself has no effect on its children.
    for (const Transform* t = object.transform().Parent(); t; t = t->Parent()) {
        const GameObject& parent = t->gameObject();
        if (parent.GetComponent<Canvas>()) {
            return screenArea;
        }
        if (const auto* rect = parent.GetComponent<RectTransform>()) {
            return rect->CanvasRect();
        }
    }
    return screenArea;
}

glm::vec2 AnchorPoint(const UiRect& r, Anchor anchor)
{
    switch (anchor) {
    case Anchor::TOP_LEFT:
        return {r.x, r.y};
    case Anchor::TOP:
    case Anchor::TOP_STRETCH:
        return {r.x + r.width / 2, r.y};
    case Anchor::TOP_RIGHT:
        return {r.x + r.width, r.y};
    case Anchor::LEFT:
        return {r.x, r.y + r.height / 2};
    case Anchor::RIGHT:
        return {r.x + r.width, r.y + r.height / 2};
    case Anchor::BOTTOM_LEFT:
        return {r.x, r.y + r.height};
    case Anchor::BOTTOM:
    case Anchor::BOTTOM_STRETCH:
        return {r.x + r.width / 2, r.y + r.height};
    case Anchor::BOTTOM_RIGHT:
        return {r.x + r.width, r.y + r.height};
    case Anchor::CENTER:
    case Anchor::STRETCH:
        break;
    }
    return r.Centre();
}

} // namespace

UiRect RectTransform::CanvasRect() const
{
    const UiRect parent = ParentRect(gameObject());
    if (anchor == Anchor::STRETCH) {
        // In a 1280 by 720 parent, offset (20, 10) gives x 20, y 10, width 1240, height 700; size
        // is ignored.
        return {parent.x + offset.x, parent.y + offset.y, parent.width - 2 * offset.x,
                parent.height - 2 * offset.y};
    }
    const glm::vec2 centre = AnchorPoint(parent, anchor) + offset;
    if (anchor == Anchor::TOP_STRETCH || anchor == Anchor::BOTTOM_STRETCH) {
        // offset.x acts here as a margin on both sides, so the x of centre goes unused.
        return {parent.x + offset.x, centre.y - size.y / 2, parent.width - 2 * offset.x, size.y};
    }
    // In a 1280 by 720 parent, BOTTOM_RIGHT with offset (-100, -50) and size (100, 100) has its
    // centre at (1180, 670) and its corner at (1130, 620).
    return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

RectTransform& Place(GameObject& object, Anchor anchor, glm::vec2 offset, glm::vec2 size)
{
    RectTransform* rect = object.GetComponent<RectTransform>();
    if (!rect) {
        rect = &object.AddComponent<RectTransform>();
    }
    rect->anchor = anchor;
    rect->offset = offset;
    rect->size = size;
    return *rect;
}

} // namespace engine
