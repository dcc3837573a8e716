/*
 * Finds the game's data and baked folders from where the running program lies. ProgramPath gives
 * the starting point, and AssetFolder and BakedFolder each try an ordered list of places and take
 * the first that is a folder, or the first entry when none is. Only AssetFolder lets an
 * environment variable override the search.
 */
#include "engine/platform/AssetFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {

namespace {

namespace fs = std::filesystem;

// Set by the build from the install layout: the data folder as seen from the program's folder.
constexpr const char* DATA_FROM_PROGRAM = GRIDLIGHT_DATA_FROM_PROGRAM;

} // namespace

std::string ProgramPath()
{
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? std::string() : self.string();
}

std::vector<std::string> AssetFolderCandidates(const std::string& programPath)
{
    const fs::path folder = programPath.empty() ? fs::current_path() : fs::path(programPath).parent_path();
    // For /opt/game/bin/play the last two are /opt/game/bin/assets and /opt/game/assets.
    // lexically_normal folds any ".." by text alone, without looking at the disk.
    return {(folder / DATA_FROM_PROGRAM).lexically_normal().string(), (folder / "assets").string(),
            (folder.parent_path() / "assets").string()};
}

std::string AssetFolder()
{
    // An empty value counts as unset; any other is returned without checking that the folder
    // exists.
    if (const char* chosen = std::getenv("GRIDLIGHT_ASSETS"); chosen && *chosen) {
        return chosen;
    }
    const std::vector<std::string> candidates = AssetFolderCandidates(ProgramPath());
    for (const std::string& candidate : candidates) {
        std::error_code error;
        if (fs::is_directory(candidate, error)) {
            return candidate;
        }
    }
    return candidates.front();
}

std::string BakedFolder()
{
    const std::string programPath = ProgramPath();
    const fs::path folder = programPath.empty() ? fs::current_path() : fs::path(programPath).parent_path();
    const fs::path candidates[] = {(folder / DATA_FROM_PROGRAM / "baked").lexically_normal(),
                                   folder / "baked", folder.parent_path() / "baked"};
    for (const fs::path& candidate : candidates) {
        std::error_code error;
        if (fs::is_directory(candidate, error)) {
            return candidate.string();
        }
    }
    return candidates[0].string();
}

} // namespace engine
