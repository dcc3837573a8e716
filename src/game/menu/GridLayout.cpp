/*
 * Places grid children by their order and lets an object's rect follow its transform. GridLayout
 * runs in Update and writes both rect and transform; RectFollowsTransform runs in LateUpdate, so
 * it sees positions already laid out and moved in that frame.
 */
#include "game/menu/GridLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

void GridLayout::Update()
{
    Layout();
}

void GridLayout::Layout()
{
    // A column count of 0 would otherwise divide by zero below.
    const int perRow = std::max(1, columns);
    const engine::Transform& t = transform();
    int index = 0;
    for (int i = 0; i < t.ChildCount(); ++i) {
        engine::GameObject& child = t.GetChild(i).gameObject();
        if (!child.ActiveSelf() || child.IsDestroyRequested()) {
            // Skipped children do not advance index, so the rest close up without a gap.
            continue;
        }
        const glm::vec2 cell(index % perRow, index / perRow);
        // With the default sizes and 10 columns, index 12 is cell (2, 1): x is 10 + 2 * 100 + 45 =
        // 255 and y is 10 + 100 + 45 = 155. Rect offsets grow downwards and transforms upwards, so
        // localPosition becomes (255, -155, 0).
        const glm::vec2 centre = padding + cell * (cellSize + spacing) + cellSize * 0.5f;
        engine::Place(child, engine::Anchor::TOP_LEFT, centre, cellSize);
        child.transform().localPosition = glm::vec3(centre.x, -centre.y, 0.0f);
        ++index;
    }
}

void RectFollowsTransform::LateUpdate()
{
    // The offset is relative to the nearest ancestor with a rect. The walk ends at the canvas,
    // whose origin is (0, 0), and the canvas test comes first so that a rect on the canvas object
    // itself is not used.
    glm::vec2 parentTopLeft(0.0f);
    for (const engine::Transform* p = transform().Parent(); p; p = p->Parent()) {
        if (p->gameObject().GetComponent<engine::Canvas>()) {
            break;
        }
        if (const auto* rect = p->gameObject().GetComponent<engine::RectTransform>()) {
            const engine::UiRect area = rect->CanvasRect();
            parentTopLeft = {area.x, area.y};
            break;
        }
    }
    auto* rect = GetComponent<engine::RectTransform>();
    if (!rect) {
        return;
    }
    const glm::vec3 world = transform().Position();
    rect->anchor = engine::Anchor::TOP_LEFT;
    // World (255, -155) under a parent whose top left is (100, 50) gives the offset (155, 105).
    rect->offset = glm::vec2(world.x, -world.y) - parentTopLeft;
}
