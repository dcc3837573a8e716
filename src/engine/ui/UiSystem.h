#pragma once

#include "engine/core/Object.h"

#include <glm/glm.hpp>

#include <string>

namespace engine {

class Button;
class GameObject;
class Input;

// Sends the primary pointer to the UI: a press goes to the topmost active target under the pointer
// (later siblings and higher canvases are on top); if that target is or sits in an interactable
// button, the button is pressed, and released and clicked when the pointer lifts over it.
class UiSystem
{
public:
    void ProcessPointer(const Input& input);

    // The button that a press at a screen point would reach, or nullptr.
    Button* ButtonAt(glm::vec2 screenPosition) const;
    // The button the pointer went down on and still holds, if any (drawn pressed).
    const Button* PressedButton() const;
    // The button a keyboard or game pad would press next (drawn with a focus ring), or none. The
    // focus is presentation for the player; only the code that moves it decides what it does.
    const Button* FocusedButton() const;
    void SetFocusedButton(Button* button);
    // Screen point at the centre of an object's rectangle.
    static glm::vec2 ScreenCentre(const GameObject& object);

    // Taps an object by path as a finger would: down and up at its centre, next frame. Returns false
    // with an error line when there is no such active object.
    static bool Tap(const std::string& path);
    static bool Hold(const std::string& path);

private:
    Weak<Button> pressed;
    Weak<Button> focused;
};

} // namespace engine
