/*
 * Stores a slider's value clamped between its limits, whichever is larger, and calls a copy of the
 * handlers only on a change.
 */
#include "engine/ui/Controls.h"

#include <algorithm>

namespace engine {

void Slider::SetValue(float newValue)
{
    const float clamped = std::clamp(newValue, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (clamped == value) {
        return;
    }
    value = clamped;
    const auto handlers = onValueChanged;
    for (const auto& handler : handlers) {
        handler(value);
    }
}

} // namespace engine
