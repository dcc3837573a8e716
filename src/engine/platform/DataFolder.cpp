#include "engine/platform/DataFolder.h"

#include <cstdlib>

namespace engine {

std::string UserDataFolder()
{
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::string(xdg) + "/gridlight";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::string(home) + "/.local/share/gridlight";
    }
    return ".gridlight";
}

std::string DefaultStorePath()
{
    return UserDataFolder() + "/settings.db";
}

std::string UserPicturesFolder()
{
    if (const char* xdg = std::getenv("XDG_PICTURES_DIR"); xdg && *xdg) {
        return std::string(xdg) + "/Gridlight";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::string(home) + "/Pictures/Gridlight";
    }
    return "Gridlight-pictures";
}

} // namespace engine
