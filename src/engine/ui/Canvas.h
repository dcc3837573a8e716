#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// The root of a UI: a reference canvas 720 pixels high, as wide as the screen's shape allows (1280 on a
// 16:9 screen), scaled to the screen by its height. Higher sort orders draw and take the pointer first.
class Canvas : public ComponentOf<Canvas>
{
public:
    static constexpr float REFERENCE_WIDTH = 1280.0f;
    static constexpr float REFERENCE_HEIGHT = 720.0f;

    int sortOrder = 0;

    static float Scale(glm::vec2 screenSize) { return screenSize.y / REFERENCE_HEIGHT; }
    static UiRect CanvasArea(glm::vec2 screenSize)
    {
        return {0.0f, 0.0f, screenSize.x / Scale(screenSize), REFERENCE_HEIGHT};
    }
};

} // namespace engine
