/*
 * Settings are served from a map that is filled once when the database opens; a change goes to the
 * map first and then to the table. Open drives the start: it opens the file, checks and loads it,
 * and then prepares it for writing. If that fails, it tries to move the file aside and opens the
 * path again, and if that fails too it turns to an in-memory database. Failed writes are logged
 * and not reported to the caller, so the map can then hold a value that the table lacks.
 */
#include "engine/core/SqliteSettingsStore.h"

#include "engine/core/Log.h"

#include <sqlite3.h>

#include <chrono>
#include <filesystem>

namespace engine {

namespace {

// The value column has no declared type, so SQLite stores integers and texts just as they were
// bound and LoadAll can tell them apart.
const char* SCHEMA =
    "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";

// sqlite3_open_v2 leaves a null handle when it cannot allocate one, hence the fixed text.
std::string SqliteError(sqlite3* db)
{
    return db ? sqlite3_errmsg(db) : "out of memory";
}

// Moves a damaged file and its journal files aside under one new name.
std::string SetAside(const std::string& file)
{
    namespace fs = std::filesystem;
    const auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    std::string target = file + ".damaged-" + std::to_string(stamp);
    // The stamp counts whole seconds, so a second file set aside within the same second needs a
    // counter: "a.db.damaged-1000", then "a.db.damaged-1000-1".
    for (int n = 1; fs::exists(target); ++n) {
        target = file + ".damaged-" + std::to_string(stamp) + "-" + std::to_string(n);
    }
    std::error_code error;
    fs::rename(file, target, error);
    // The empty result tells Open that nothing was moved, for example because the file does not
    // exist.
    if (error) {
        return "";
    }
    // SQLite finds these files by the database's name, so if they stayed behind they would be
    // taken as belonging to the new file.
    for (const char* suffix : {"-wal", "-shm"}) {
        if (fs::exists(file + suffix)) {
            fs::rename(file + suffix, target + suffix, error);
        }
    }
    return target;
}

// The whole text of a column, zero bytes included.
std::string ColumnText(sqlite3_stmt* statement, int column)
{
    // The text is fetched before its length because sqlite3_column_text may convert the value, and
    // the byte count must be that of the converted text. A NULL column gives an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : "";
}

// Owns one prepared statement and finalizes it at the end of the scope. If preparing fails, get
// returns null, and finalizing null does nothing. Copying is deleted because two owners would
// finalize the same statement twice.
class Statement
{
public:
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &statement, nullptr); }
    ~Statement() { sqlite3_finalize(statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* get() const { return statement; }

private:
    sqlite3_stmt* statement = nullptr;
};

} // namespace

std::unique_ptr<SqliteSettingsStore> SqliteSettingsStore::Open(const std::string& path)
{
    std::unique_ptr<SqliteSettingsStore> store(new SqliteSettingsStore());
    store->path = path;
    if (path != ":memory:") {
        std::error_code ignored;
        const std::filesystem::path parent = std::filesystem::path(path).parent_path();
        if (!parent.empty()) {
            std::filesystem::create_directories(parent, ignored);
        }
    }
    std::string error;
    std::error_code statusError;
    if (path != ":memory:" && std::filesystem::exists(path, statusError) &&
        !std::filesystem::is_regular_file(path, statusError)) {
        // A folder (or device) is nothing of ours to move aside.
        Debug::LogError("Settings store " + path +
                        " is not a file; settings will not be kept after this run");
        store->OpenInMemory();
        return store;
    }
    if (store->OpenFile(path, error)) {
        return store;
    }
    // The connection has to let go of the file before it is renamed, and rows loaded before the
    // failure must not show up in the store that starts empty.
    store->Close();
    store->cache.clear();
    store->setAsidePath = path == ":memory:" ? "" : SetAside(path);
    if (!store->setAsidePath.empty()) {
        Debug::LogError("Settings store " + path + " is unreadable (" + error + "); moved it to " +
                        store->setAsidePath + " and starting from an empty store");
    } else {
        Debug::LogError("Settings store " + path + " is unreadable (" + error +
                        "); starting from an empty store");
    }
    std::string retryError;
    if (store->OpenFile(path, retryError)) {
        return store;
    }
    store->Close();
    store->cache.clear();
    Debug::LogError("Settings store " + path + " cannot be created (" + retryError +
                    "); settings will not be kept after this run");
    store->OpenInMemory();
    return store;
}

// The chain stops at the first step that fails, so outError holds that step's message.
bool SqliteSettingsStore::OpenFile(const std::string& file, std::string& outError)
{
    // Read and check before anything is written, so a damaged file is set aside as it was found.
    return OpenDatabase(file, outError) && LoadAll(outError) && PrepareWrites(outError);
}

void SqliteSettingsStore::OpenInMemory()
{
    std::string ignored;
    OpenDatabase(":memory:", ignored);
    PrepareWrites(ignored);
}

SqliteSettingsStore::~SqliteSettingsStore()
{
    Close();
}

void SqliteSettingsStore::Close()
{
    // sqlite3_close refuses while a statement is not finalized, so Statement objects must be out
    // of scope by now. Clearing db makes a further call do nothing.
    if (db) {
        sqlite3_close(db);
        db = nullptr;
    }
}

bool SqliteSettingsStore::Execute(const char* sql, std::string& outError)
{
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        // SQLite allocates the message, so it is copied first and then released with sqlite3_free,
        // which accepts null.
        outError = message ? message : SqliteError(db);
        sqlite3_free(message);
        return false;
    }
    return true;
}

