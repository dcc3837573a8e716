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
    float fillAmount = 1.0f; // 0 to 1
    FillMethod fillMethod = FillMethod::HORIZONTAL;
    bool raycastTarget = true; // takes the pointer, so it shields what lies under it
};

enum class TextAlign
{
    LEFT,
    CENTER,
    RIGHT
};

class Text : public ComponentOf<Text>
{
public:
    std::string text;
    float fontSize = 28.0f; // reference pixels
    glm::vec4 color{1.0f};
    TextAlign alignment = TextAlign::CENTER;
};

} // namespace engine
