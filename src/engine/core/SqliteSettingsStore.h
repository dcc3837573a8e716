#pragma once

#include "engine/core/SettingsStore.h"

#include <memory>
#include <string>

struct sqlite3;

namespace engine {

// The settings store on an SQLite file: one row per key, every write its own durable commit (WAL,
// synchronous FULL). Reads come from a copy in memory. A file that cannot be opened or fails its
// integrity check is moved aside, with an error line, and the store starts empty.
class SqliteSettingsStore : public SettingsStore
{
public:
    // Opens the file, or ":memory:" for a private in-memory database. Never fails: on any problem it
    // falls back as above, and to memory only when no file can be created at all.
    static std::unique_ptr<SqliteSettingsStore> Open(const std::string& path);
    ~SqliteSettingsStore() override;

    std::optional<SettingValue> Find(const std::string& key) const override;
    void Put(const std::string& key, const SettingValue& value) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    std::map<std::string, SettingValue> All() const override { return cache; }

    const std::string& Path() const { return path; }
    // Where a damaged file was moved, empty when none was.
    const std::string& SetAsidePath() const { return setAsidePath; }

private:
    SqliteSettingsStore() = default;
    bool OpenFile(const std::string& file, std::string& outError);
    void OpenInMemory();
    bool OpenDatabase(const std::string& file, std::string& outError);
    bool LoadAll(std::string& outError);
    bool HasTable(std::string& outError, bool& outHasTable);
    bool PrepareWrites(std::string& outError);
    bool Execute(const char* sql, std::string& outError);
    void Close();

    sqlite3* db = nullptr;
    std::string path;
    std::string setAsidePath;
    std::map<std::string, SettingValue> cache;
};

} // namespace engine
