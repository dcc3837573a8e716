#pragma once

#include <optional>
#include <string>

namespace app {

// What the developer overlay shows: its panel (figures of the frame and the race) and the marks it
// draws in the world. F3 opens and closes the whole overlay; the marks are switched on its panel.
struct OverlaySwitches
{
    bool isOpen = false;
    bool showsTriggers = false;  // the waypoint trigger boxes with their numbers
    bool showsAiPath = false;    // the AI's line and each driver's look-ahead point
    bool showsGridSlots = false; // the grid slots behind the start line, numbered
    bool showsWheelRays = false; // each wheel's suspension ray, green on the ground, red in the air

    // A comma-separated list of "panel", "triggers", "path", "grid", "wheels", or "all": the overlay
    // open with those. None, with outError naming the word, for anything else.
    static std::optional<OverlaySwitches> Parse(const std::string& list, std::string& outError);
};

} // namespace app
