#include "engine/ui/UiFocus.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

glm::vec2 Centre(const Button& button)
{
    return button.gameObject().GetComponent<RectTransform>()->CanvasRect().Centre();
}

glm::vec2 Direction(const Input& input)
{
    const auto pressed = [&](Key key, PadButton pad) {
        return input.IsKeyPressed(key) || input.IsPadButtonPressed(pad);
    };
    if (pressed(Key::UP, PadButton::DPAD_UP)) {
        return {0.0f, -1.0f};
    }
    if (pressed(Key::DOWN, PadButton::DPAD_DOWN)) {
        return {0.0f, 1.0f};
    }
    if (pressed(Key::LEFT, PadButton::DPAD_LEFT)) {
        return {-1.0f, 0.0f};
    }
    if (pressed(Key::RIGHT, PadButton::DPAD_RIGHT)) {
        return {1.0f, 0.0f};
    }
    return {0.0f, 0.0f};
}

} // namespace

Button* UiFocus::Focused() const
{
    return isShown ? focused.Get() : nullptr;
}

void UiFocus::Set(Button* button)
{
    focused = button;
    isShown = button != nullptr;
}

void UiFocus::Process(const Input& input, const UiSystem& ui)
{
    const bool wasShown = isShown;
    for (const PointerEvent& event : input.PointerEvents()) {
        if (event.type == PointerEvent::Type::DOWN) {
            isShown = false;
        }
    }
    if (input.IsAnyButtonPressed()) {
        isShown = true;
    }
    if (input.IsKeyPressed(Key::ESCAPE) || input.IsPadButtonPressed(PadButton::B)) {
        TapCancel(ui);
    }
    if (!isShown) {
        return;
    }
    const std::vector<Button*> buttons = ui.ReachableButtons();
    std::vector<Button*> focusable;
    std::copy_if(buttons.begin(), buttons.end(), std::back_inserter(focusable),
                 [](const Button* b) { return b->isFocusable; });
    Button* current = focused.Get();
    if (!current || std::find(focusable.begin(), focusable.end(), current) == focusable.end()) {
        current = Default(focusable); // its panel went away, or the focus is new
    } else if (wasShown) {
        if (const glm::vec2 direction = Direction(input); direction != glm::vec2(0.0f)) {
            if (Button* next = Nearest(focusable, direction)) {
                current = next;
            }
        } else if (input.IsKeyPressed(Key::RETURN) || input.IsPadButtonPressed(PadButton::A)) {
            focused = current;
            Tap(*current);
            return;
        }
    }
    focused = current;
}

// A button that asks for the focus first, else the first in reading order.
Button* UiFocus::Default(const std::vector<Button*>& buttons) const
{
    Button* best = nullptr;
    for (Button* b : buttons) {
        if (b->isDefaultFocus) {
            return b;
        }
        const glm::vec2 c = Centre(*b);
        if (!best || c.y < Centre(*best).y - 1.0f ||
            (std::fabs(c.y - Centre(*best).y) <= 1.0f && c.x < Centre(*best).x)) {
            best = b;
        }
    }
    return best;
}

// The nearest button that way in the focused one's own row or column (their rectangles overlap
// across the direction); failing that, the nearest within about 60 degrees of the direction, where
// sideways distance weighs twice.
Button* UiFocus::Nearest(const std::vector<Button*>& buttons, glm::vec2 direction) const
{
    const Button* from = focused.Get();
    const UiRect own = from->gameObject().GetComponent<RectTransform>()->CanvasRect();
    const glm::vec2 origin = own.Centre();
    const bool isVertical = direction.x == 0.0f;
    Button* best = nullptr;
    bool isBestInLine = false;
    float bestScore = std::numeric_limits<float>::max();
    for (Button* b : buttons) {
        const UiRect r = b->gameObject().GetComponent<RectTransform>()->CanvasRect();
        const glm::vec2 v = r.Centre() - origin;
        const float along = glm::dot(v, direction);
        const float across = std::fabs(v.x * direction.y - v.y * direction.x);
        if (b == from || along <= 1.0f) {
            continue;
        }
        const bool isInLine = isVertical ? r.x < own.x + own.width && own.x < r.x + r.width
                                         : r.y < own.y + own.height && own.y < r.y + r.height;
        if ((!isInLine && across > along * 2.0f) || (isBestInLine && !isInLine)) {
            continue;
        }
        const float score = isInLine ? along : along + 2.0f * across;
        if (score < bestScore || (isInLine && !isBestInLine)) {
            bestScore = score;
            best = b;
            isBestInLine = isInLine;
        }
    }
    return best;
}

// As a finger's tap: press, release, and the click if the button is still there to take it.
void UiFocus::Tap(Button& button)
{
    const Weak<Button> handle(&button);
    button.Press();
    if (handle) {
        handle->Release();
    }
    if (handle && handle->IsActiveAndEnabled() && handle->interactable) {
        handle->Click();
    }
}

// A popup's close button sits deeper in the UI than the Back of the screen under it, so the deepest
// cancel button goes first; among equals, the topmost.
void UiFocus::TapCancel(const UiSystem& ui) const
{
    const auto depth = [](const Button* button) {
        int levels = 0;
        for (const Transform* t = &button->transform(); t->Parent(); t = t->Parent()) {
            ++levels;
        }
        return levels;
    };
    Button* best = nullptr;
    for (Button* button : ui.ReachableButtons()) {
        if (button->isCancel && (!best || depth(button) >= depth(best))) {
            best = button;
        }
    }
    if (best) {
        Tap(*best);
    }
}

} // namespace engine
