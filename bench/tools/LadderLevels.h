#pragma once

#include "game/data/GameData.h"
#include "game/data/Level.h"

#include <cstddef>

namespace balance {

// The first ladder level raced on the track, or -1 when none is.
inline int FirstLevelOn(int track)
{
    const auto& levels = GameData::instance->levels;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (levels[i]->trackNumber == track) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace balance
