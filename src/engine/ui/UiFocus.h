#pragma once

#include "engine/core/Object.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {

class Button;
class GameObject;
class Input;
class UiSystem;

// The keyboard and controller focus of the UI. It rests on a button that a pointer could reach at its
// centre (active, interactable, focusable and not covered by anything that takes the pointer): the
// arrow keys or the d-pad move it to the nearest such button that way, and Enter or the A button
// taps it. Esc or the B button taps a cancel button that can be reached, focus or not: the innermost
// (a popup's close before the Back of the screen under it).
// The focus is shown (the renderer draws a ring around its button) from the first key or controller
// button on, and hidden when a pointer goes down, so mouse and touch players never see it.
class UiFocus
{
public:
    void Process(const Input& input, const UiSystem& ui);

    // The button the focus rests on while it is shown, or nullptr.
    Button* Focused() const;
    bool IsShown() const { return isShown; }
    // Puts the focus on a button and shows it (nullptr hides it).
    void Set(Button* button);

private:
    std::vector<Button*> Reachable(const UiSystem& ui) const;
    Button* Default(const std::vector<Button*>& buttons) const;
    Button* Nearest(const std::vector<Button*>& buttons, glm::vec2 direction) const;
    static void Tap(Button& button);
    void TapCancel(const UiSystem& ui) const;

    Weak<Button> focused;
    bool isShown = false; // from a key or controller button until a pointer goes down
};

} // namespace engine
