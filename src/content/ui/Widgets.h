#pragma once

#include "engine/scene/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/RectTransform.h"

#include <glm/glm.hpp>

#include <string>
#include <utility>

namespace content::ui {

// The 2D layer's building blocks, shared by every screen; sizes in reference pixels of the 1280x720
// canvas. Decorations never take the pointer: only buttons (and the panels that shield what is under
// them) do.
engine::GameObject& Node(engine::GameObject& parent, const std::string& name, engine::Anchor anchor,
                         glm::vec2 offset, glm::vec2 size);
engine::Image& AddImage(engine::GameObject& parent, const std::string& name, engine::Anchor anchor,
                        glm::vec2 offset, glm::vec2 size, glm::vec4 color);
engine::Text& AddText(engine::GameObject& parent, const std::string& name, engine::Anchor anchor,
                      glm::vec2 offset, glm::vec2 size, const std::string& text, float fontSize = 28.0f);

// Shows a picture that only decorates on the image, made and set once frames are drawn; the image
// must already sit under its canvas.
void ShowPicture(engine::Image& image, const std::string& path);

// A rounded plate that only decorates.
engine::Image& AddPlate(engine::GameObject& parent, const std::string& name, engine::Anchor anchor,
                        glm::vec2 offset, glm::vec2 size, glm::vec4 color, float radius);
// One of the "Icons/" pictures, tinted.
engine::Image& AddIcon(engine::GameObject& parent, const std::string& name, const std::string& icon,
                       engine::Anchor anchor, glm::vec2 offset, glm::vec2 size, glm::vec4 color);
// A bold number or heading with a dark rim, readable over the moving world.
engine::Text& AddHeadline(engine::GameObject& parent, const std::string& name, engine::Anchor anchor,
                          glm::vec2 offset, glm::vec2 size, const std::string& text, float fontSize,
                          glm::vec4 color);

enum class ButtonStyle
{
    PRIMARY,   // the accent face: the one thing to press next
    SECONDARY, // a slate face with an accent icon
    OVERLAY    // see-through, over the race: icon and label in white, an accent foot
};

struct ButtonLook
{
    ButtonLook(ButtonStyle style = ButtonStyle::PRIMARY, std::string label = "", std::string icon = "",
               float fontSize = 0.0f)
        : style(style), label(std::move(label)), icon(std::move(icon)), fontSize(fontSize)
    {
    }

    ButtonStyle style;
    std::string label; // the child "Text"; empty for none
    std::string icon;  // an "Icons/" name for the child "Icon"; empty for none
    float fontSize;    // 0: chosen from the button's height
};

// A rounded button: its face is the button's own image (pressed, disabled and focused looks come with
// it), with an icon and a label laid out by its shape: side by side on a wide button, the icon over a
// small label on a square one.
engine::Button& AddButton(engine::GameObject& parent, const std::string& name, engine::Anchor anchor,
                          glm::vec2 offset, glm::vec2 size, const ButtonLook& look);

// A box that opens over the world: a soft shadow, the box's face with a light rim, and with dimsBehind
// a dim over the whole screen under it. The returned box is the parent for the panel's contents; its
// UiGroup lets an Appear move it.
engine::GameObject& AddBox(engine::GameObject& parent, const std::string& name, engine::Anchor anchor,
                           glm::vec2 offset, glm::vec2 size, bool takesPointer = true,
                           bool dimsBehind = false);
// A full-screen dim that shields the world, and an Appear that fades it up with the box rising into
// place; put on a panel before its box.
void MakeOverlayPanel(engine::GameObject& panel, engine::GameObject* box);

} // namespace content::ui
