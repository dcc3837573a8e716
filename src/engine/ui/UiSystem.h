#pragma once

#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/ui/UiFocus.h"

#include <glm/glm.hpp>

#include <map>
#include <string>
#include <vector>

namespace engine {

class Button;
class GameObject;

// Sends every pointer to the UI by itself: a press goes to the topmost active target under the
// pointer (later siblings and higher canvases are on top); if that target is or sits in an
// interactable button, the pointer holds that button until it lifts. A button is pressed when the
// first pointer goes down on it, and released when the last one holding it lifts; it is clicked if
// that pointer lifts over it. Between slidable buttons (held controls) a pointer that is down moves
// its hold as it moves: off one, which is released without a click, and onto the next, which is
// pressed.
class UiSystem
{
public:
    void ProcessPointer(const Input& input);
    // The keyboard and controller focus, after the pointers.
    void ProcessNavigation(const Input& input) { focus.Process(input, *this); }
    const UiFocus& Focus() const { return focus; }

    // The button that a press at a screen point would reach, or nullptr.
    Button* ButtonAt(glm::vec2 screenPosition) const;
    // Every interactable button that a press at its centre would reach, in drawing order (topmost
    // last), from one walk of the UI.
    std::vector<Button*> ReachableButtons() const;
    // Whether some pointer holds the button.
    bool IsPressed(const Button& button) const;
    // Whether it is drawn pressed: held by a pointer, or shown pressed for another input.
    bool IsDrawnPressed(const Button& button) const;
    // The button a keyboard or game pad would press next (drawn with a focus ring), or none while the
    // focus is hidden. Setting it shows it there; the arrows, d-pad and pointers move or hide it.
    const Button* FocusedButton() const { return focus.Focused(); }
    void SetFocusedButton(Button* button) { focus.Set(button); }
    // Screen point at the centre of an object's rectangle.
    static glm::vec2 ScreenCentre(const GameObject& object);

    // Taps an object by path as a finger would: down and up at its centre, next frame. Returns false
    // with an error line when there is no such active object.
    static bool Tap(const std::string& path, int pointer = PointerEvent::MOUSE);
    static bool Hold(const std::string& path, int pointer = PointerEvent::MOUSE);

    // The button a pointer holds, or nullptr.
    Button* HeldBy(int pointer) const;

private:
    void PointerDown(const PointerEvent& event);
    void PointerUp(const PointerEvent& event);
    void PointerMove(const PointerEvent& event);
    void Hold(int pointer, Button* button);
    bool IsHeldByAnother(const Button& button, int pointer) const;

    std::map<int, Weak<Button>> held; // by pointer id
    UiFocus focus;
};

} // namespace engine
