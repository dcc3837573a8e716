/*
 * Stores finished races as files and reads them back, with every read passing through Load and
 * every write through Write. KeepFinished writes the last race first and then decides on the
 * record by loading the one already kept; LoadRecord fetches that record later. Load and Write log
 * nothing themselves: they hand the reason back in outWhy, and the calling method decides whether
 * it becomes an error line. An empty folder marks a shelf that keeps nothing, which KeepFinished,
 * LoadRecord and ForgetAll test before they touch the disk.
 */
#include "game/data/ReplayShelf.h"

#include "engine/core/EngineCore.h"
#include "engine/core/Log.h"
#include "engine/core/SqliteSettingsStore.h"
#include "engine/physics/PhysicsVersion.h"

#include <fstream>
#include <iterator>
#include <system_error>

ReplayShelf ReplayShelf::ForCurrentStore()
{
    if (!engine::EngineCore::HasCurrent()) {
        return ReplayShelf({});
    }
    // The cast gives null both for a missing store and for one of another kind, so either case
    // ends in a shelf that keeps nothing.
    const auto* store =
        dynamic_cast<const engine::SqliteSettingsStore*>(engine::EngineCore::Current().settings.get());
    if (!store || store->Path().empty()) {
        return ReplayShelf({});
    }
    return ReplayShelf(std::filesystem::path(store->Path()).parent_path() / "replays");
}

void ReplayShelf::KeepFinished(const Replay& replay) const
{
    if (KeepsNothing()) {
        return;
    }
    std::string why;
    // Unfinished races are kept here too. A failed write ends the method, so the record is not
    // tried either.
    if (!Write(LastPath(), replay, why)) {
        engine::Debug::LogError("The race's replay is not kept: " + why);
        return;
    }
    // An unfinished race carries -1, which would beat any real time in the comparison below, so it
    // must leave before that.
    if (replay.raceHundredths < 0) {
        return;
    }
    const std::filesystem::path recordPath = RecordPath(replay.levelIndex);
    std::error_code error;
    if (std::filesystem::exists(recordPath, error)) {
        std::string refused;
        const std::optional<Replay> record = Load(recordPath, refused);
        // A record that this build cannot run any more gives way to one it can.
        if (record && record->raceHundredths >= 0 && record->raceHundredths <= replay.raceHundredths) {
            // A tie keeps the older record: with 6000 kept, a new 6000 changes nothing and 5999
            // replaces it.
            return;
        }
    }
    if (!Write(recordPath, replay, why)) {
        engine::Debug::LogError("The record race's replay is not kept: " + why);
    }
}

std::optional<Replay> ReplayShelf::LoadRecord(int levelIndex) const
{
    if (KeepsNothing()) {
        return std::nullopt;
    }
    const std::filesystem::path path = RecordPath(levelIndex);
    std::error_code error;
    // A level without a record is an ordinary case and gives none without an error line.
    if (!std::filesystem::exists(path, error)) {
        return std::nullopt;
    }
    std::string why;
    std::optional<Replay> record = Load(path, why);
    if (!record) {
        engine::Debug::LogError("The record race of level " + std::to_string(levelIndex) + " (" +
                                path.string() + ") cannot be run: " + why);
    }
    return record;
}

void ReplayShelf::ForgetAll() const
{
    std::error_code error;
    if (KeepsNothing() || !std::filesystem::is_directory(folder, error)) {
        return;
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() != ".glreplay") {
            continue;
        }
        // Each file has its own error code, so one that cannot be deleted is logged and the loop
        // goes on to the next.
        std::error_code removeError;
        std::filesystem::remove(entry.path(), removeError);
        if (removeError) {
            engine::Debug::LogError("The replay " + entry.path().string() + " cannot be deleted (" +
                                    removeError.message() + ")");
        }
    }
}

std::optional<Replay> ReplayShelf::Load(const std::filesystem::path& path, std::string& outWhy)
{
    std::error_code error;
    // Folders are turned away first because the result of file_size on a directory depends on the
    // platform.
    if (std::filesystem::is_directory(path, error)) {
        outWhy = "it is a folder";
        return std::nullopt;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) {
        outWhy = "it cannot be read (" + error.message() + ")";
        return std::nullopt;
    }
    // The size is checked before the whole file is read into memory. The limit is 16 * 1048576 =
    // 16777216 bytes, and a file of exactly that size still passes.
    if (size > MAX_FILE_BYTES) {
        outWhy = "it is not a Gridlight replay (" + std::to_string(size) + " bytes, more than any replay)";
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (!file.good() && !file.eof()) {
        outWhy = "it cannot be read";
        return std::nullopt;
    }
    return ReplayFile::Decode(bytes, engine::PhysicsVersion::Current(), outWhy);
}

bool ReplayShelf::Write(const std::filesystem::path& path, const Replay& replay, std::string& outWhy)
{
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    if (error) {
        outWhy = "the folder " + path.parent_path().string() + " cannot be made (" + error.message() + ")";
        return false;
    }
    // The new file lies in the same folder, as "last.glreplay.new" for "last.glreplay", so the
    // rename stays within one file system.
    std::filesystem::path fresh = path;
    fresh += ".new";
    const std::string bytes = ReplayFile::Encode(replay);
    {
        // The block closes the stream before the rename, since some platforms refuse to rename an
        // open file.
        std::ofstream file(fresh, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Flushing pushes the buffered bytes out now, so that a full disk shows in the stream
        // state tested next.
        file.flush();
        if (!file) {
            file.close();
            std::filesystem::remove(fresh, error);
            outWhy = path.string() + " cannot be written whole";
            return false;
        }
    }
    std::filesystem::rename(fresh, path, error);
    if (error) {
        outWhy = path.string() + " cannot be replaced (" + error.message() + ")";
        // The message is built before this call, which overwrites error with its own result.
        std::filesystem::remove(fresh, error);
        return false;
    }
    return true;
}
