/*
 * Builds the pieces that screens are put together from, each one a child object of the parent it
 * is given. Node creates and places the object, AddImage and AddText put a graphic on it, and the
 * larger helpers combine these and then adjust colours, pictures and pointer handling. Most
 * helpers return a reference so the caller can go on changing the result. Pictures go through
 * ShowPicture, which loads them at once or queues them on an ancestor, so a piece must hang under
 * its final canvas when it is built.
 */
#include "content/ui/Widgets.h"

#include "game/services/GameText.h"
#include "game/services/LocalText.h"

#include "content/ui/Appear.h"
#include "content/ui/DrawnPictures.h"
#include "content/ui/Theme.h"

#include "engine/Engine.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiGroup.h"

#include <algorithm>

namespace content::ui {

using engine::Anchor;

// The object is parented as it is created, so ShowPicture can already climb from it to the canvas
// when a helper adds a picture.
engine::GameObject& Node(engine::GameObject& parent, const std::string& name, Anchor anchor, glm::vec2 offset,
                         glm::vec2 size)
{
    engine::GameObject& object = engine::GameObject::Create(name, &parent.transform());
    engine::Place(object, anchor, offset, size);
    return object;
}

// Leaves raycastTarget at its default; helpers for pure decoration switch it off afterwards.
engine::Image& AddImage(engine::GameObject& parent, const std::string& name, Anchor anchor, glm::vec2 offset,
                        glm::vec2 size, glm::vec4 color)
{
    engine::Image& image = Node(parent, name, anchor, offset, size).AddComponent<engine::Image>();
    image.color = color;
    return image;
}

engine::Text& AddText(engine::GameObject& parent, const std::string& name, Anchor anchor, glm::vec2 offset,
                      glm::vec2 size, const std::string& text, float fontSize)
{
    engine::Text& label = Node(parent, name, anchor, offset, size).AddComponent<engine::Text>();
    label.text = text;
    if (HasGameText(text)) {
        LocalText::Attach(label.gameObject(), text); // shown, and kept, in the player's language
    }
    label.fontSize = fontSize;
    // A default that AddHeadline and AddLabel overwrite after this returns.
    label.effectColor = {0.0f, 0.0f, 0.0f, 0.45f};
    return label;
}

void ShowPicture(engine::Image& image, const std::string& path)
{
    if (engine::Engine::Current().IsDrawn()) {
        image.picture = engine::Resources::LoadPicture(path);
        return;
    }
    // Until drawing starts the canvas the image draws on keeps it; without one, the outermost ancestor.
    engine::GameObject* holder = &image.gameObject();
    // The climb starts at the parent, so a Canvas on the image's own object is not considered. An
    // image with no parent keeps the entry on its own object.
    for (engine::Transform* t = holder->transform().Parent(); t; t = t->Parent()) {
        holder = &t->gameObject();
        if (holder->GetComponent<engine::Canvas>()) {
            break;
        }
    }
    // One list per holder: the first queued picture creates it and later images under the same
    // canvas add to it. Queuing twice for one image leaves both entries, in call order.
    DrawnPictures* pictures = holder->GetComponent<DrawnPictures>();
    if (!pictures) {
        pictures = &holder->AddComponent<DrawnPictures>();
    }
    pictures->pictures.emplace_back(&image, path);
}

engine::Image& AddPlate(engine::GameObject& parent, const std::string& name, Anchor anchor, glm::vec2 offset,
                        glm::vec2 size, glm::vec4 color, float radius)
{
    engine::Image& plate = AddImage(parent, name, anchor, offset, size, color);
    plate.cornerRadius = radius;
    // A plate laid over a button or box must let presses through to the object beneath it.
    plate.raycastTarget = false;
    return plate;
}

engine::Image& AddIcon(engine::GameObject& parent, const std::string& name, const std::string& icon,
                       Anchor anchor, glm::vec2 offset, glm::vec2 size, glm::vec4 color)
{
    engine::Image& image = AddImage(parent, name, anchor, offset, size, color);
    ShowPicture(image, "Icons/" + icon);
    image.raycastTarget = false;
    return image;
}

engine::Text& AddHeadline(engine::GameObject& parent, const std::string& name, Anchor anchor,
                          glm::vec2 offset, glm::vec2 size, const std::string& text, float fontSize,
                          glm::vec4 color)
{
    engine::Text& headline = AddText(parent, name, anchor, offset, size, text, fontSize);
    headline.isBold = true;
    headline.color = color;
    headline.effect = engine::TextEffect::OUTLINE;
    headline.effectColor = theme::OUTLINE;
    return headline;
}

namespace {

struct StyleColours
{
    glm::vec4 face, icon, label;
};

StyleColours ColoursOf(ButtonStyle style)
{
    switch (style) {
    case ButtonStyle::PRIMARY:
        return {theme::ACCENT, theme::TEXT, theme::TEXT};
    case ButtonStyle::SECONDARY:
        return {theme::SECONDARY, theme::ACCENT, theme::TEXT};
    case ButtonStyle::OVERLAY:
        return {theme::GLASS, theme::TEXT, theme::TEXT};
    }
    // Reached only by a value outside the enum, which gets the primary look. With no default case
    // above, compilers can warn when a new style is not handled.
    return {theme::ACCENT, theme::TEXT, theme::TEXT};
}

void AddLabel(engine::GameObject& button, const std::string& label, glm::vec2 offset, glm::vec2 size,
              float fontSize, glm::vec4 color, ButtonStyle style)
{
    engine::Text& text = AddText(button, "Text", Anchor::CENTER, offset, size, label, fontSize);
    text.isBold = true;
    text.color = color;
    // The overlay style has a see-through face, so its label needs the stronger shadow to stand
    // out from the race.
    text.effectColor = {0.0f, 0.0f, 0.0f, style == ButtonStyle::OVERLAY ? 0.6f : 0.35f};
}

} // namespace

engine::Button& AddButton(engine::GameObject& parent, const std::string& name, Anchor anchor,
                          glm::vec2 offset, glm::vec2 size, const ButtonLook& look)
{
    const StyleColours colours = ColoursOf(look.style);
    engine::Image& face = AddImage(parent, name, anchor, offset, size, colours.face);
    if (look.style != ButtonStyle::OVERLAY) {
        ShowPicture(face, "UI/face"); // over the race: plain, cheap to fill
    }
    // Capped at half the shorter side, where the ends become half circles: a 200x40 button gets at
    // most 20.
    face.cornerRadius = std::min(theme::BUTTON_RADIUS, std::min(size.x, size.y) * 0.5f);
    engine::GameObject& object = face.gameObject();
    engine::Button& button = object.AddComponent<engine::Button>();
    if (look.style == ButtonStyle::OVERLAY) {
        // The foot spans only the straight part of the lower edge: with a radius of 20, a button
        // 200 wide gets a foot of 160.
        AddPlate(object, "Foot", Anchor::BOTTOM, {0.0f, -4.0f}, {size.x - 2 * face.cornerRadius, 5.0f},
                 theme::ACCENT, 2.5f);
    }

    const bool hasIcon = !look.icon.empty(), hasLabel = !look.label.empty();
    // A 150x100 button still counts as wide; a 140x100 one stacks its icon over the label.
    const bool isWide = size.x >= 1.5f * size.y;
    if (hasIcon && hasLabel && isWide) {
        // For 240x80 the icon is 36.8 and the pad 17.6, so the icon's centre lies 36 from the left
        // edge.
        const float iconSize = std::min(size.y * 0.46f, 42.0f), pad = size.y * 0.22f;
        AddIcon(object, "Icon", look.icon, Anchor::LEFT, {pad + iconSize * 0.5f, 0.0f}, glm::vec2(iconSize),
                colours.icon);
        // The label takes the room from here to one pad before the right edge. For 240x80, left is
        // 60.4 and the width 162; shifting the centre by 21.4 makes it run from 60.4 to 222.4.
        const float left = pad + iconSize + 6.0f;
        const float fontSize = look.fontSize > 0 ? look.fontSize : std::clamp(size.y * 0.32f, 20.0f, 30.0f);
        AddLabel(object, look.label, {(left - pad) * 0.5f, 0.0f}, {size.x - left - pad, size.y}, fontSize,
                 colours.label, look.style);
    } else if (hasIcon && hasLabel) {
        // On a 100x100 button the icon is 44 and sits 10 above the centre, while the label is
        // centred 30 below it in 20-pixel type.
        const float iconSize = size.y * 0.44f;
        AddIcon(object, "Icon", look.icon, Anchor::CENTER, {0.0f, -size.y * 0.1f}, glm::vec2(iconSize),
                colours.icon);
        const float fontSize = look.fontSize > 0 ? look.fontSize : std::clamp(size.y * 0.2f, 16.0f, 26.0f);
        AddLabel(object, look.label, {0.0f, size.y * 0.3f}, {size.x - 8.0f, fontSize * 1.4f}, fontSize,
                 colours.label, look.style);
    } else if (hasIcon) {
        AddIcon(object, "Icon", look.icon, Anchor::CENTER, {0.0f, 0.0f},
                glm::vec2(std::min(size.x, size.y) * 0.5f), colours.icon);
    } else if (hasLabel) {
        // Without an icon the label gets the whole button and larger type: a height of 60 gives
        // 21.6, and heights below about 56 stay at 20.
        const float fontSize = look.fontSize > 0 ? look.fontSize : std::clamp(size.y * 0.36f, 20.0f, 34.0f);
        AddLabel(object, look.label, {0.0f, 0.0f}, size, fontSize, colours.label, look.style);
    }
    return button;
}

engine::GameObject& AddBox(engine::GameObject& parent, const std::string& name, Anchor anchor,
                           glm::vec2 offset, glm::vec2 size, bool takesPointer, bool dimsBehind)
{
    // The box's own image only takes the pointer; what shows are its first children, under the rest.
    engine::Image& hit = AddImage(parent, name, anchor, offset, size, glm::vec4(0.0f));
    hit.raycastTarget = takesPointer;
    engine::GameObject& box = hit.gameObject();
    box.AddComponent<engine::UiGroup>();
    if (dimsBehind) {
        // Far larger than the 1280x720 canvas, so it still covers the screen when the box sits off
        // centre. As a plate it darkens without taking the pointer.
        engine::Image& dim =
            AddPlate(box, "Dim", Anchor::CENTER, {0.0f, 0.0f}, {4000.0f, 3000.0f}, theme::DIM, 0);
        dim.color.a = 0.5f;
    }
    // A soft shadow from two widening plates.
    const float spreads[] = {26.0f, 10.0f};
    // The wide, faint plate comes first and the narrower one lies over it. With ordinary blending
    // the outer band is 0.1 dark and the inner one 1 - 0.9 * 0.8 = 0.28. The radius grows with the
    // spread to keep the corners concentric.
    const float alphas[] = {0.1f, 0.2f};
    for (int k = 0; k < 2; ++k) {
        AddPlate(box, "Shadow" + std::to_string(k), Anchor::STRETCH, {-spreads[k], -spreads[k]}, size,
                 {0.0f, 0.0f, 0.0f, alphas[k]}, theme::PANEL_RADIUS + spreads[k]);
    }
    // Reaches 2 pixels past the face on each side; the face, added next, covers all but that edge.
    engine::Image& rim = AddPlate(box, "Rim", Anchor::STRETCH, {-2.0f, -2.0f}, size, theme::PANEL_RIM,
                                  theme::PANEL_RADIUS + 2);
    ShowPicture(rim, "UI/face");
    // White as the tint leaves the picture's own colours unchanged.
    engine::Image& face =
        AddPlate(box, "Face", Anchor::STRETCH, {0.0f, 0.0f}, size, glm::vec4(1.0f), theme::PANEL_RADIUS);
    ShowPicture(face, "UI/panelFace");
    return box;
}

void MakeOverlayPanel(engine::GameObject& panel, engine::GameObject* box)
{
    // A panel may already have an image, which is then reused and recoloured. The UiGroup and
    // Appear below are added without such a check, so call this once per panel.
    engine::Image* dim = panel.GetComponent<engine::Image>();
    if (!dim) {
        dim = &panel.AddComponent<engine::Image>();
    }
    dim->color = glm::vec4(1.0f);
    ShowPicture(*dim, "UI/vignette");
    panel.AddComponent<engine::UiGroup>();
    Appear& appear = panel.AddComponent<Appear>();
    // Only the box slides and grows, from 40 pixels off its place and 94% of its size; the
    // vignette stays on the panel itself.
    appear.moving = box;
    appear.slideFrom = {0.0f, 40.0f};
    appear.scaleFrom = 0.94f;
}

} // namespace content::ui
