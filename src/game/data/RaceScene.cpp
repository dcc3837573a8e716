/*
 * Builds a race scene's name from its track number and reads the number back, with -1 for other
 * names.
 */
#include "game/data/RaceScene.h"

namespace {
constexpr const char* PREFIX = "Track";
constexpr std::size_t MAX_DIGITS = 2;
} // namespace

std::string RaceScene::Name(int trackNumber)
{
    return PREFIX + std::to_string(trackNumber);
}

int RaceScene::TrackOf(const std::string& sceneName)
{
    const std::string prefix = PREFIX;
    if (sceneName.rfind(prefix, 0) != 0 || sceneName.size() == prefix.size()) {
        return -1;
    }
    const std::string digits = sceneName.substr(prefix.size());
    // The length is checked before std::stoi runs, so a long row of digits gives -1 instead of
    // throwing.
    return digits.find_first_not_of("0123456789") == std::string::npos && digits.size() <= MAX_DIGITS
               ? std::stoi(digits)
               : -1;
}
