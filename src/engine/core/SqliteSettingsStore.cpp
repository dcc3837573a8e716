/*
 * Keeps the settings in one SQLite table and loads them all into the base class's map, so later
 * reads are answered from memory. Open reads and checks a file before preparing it for writes,
 * then uses it, moves a damaged one aside and starts empty, or carries on in an in-memory
 * database. Save then writes each batch as one transaction, through prepared statements kept for
 * reuse. OpenForReading shares the loading steps but skips the preparation for writes.
 */
#include "engine/core/SqliteSettingsStore.h"

#include "engine/core/Log.h"

#include <sqlite3.h>

#include <chrono>
#include <filesystem>

namespace engine {

namespace {

namespace fs = std::filesystem;

// The value column has no declared type, so SQLite keeps each value in the kind it was bound as:
// the text "5" does not turn into an integer.
const char* SCHEMA =
    "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";
const char* UPSERT = "INSERT INTO settings(key, value) VALUES(?1, ?2) "
                     "ON CONFLICT(key) DO UPDATE SET value = excluded.value";
const char* REMOVE = "DELETE FROM settings WHERE key = ?1";
constexpr int BUSY_TIMEOUT_MS = 2000; // another process writing the file gets this long to finish

// SQLite leaves the handle null when it cannot allocate one, so there is no connection to ask for
// a message.
std::string SqliteError(sqlite3* db)
{
    return db ? sqlite3_errmsg(db) : "out of memory";
}

enum class FileState
{
    MISSING,
    REGULAR,
    OTHER,  // a folder, a device
    UNKNOWN // the path itself cannot be looked at (too long, no permission)
};

FileState StateOf(const std::string& file, std::string& outError)
{
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    // Tested before the error code, which can be set for a missing file as well.
    if (status.type() == fs::file_type::not_found) {
        return FileState::MISSING;
    }
    if (error) {
        outError = error.message();
        return FileState::UNKNOWN;
    }
    return fs::is_regular_file(status) ? FileState::REGULAR : FileState::OTHER;
}

bool Exists(const std::string& file)
{
    std::error_code ignored;
    return fs::exists(file, ignored);
}

// No file there, or one without a byte: a write-ahead log that holds no commit.
bool IsMissingOrEmpty(const std::string& file)
{
    std::error_code error;
    const auto size = fs::file_size(file, error);
    return error || size == 0;
}

// Moves a damaged file and its journal files aside under one new name; empty when it cannot be moved.
std::string SetAside(const std::string& file)
{
    const auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    std::string target = file + ".damaged-" + std::to_string(stamp);
    // A rename can replace an existing file, so a free name is sought first. With stamp 1000 the
    // names tried end in ".damaged-1000", then ".damaged-1000-1", and so on.
    for (int n = 1; Exists(target); ++n) {
        target = file + ".damaged-" + std::to_string(stamp) + "-" + std::to_string(n);
    }
    std::error_code error;
    fs::rename(file, target, error);
    if (error) {
        return "";
    }
    // SQLite finds these files by the database's name, so they have to take the same new name. An
    // old log left behind would sit beside the new store.
    for (const char* suffix : {"-wal", "-shm"}) {
        if (Exists(file + suffix)) {
            fs::rename(file + suffix, target + suffix, error);
        }
    }
    return target;
}

// A URI naming the file for a read that assumes nobody changes it.
std::string ImmutableUri(const std::string& file)
{
    std::string uri = "file:";
    for (const char c : file) {
        // These characters have a meaning of their own in a URI and would cut or change the path:
        // "a#b" becomes "a%23b".
        if (c == '%' || c == '?' || c == '#') {
            static const char* HEX = "0123456789ABCDEF";
            uri += '%';
            uri += HEX[static_cast<unsigned char>(c) >> 4];
            uri += HEX[static_cast<unsigned char>(c) & 0xF];
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

// The whole text of a column, zero bytes included.
std::string ColumnText(sqlite3_stmt* statement, int column)
{
    // Fetched before the byte count, because this call may convert the value and so change its
    // length. The pointer is null for NULL.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : "";
}

std::string ColumnBlob(sqlite3_stmt* statement, int column)
{
    // A blob of no bytes comes back as a null pointer and becomes an empty string.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
    return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : "";
}

SettingValue ColumnValue(sqlite3_stmt* statement, int column)
{
    // The type is asked first, since reading a column as another kind can convert it and leave its
    // reported type undefined.
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return std::int64_t{sqlite3_column_int64(statement, column)};
    case SQLITE_TEXT:
        return ColumnText(statement, column);
    case SQLITE_FLOAT:
        return OtherSettingValue{OtherSettingValue::Kind::REAL, sqlite3_column_double(statement, column), ""};
    case SQLITE_BLOB:
        return OtherSettingValue{OtherSettingValue::Kind::BLOB, 0.0, ColumnBlob(statement, column)};
    default:
        // Covers NULL, the default kind of OtherSettingValue.
        return OtherSettingValue{};
    }
}

void BindValue(sqlite3_stmt* statement, int index, const SettingValue& value)
{
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
        sqlite3_bind_int64(statement, index, *number);
    } else if (const auto* text = std::get_if<std::string>(&value)) {
        // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so the value need not live
        // until the statement runs.
        sqlite3_bind_text(statement, index, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
    } else {
        const auto& other = std::get<OtherSettingValue>(value);
        if (other.kind == OtherSettingValue::Kind::REAL) {
            sqlite3_bind_double(statement, index, other.real);
        } else if (other.kind == OtherSettingValue::Kind::BLOB) {
            // A null pointer would bind NULL, but data() of an empty string is not null, so an
            // empty blob stays a blob.
            sqlite3_bind_blob(statement, index, other.bytes.data(), static_cast<int>(other.bytes.size()),
                              SQLITE_TRANSIENT);
        } else {
            sqlite3_bind_null(statement, index);
        }
    }
}

// Owns a prepared statement for one scope. If preparing fails, get() is null and callers must
// check it; finalizing null does nothing. It must end before the connection closes, because
// sqlite3_close refuses while statements are open.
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

// Returns a store in every case; when the file cannot be used, the store runs in memory and the
// reason is logged.
std::unique_ptr<SqliteSettingsStore> SqliteSettingsStore::Open(const std::string& path)
{
    std::unique_ptr<SqliteSettingsStore> store(new SqliteSettingsStore());
    store->path = path;
    if (path == ":memory:") {
        store->OpenInMemory(false);
        return store;
    }
    std::error_code ignored;
    const fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) {
        // A failure here needs no handling of its own: opening the file then fails and gives the
        // reason.
        fs::create_directories(parent, ignored);
    }
    std::string error;
    const FileState state = StateOf(path, error);
    if (state == FileState::OTHER) {
        // A folder (or device) is nothing of ours to move aside.
        store->FallBack("is not a file; settings will not be kept after this run", false);
        return store;
    }
    // For an unknown state nothing is opened, and error still holds the message from StateOf.
    if (state != FileState::UNKNOWN && store->OpenFile(path, error)) {
        return store;
    }
    // The fallbacks below open a new connection into the same member, so the failed one has to be
    // released first. It also must not hold the file while that is moved.
    store->Close();
    // isDamaged is set for bad content, not for a lock or a full disk, so a file that is merely
    // busy is not moved away.
    if (state == FileState::REGULAR && store->isDamaged) {
        store->SetAsideAndStartAfresh(error);
        return store;
    }
    if (state != FileState::REGULAR) {
        store->FallBack("cannot be opened (" + error + "); settings will not be kept after this run", false);
        return store;
    }
    // A sound file that cannot be written now (a full disk, a lock, no permission) is kept as it is:
    // the game plays on what it holds, in memory.
    const bool isRead = store->isLoaded || store->ReadWithoutWriting();
    store->FallBack(isRead ? "cannot be written (" + error +
                                 "); it is left as it is, and the game plays on what it holds without "
                                 "keeping anything of this run"
                           : "cannot be read (" + error +
                                 "); it is left as it is, and the game plays on an empty profile that "
                                 "is not kept",
                    isRead);
    return store;
}

void SqliteSettingsStore::SetAsideAndStartAfresh(const std::string& error)
{
    setAsidePath = SetAside(path);
    if (setAsidePath.empty()) {
        FallBack("is unreadable (" + error +
                     ") and cannot be moved aside; settings will not be kept after "
                     "this run",
                 false);
        return;
    }
    Debug::LogError("Settings store " + path + " is unreadable (" + error + "); moved it to " + setAsidePath +
                    " and starting from an empty store");
    // The flag described the file just moved; the next attempt is on a new one.
    isDamaged = false;
    std::string retryError;
    if (OpenFile(path, retryError)) {
        return;
    }
    Close();
    FallBack("cannot be created (" + retryError + "); settings will not be kept after this run", false);
}

void SqliteSettingsStore::FallBack(const std::string& why, bool isKeepingValues)
{
    notKeptWhy = "Settings store " + path + " " + why;
    Debug::LogError(notKeptWhy);
    OpenInMemory(isKeepingValues);
}

// Serves the case where the read-write open failed before anything was loaded. A second store
// opens the file read-only, its values are copied into this one, and it closes on return.
bool SqliteSettingsStore::ReadWithoutWriting()
{
    std::string ignored;
    const auto reader = OpenForReading(path, ignored);
    if (!reader) {
        return false;
    }
    Load(reader->All());
    return true;
}

std::unique_ptr<SqliteSettingsStore> SqliteSettingsStore::OpenForReading(const std::string& path,
                                                                         std::string& outError)
{
    std::string error;
    switch (StateOf(path, error)) {
    case FileState::MISSING:
        outError = "there is no settings store at " + path;
        return nullptr;
    case FileState::OTHER:
        outError = path + " is not a file";
        return nullptr;
    case FileState::UNKNOWN:
        outError = "cannot look at " + path + " (" + error + ")";
        return nullptr;
    case FileState::REGULAR:
        break;
    }
    std::unique_ptr<SqliteSettingsStore> store(new SqliteSettingsStore());
    store->path = path;
    // Without a write-ahead log (or with an empty one) the file holds every commit, and an immutable read
    // creates no journal files beside it; with one, a plain read-only connection reads the log as well.
    const bool isClosedCleanly = IsMissingOrEmpty(path + "-wal");
    const std::string name = isClosedCleanly ? ImmutableUri(path) : path;
    // Only with SQLITE_OPEN_URI is the name parsed as a URI; the plain path is passed without it.
    const int flags = SQLITE_OPEN_READONLY | (isClosedCleanly ? SQLITE_OPEN_URI : 0);
    if (!store->OpenDatabase(name, flags, error) || !store->LoadAll(error)) {
        outError = path + " is not a sound settings store (" + error + ")";
        return nullptr;
    }
    return store;
}

bool SqliteSettingsStore::OpenFile(const std::string& file, std::string& outError)
{
    // Read and check before anything is written, so a damaged file is set aside as it was found.
    return OpenDatabase(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, outError) && LoadAll(outError) &&
           PrepareWrites(outError);
}

void SqliteSettingsStore::OpenInMemory(bool isKeepingValues)
{
    if (!isKeepingValues) {
        // When values are kept, they stay in the map only and are not copied into the new
        // database. Save still works, as it upserts or deletes single keys and does not need the
        // earlier rows.
        Load({});
    }
    // True only when an in-memory store was asked for by name; after a fallback it is false.
    isKeptOnDisk = path == ":memory:";
    std::string ignored;
    OpenDatabase(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, ignored);
    PrepareWrites(ignored);
}

SqliteSettingsStore::~SqliteSettingsStore()
{
    Close();
}

void SqliteSettingsStore::Close()
{
    // Statements go first, as sqlite3_close refuses to close a connection that still has some.
    // Setting the pointers to null lets this run twice and lets the store open another database
    // afterwards.
    for (sqlite3_stmt*& statement : statements) {
        sqlite3_finalize(statement);
        statement = nullptr;
    }
    if (db) {
        sqlite3_close(db);
        db = nullptr;
    }
}

// Turns the connection's last error into a message and returns false, so callers can return its
// result directly. Only the codes for a corrupt file or one that is not a database mark the store
// as damaged; busy, full or permission errors leave the flag alone.
bool SqliteSettingsStore::Failed(std::string& outError)
{
    outError = SqliteError(db);
    const int code = db ? sqlite3_errcode(db) : SQLITE_NOMEM;
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB) {
        isDamaged = true;
    }
    return false;
}

bool SqliteSettingsStore::Execute(const char* sql, std::string& outError)
{
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        return Failed(outError);
    }
    return true;
}

bool SqliteSettingsStore::OpenDatabase(const std::string& file, int flags, std::string& outError)
{
    // A failed open usually still yields a handle. It carries the error message and must be
    // closed, which Close does later.
    if (sqlite3_open_v2(file.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        return Failed(outError);
    }
    sqlite3_busy_timeout(db, BUSY_TIMEOUT_MS);
    return true;
}

// Stops at the first step that fails. With synchronous=FULL the log is synced at each commit, so a
// write reported as kept survives a power loss. The size limit is in bytes and trims the log file
// to 64 KiB when it is reset.
bool SqliteSettingsStore::PrepareWrites(std::string& outError)
{
    return Execute("PRAGMA journal_mode=WAL", outError) && Execute("PRAGMA synchronous=FULL", outError) &&
           Execute("PRAGMA journal_size_limit=65536", outError) && Execute(SCHEMA, outError);
}

// The return value says whether the look-up worked, outHasTable what it found: a database without
// the table gives true and false.
bool SqliteSettingsStore::HasTable(std::string& outError, bool& outHasTable)
{
    Statement find(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'settings'");
    if (!find.get()) {
        return Failed(outError);
    }
    const int status = sqlite3_step(find.get());
    if (status != SQLITE_ROW && status != SQLITE_DONE) {
        return Failed(outError);
    }
    outHasTable = status == SQLITE_ROW;
    return true;
}

// Checks the file, looks for the table and then reads the rows. The rows are gathered in a local
// map that replaces the store's values only after the last one was read, so an error midway leaves
// no partial load.
bool SqliteSettingsStore::LoadAll(std::string& outError)
{
    {
        Statement check(db, "PRAGMA quick_check");
        if (!check.get() || sqlite3_step(check.get()) != SQLITE_ROW) {
            return Failed(outError);
        }
        const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
        // A sound database answers with the single row "ok"; otherwise the first row names a
        // problem and becomes the error text. The statement itself succeeded, so no error code
        // exists for Failed to judge and the flag is set here.
        if (!verdict || std::string(verdict) != "ok") {
            outError = verdict ? verdict : "integrity check failed";
            isDamaged = true;
            return false;
        }
    }
    bool hasTable = false;
    if (!HasTable(outError, hasTable)) {
        return false;
    }
    if (!hasTable) {
        Load({});
        isLoaded = true;
        return true; // a new file
    }
    Statement select(db, "SELECT key, value FROM settings");
    if (!select.get()) {
        // A table of another shape is no store of ours; a lock or a read error says nothing of the file.
        isDamaged = isDamaged || sqlite3_errcode(db) == SQLITE_ERROR;
        return Failed(outError);
    }
    std::map<std::string, SettingValue> loaded;
    int status = SQLITE_ROW;
    while ((status = sqlite3_step(select.get())) == SQLITE_ROW) {
        loaded[ColumnText(select.get(), 0)] = ColumnValue(select.get(), 1);
    }
    // The loop also ends on an error, and only SQLITE_DONE means that the rows were all read.
    if (status != SQLITE_DONE) {
        return Failed(outError);
    }
    Load(std::move(loaded));
    isLoaded = true;
    return true;
}

// Runs a cached statement whose parameters are already bound. The reset makes it usable again and
// stops it from holding locks; clearing the bindings keeps one change's values out of the next. A
// statement that could not be prepared counts as a failed step.
bool SqliteSettingsStore::Step(Query query, std::string& outError)
{
    sqlite3_stmt* statement = Prepared(query);
    const int status = statement ? sqlite3_step(statement) : SQLITE_ERROR;
    if (statement) {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
    if (status != SQLITE_DONE) {
        outError = SqliteError(db);
        return false;
    }
    return true;
}

sqlite3_stmt* SqliteSettingsStore::Prepared(Query query)
{
    // Indexed by Query, so the order here must match its enumerators.
    static const char* const SQL[QUERY_COUNT] = {"BEGIN IMMEDIATE", "COMMIT", "ROLLBACK", UPSERT, REMOVE};
    // A reference to the cache slot, so the statement prepared on first use is stored in it. After
    // a failed prepare the slot stays null and the next call tries again.
    sqlite3_stmt*& statement = statements[static_cast<int>(query)];
    if (!statement) {
        sqlite3_prepare_v2(db, SQL[static_cast<int>(query)], -1, &statement, nullptr);
    }
    return statement;
}

bool SqliteSettingsStore::Save(const std::vector<Change>& changes, std::string& outError)
{
    // IMMEDIATE takes the write lock at once, so waiting for another writer happens here, up to
    // the busy timeout, before any row is written.
    if (!Step(Query::BEGIN, outError)) {
        return false;
    }
    for (const Change& change : changes) {
        if (!WriteRow(change, outError)) {
            RollBackTransaction();
            return false;
        }
        // Runs inside the open transaction, when the row is written but not yet committed.
        if (rowWritten) {
            rowWritten();
        }
    }
    // A failed COMMIT can leave the transaction open, and the next BEGIN would then fail, so it is
    // rolled back too.
    if (!Step(Query::COMMIT, outError)) {
        RollBackTransaction();
        return false;
    }
    return true;
}

void SqliteSettingsStore::RollBackTransaction()
{
    // Some errors, such as a full disk, can make SQLite roll back by itself. Autocommit is then on
    // again, and a ROLLBACK would only fail.
    if (!sqlite3_get_autocommit(db)) {
        std::string ignored;
        Step(Query::ROLLBACK, ignored);
    }
}

bool SqliteSettingsStore::WriteRow(const Change& change, std::string& outError)
{
    const Query query = change.value ? Query::UPSERT : Query::REMOVE;
    // Fetched here for binding; Step gets the same statement from the cache and runs it.
    sqlite3_stmt* statement = Prepared(query);
    if (!statement) {
        outError = SqliteError(db);
        return false;
    }
    const std::string& key = change.key;
    // The key is parameter 1 in both statements, while parameter 2 exists only in the upsert.
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (change.value) {
        BindValue(statement, 2, *change.value);
    }
    return Step(query, outError);
}

} // namespace engine
