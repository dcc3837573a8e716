/*
 * Turns a comma-separated word list into overlay switches, starting from an open overlay without
 * marks and letting each word add to it.
 */
#include "app/OverlaySwitches.h"

#include <sstream>

namespace app {

std::optional<OverlaySwitches> OverlaySwitches::Parse(const std::string& list, std::string& outError)
{
    OverlaySwitches switches;
    switches.isOpen = true;
    std::istringstream words(list);
    std::string word;
    bool isAny = false;
    while (std::getline(words, word, ',')) {
        isAny = true;
        if (word == "all") {
            switches.showsTriggers = switches.showsAiPath = switches.showsGridSlots = true;
            switches.showsWheelRays = true;
        } else if (word == "triggers") {
            switches.showsTriggers = true;
        } else if (word == "path") {
            switches.showsAiPath = true;
        } else if (word == "grid") {
            switches.showsGridSlots = true;
        } else if (word == "wheels") {
            switches.showsWheelRays = true;
        } else if (word != "panel") {
            // "panel" needs no branch because the overlay is already open. A trailing comma adds
            // no word, but "panel,,grid" holds an empty one and is refused here.
            outError = "knows no '" + word + "' (panel, triggers, path, grid, wheels or all)";
            return std::nullopt;
        }
    }
    // Reached without a word only for an empty list.
    if (!isAny) {
        outError = "needs panel, triggers, path, grid, wheels or all";
        return std::nullopt;
    }
    return switches;
}

} // namespace app
