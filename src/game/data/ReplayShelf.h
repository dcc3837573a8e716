#pragma once

#include "game/data/ReplayFile.h"

#include <filesystem>
#include <optional>
#include <string>

// Where replays are kept: a folder "replays" beside the profile's store, with the last race
// ("last.glreplay") and each level's record race ("record-<level>.glreplay"). A file is written whole
// or not at all (a new file beside it, then renamed over it), so a replay that was kept stays readable.
class ReplayShelf
{
public:
    static constexpr std::uintmax_t MAX_FILE_BYTES = 16u << 20; // no race comes near it

    // Beside the running engine's store; a shelf that keeps nothing when the store is not a file.
    static ReplayShelf ForCurrentStore();
    explicit ReplayShelf(std::filesystem::path folder) : folder(std::move(folder)) {}

    bool KeepsNothing() const { return folder.empty(); }
    std::filesystem::path LastPath() const { return folder / "last.glreplay"; }
    std::filesystem::path RecordPath(int levelIndex) const
    {
        return folder / ("record-" + std::to_string(levelIndex) + ".glreplay");
    }

    // Keeps a race that ended as the last race and, when it finished every lap faster than the
    // level's kept record race (or there is none), as the record race. Each failure is one error line.
    void KeepFinished(const Replay& replay) const;
    // The level's record race, if one is kept and this build can run it; a refused file is one error line.
    std::optional<Replay> LoadRecord(int levelIndex) const;

    // Deletes every kept replay (resetting the profile); a file that stays is one error line.
    void ForgetAll() const;

    // The replay in the file, or none with why it cannot be run.
    static std::optional<Replay> Load(const std::filesystem::path& path, std::string& outWhy);
    // Writes the file whole, or leaves it as it was; false with why.
    static bool Write(const std::filesystem::path& path, const Replay& replay, std::string& outWhy);

private:
    std::filesystem::path folder;
};
