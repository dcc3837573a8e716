#pragma once

#include "engine/core/SettingsStore.h"

#include <functional>
#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The settings store on an SQLite file: one row per key, each commit one durable transaction (WAL,
// synchronous FULL). Reads come from a copy in memory. Only a file that is damaged (SQLite finds it
// corrupt, or it fails its integrity check, or it is a database of another shape) is moved aside, with
// an error line, and the store starts empty. A sound file that cannot be written now (a full disk, a lock
// held past the busy timeout, no permission) stays where it is: the store holds what could be read of it,
// keeps this run's commits in memory only, and says so in one error line.
class SqliteSettingsStore : public SettingsStore
{
public:
    // Opens the file, or ":memory:" for a private in-memory database. Never fails and never throws: on
    // any problem it falls back as above, and to memory, with one error line, when no file can be used.
    static std::unique_ptr<SqliteSettingsStore> Open(const std::string& path);
    // Opens an existing store file for reading only: nothing on disk is created, changed or moved aside.
    // None, with outError, when there is no such file or it is not a sound settings store.
    static std::unique_ptr<SqliteSettingsStore> OpenForReading(const std::string& path,
                                                               std::string& outError);
    ~SqliteSettingsStore() override;

    const std::string& Path() const { return path; }
    // Where a damaged file was moved, empty when none was.
    const std::string& SetAsidePath() const { return setAsidePath; }
    // False when the store fell back to memory: nothing is kept after this run.
    bool IsKeptOnDisk() const { return isKeptOnDisk; }
    // The error line that said why nothing is kept, empty when the store is kept on disk.
    const std::string& NotKeptWhy() const { return notKeptWhy; }

    // For tests that stop the process in the middle of a commit: called after each row a commit
    // writes, before the commit completes.
    void SetRowWrittenHook(std::function<void()> hook) { rowWritten = std::move(hook); }

protected:
    bool Save(const std::vector<Change>& changes, std::string& outError) override;
    std::string Name() const override { return "Settings store " + path; }

private:
    SqliteSettingsStore() = default;
    bool OpenFile(const std::string& file, std::string& outError);
    // Runs on in memory, with what was read (isKeepingValues) or empty, after one error line.
    void FallBack(const std::string& why, bool isKeepingValues);
    void OpenInMemory(bool isKeepingValues);
    void SetAsideAndStartAfresh(const std::string& error);
    // Fills the store from the file without writing anything beside it; false when it cannot be read.
    bool ReadWithoutWriting();
    // Takes SQLite's last error into outError, notes whether it means damage, and says false.
    bool Failed(std::string& outError);
    bool OpenDatabase(const std::string& file, int flags, std::string& outError);
    bool LoadAll(std::string& outError);
    bool HasTable(std::string& outError, bool& outHasTable);
    bool PrepareWrites(std::string& outError);
    bool Execute(const char* sql, std::string& outError);
    bool WriteRow(const Change& change, std::string& outError);
    void RollBackTransaction();
    void Close();

    // The statements a commit runs, prepared once.
    enum class Query
    {
        BEGIN,
        COMMIT,
        ROLLBACK,
        UPSERT,
        REMOVE
    };
    static constexpr int QUERY_COUNT = 5;
    sqlite3_stmt* Prepared(Query query);
    // Runs a prepared statement to its end and makes it ready for the next use.
    bool Step(Query query, std::string& outError);

    sqlite3* db = nullptr;
    sqlite3_stmt* statements[QUERY_COUNT] = {};
    std::string path;
    std::string setAsidePath;
    std::string notKeptWhy;
    bool isKeptOnDisk = true;
    bool isDamaged = false; // the last open found the file damaged, not merely unusable now
    bool isLoaded = false;  // the file's rows were read
    std::function<void()> rowWritten;
};

} // namespace engine
