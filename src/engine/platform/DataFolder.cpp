#include "engine/platform/DataFolder.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace engine {

namespace {

// A folder named by an environment variable; the XDG rules ignore one that is not an absolute path,
// since it would depend on the folder the game happened to start in.
std::string AbsoluteFolderFrom(const char* variable)
{
    const char* value = std::getenv(variable);
    return value && value[0] == '/' ? std::string(value) : std::string();
}

} // namespace

std::string HomeFolder()
{
    if (const char* home = std::getenv("HOME"); home && *home) {
        return home;
    }
    // Without HOME (a service, a bare environment) the password database still knows the user's home.
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir && entry->pw_dir[0] == '/') {
        return entry->pw_dir;
    }
    return "";
}

std::string UserFolder(const char* variable, const char* underHome, const char* lastResort)
{
    if (const std::string chosen = AbsoluteFolderFrom(variable); !chosen.empty()) {
        return chosen + "/" + lastResort;
    }
    if (const std::string home = HomeFolder(); !home.empty()) {
        return home + "/" + underHome;
    }
    return std::string(".") + lastResort;
}

std::string UserDataFolder()
{
    return UserFolder("XDG_DATA_HOME", ".local/share/gridlight", "gridlight");
}

std::string DefaultStorePath()
{
    return UserDataFolder() + "/settings.db";
}

std::string UserPicturesFolder()
{
    if (const std::string chosen = AbsoluteFolderFrom("XDG_PICTURES_DIR"); !chosen.empty()) {
        return chosen + "/Gridlight";
    }
    if (const std::string home = HomeFolder(); !home.empty()) {
        return home + "/Pictures/Gridlight";
    }
    return "Gridlight-pictures";
}

} // namespace engine
