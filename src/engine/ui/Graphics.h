#pragma once

#include "engine/core/Picture.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>

namespace engine {

enum class FillMethod
{
    HORIZONTAL,
    VERTICAL,
    RADIAL
};

// A picture (or a plain colour) filling the object's rectangle, cut to fillAmount along fillMethod.
class Image : public ComponentOf<Image>
{
public:
    std::shared_ptr<Picture> picture;
    glm::vec4 color{1.0f};
    float fillAmount = 1.0f;                        // 0 to 1
    FillMethod fillMethod = FillMethod::HORIZONTAL; // horizontal from the left, vertical from the bottom,
                                                    // radial clockwise from the top
    bool raycastTarget = true;                      // takes the pointer, so it shields what lies under it
    float cornerRadius = 0.0f;                      // reference pixels; half the smaller side makes a disc
};

enum class TextAlign
{
    LEFT,
    CENTER,
    RIGHT
};

enum class TextEffect
{
    NONE,
    SHADOW, // a soft copy below and to the right
    OUTLINE // a rim all round, for text over the moving world
};

// A line or a few of text in the object's rectangle, centred vertically; lines longer than the
// rectangle wrap at spaces (anywhere between Chinese characters).
class Text : public ComponentOf<Text>
{
public:
    std::string text;
    float fontSize = 28.0f; // reference pixels
    glm::vec4 color{1.0f};
    TextAlign alignment = TextAlign::CENTER;
    bool isBold = false; // heavier strokes, for numbers and headings read at a glance
    TextEffect effect = TextEffect::SHADOW;
    glm::vec4 effectColor{0.0f, 0.0f, 0.0f, 0.55f};
};

} // namespace engine
