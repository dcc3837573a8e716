#pragma once

namespace engine {

// Which wheels the engine drives.
enum class DriveLayout
{
    FRONT,
    REAR,
    ALL
};

} // namespace engine