bool SqliteSettingsStore::OpenDatabase(const std::string& file, std::string& outError)
{
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        // A failed open can still leave a handle. It supplies the message here, and Open releases
        // it through Close.
        outError = SqliteError(db);
        return false;
    }
    // A statement that meets another connection's lock retries for up to 2000 milliseconds before
    // it fails as busy.
    sqlite3_busy_timeout(db, 2000);
    return true;
}

// The WAL mode stays with the file, but the synchronous setting and the size limit belong to the
// connection, so they are set on every open. The limit cuts a WAL file larger than 65536 bytes
// back to that size when it is reset.
bool SqliteSettingsStore::PrepareWrites(std::string& outError)
{
    return Execute("PRAGMA journal_mode=WAL", outError) && Execute("PRAGMA synchronous=FULL", outError) &&
           Execute("PRAGMA journal_size_limit=65536", outError) && Execute(SCHEMA, outError);
}

bool SqliteSettingsStore::HasTable(std::string& outError, bool& outHasTable)
{
    Statement find(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'settings'");
    if (!find.get()) {
        outError = SqliteError(db);
        return false;
    }
    const int status = sqlite3_step(find.get());
    // A row means the table exists and DONE means it does not; any other status is a failed read,
    // not a missing table.
    if (status != SQLITE_ROW && status != SQLITE_DONE) {
        outError = SqliteError(db);
        return false;
    }
    outHasTable = status == SQLITE_ROW;
    return true;
}

bool SqliteSettingsStore::LoadAll(std::string& outError)
{
    {
        // quick_check answers with the single row "ok" for a sound database; otherwise its first
        // row describes a problem and becomes the error text. The inner scope finalizes the
        // statement before the next query.
        Statement check(db, "PRAGMA quick_check");
        if (!check.get() || sqlite3_step(check.get()) != SQLITE_ROW) {
            outError = SqliteError(db);
            return false;
        }
        const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
        if (!verdict || std::string(verdict) != "ok") {
            outError = verdict ? verdict : "integrity check failed";
            return false;
        }
    }
    bool hasTable = false;
    if (!HasTable(outError, hasTable)) {
        return false;
    }
    if (!hasTable) {
        return true; // a new file
    }
    Statement select(db, "SELECT key, value FROM settings");
    if (!select.get()) {
        outError = SqliteError(db);
        return false;
    }
    int status = SQLITE_ROW;
    while ((status = sqlite3_step(select.get())) == SQLITE_ROW) {
        const std::string key = ColumnText(select.get(), 0);
        // Whatever is not an integer is read as text, so a real 1.5 would arrive as "1.5".
        if (sqlite3_column_type(select.get(), 1) == SQLITE_INTEGER) {
            cache[key] = std::int64_t{sqlite3_column_int64(select.get(), 1)};
        } else {
            cache[key] = ColumnText(select.get(), 1);
        }
    }
    // The loop ends on errors too, so only DONE shows that every row was read.
    if (status != SQLITE_DONE) {
        outError = SqliteError(db);
        return false;
    }
    return true;
}

std::optional<SettingValue> SqliteSettingsStore::Find(const std::string& key) const
{
    auto found = cache.find(key);
    if (found == cache.end()) {
        return std::nullopt;
    }
    return found->second;
}

void SqliteSettingsStore::Put(const std::string& key, const SettingValue& value)
{
    // Updated first, so the new value is readable in this run even if the table write below fails.
    cache[key] = value;
    Statement insert(db, "INSERT INTO settings(key, value) VALUES(?1, ?2) "
                         "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
    if (!insert.get()) {
        Debug::LogError("Settings store cannot write " + key + ": " + SqliteError(db));
        return;
    }
    // Parameters count from 1. The explicit length keeps zero bytes inside the key, and
    // SQLITE_TRANSIENT makes SQLite take its own copy.
    sqlite3_bind_text(insert.get(), 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
        sqlite3_bind_int64(insert.get(), 2, *number);
    } else {
        const std::string& text = std::get<std::string>(value);
        sqlite3_bind_text(insert.get(), 2, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    if (sqlite3_step(insert.get()) != SQLITE_DONE) {
        Debug::LogError("Settings store cannot write " + key + ": " + SqliteError(db));
    }
}

void SqliteSettingsStore::DeleteKey(const std::string& key)
{
    cache.erase(key);
    Statement remove(db, "DELETE FROM settings WHERE key = ?1");
    sqlite3_bind_text(remove.get(), 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    // Deleting a key that has no row also ends in DONE, so it logs no error.
    if (sqlite3_step(remove.get()) != SQLITE_DONE) {
        Debug::LogError("Settings store cannot delete " + key + ": " + SqliteError(db));
    }
}

void SqliteSettingsStore::DeleteAll()
{
    cache.clear();
    std::string error;
    if (!Execute("DELETE FROM settings", error)) {
        Debug::LogError("Settings store cannot be cleared: " + error);
    }
}

} // namespace engine
