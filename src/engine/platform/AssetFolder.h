#pragma once

#include <string>
#include <vector>

namespace engine {

// The folder of the game's data files (tracks/, ...). $GRIDLIGHT_ASSETS wins when set; otherwise it is
// found from where the running program lies, so an installed or unpacked game works from any prefix:
// the installed data folder relative to the program, else an `assets` folder beside the program or
// one folder up (a build tree, whose `assets` links to the source tree's).
std::string AssetFolder();

// The places looked at, in order, for a program at programPath (the first that is a folder wins;
// with none, the first is named, so that a missing file's error says where it was expected).
std::vector<std::string> AssetFolderCandidates(const std::string& programPath);

// The folder of what the build makes from the data files to spare the game work at run time (baked/):
// beside the installed data folder, else beside the program or one folder up (a build tree). Found
// from the program alone: what is baked names the data it was made from, so other data is never fooled.
std::string BakedFolder();

// The running program's own file, or empty where the system does not say.
std::string ProgramPath();

} // namespace engine
