#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <vector>

namespace engine {

// A pressable control. Click fires when the pointer is released over the button it went down on;
// press and release fire as the pointer goes down and up, for controls held like pedals.
class Button : public ComponentOf<Button>
{
public:
    using Handler = std::function<void()>;

    bool interactable = true;
    // For the keyboard and controller focus: whether the focus may rest on it (controls that are only
    // held, like pedals, need not), whether it takes the focus first when its panel comes up, and
    // whether Esc or the controller's B button taps it (a Back or Close button).
    bool isFocusable = true;
    bool isDefaultFocus = false;
    bool isCancel = false;
    // A control held down rather than clicked (a pedal, a steering button): a pointer that is down may
    // slide onto it, which presses it, and off it, which releases it, as a thumb moves between the
    // controls without lifting.
    bool isSlidable = false;
    // Drawn pressed although no pointer holds it: another input (a key, a controller) does what it does.
    bool isShownPressed = false;
    std::vector<Handler> onClick;
    std::vector<Handler> onPress;
    std::vector<Handler> onRelease;

    void AddClick(Handler handler) { onClick.push_back(std::move(handler)); }
    void AddPress(Handler handler) { onPress.push_back(std::move(handler)); }
    void AddRelease(Handler handler) { onRelease.push_back(std::move(handler)); }

    void Click() { Fire(onClick); }
    void Press() { Fire(onPress); }
    void Release() { Fire(onRelease); }

private:
    static void Fire(const std::vector<Handler>& handlers)
    {
        // A handler may change the list (or destroy the button): run a copy.
        const std::vector<Handler> copy = handlers;
        for (const Handler& handler : copy) {
            handler();
        }
    }
};

// A value from minValue to maxValue (0 to 1 by default), such as a progress bar.
class Slider : public ComponentOf<Slider>
{
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;

    float Value() const { return value; }
    void SetValue(float newValue);
    float NormalizedValue() const
    {
        return maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0.0f;
    }

    std::vector<std::function<void(float)>> onValueChanged;

private:
    float value = 0.0f;
};

} // namespace engine
