#pragma once

#include "engine/scene/Component.h"

#include <glm/glm.hpp>

// Lays out the active children of its object in rows, left to right, every frame. Each child's rect
// is anchored to the container's top left, and its transform mirrors the rect in canvas pixels (x
// right, y up), so world positions inside the grid follow the layout: the avatar marker glides in them.
class GridLayout : public engine::ComponentOf<GridLayout>
{
public:
    glm::vec2 cellSize{90.0f, 90.0f}; // reference pixels
    glm::vec2 spacing{10.0f, 10.0f};  // reference pixels between cells
    glm::vec2 padding{10.0f, 10.0f};  // reference pixels from the container's top left
    int columns = 10;                 // 1 or more

    void Update() override;
    // Places every active child now.
    void Layout();
};

// Places its object's rect at the canvas point of its transform's world position, so a UI object that
// moves by its transform (the avatar marker) is drawn and hit where it is.
class RectFollowsTransform : public engine::ComponentOf<RectFollowsTransform>
{
public:
    void LateUpdate() override;
};
