/*
 * Checks that settings keep their type, survive reopening and killed processes, and change as
 * whole batches. The fixture supplies an engine whose log receives the store's errors, a temporary
 * folder and one database path; most tests write, close and reopen at that path to see what really
 * reached the disk. FaultyStore and FaultyVfs stand in where a commit or the disk has to fail, and
 * raw SQLite connections make locks and values the store itself would not write. Many tests
 * compare exact log counts, so table-driven ones clear the log between cases.
 */
#include "engine/core/SettingsStore.h"
#include "engine/Engine.h"
#include "engine/FaultyStore.h"
#include "engine/FaultyVfs.h"
#include "engine/TempFolder.h"
#include "engine/core/SettingsBatch.h"
#include "engine/core/SqliteSettingsStore.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <csignal>
#include <functional>
#include <limits>
#include <optional>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace enginetest {
namespace {

namespace fs = std::filesystem;

class SettingsStoreTest : public ::testing::Test
{
protected:
    SettingsStoreTest() { engine.log.SetEchoErrors(false); }

    std::unique_ptr<engine::SqliteSettingsStore> Open() { return engine::SqliteSettingsStore::Open(file); }
    // Matches any part of an error line, because the full text often holds a path or a reason that
    // varies.
    bool LoggedError(const std::string& text) const
    {
        for (const engine::LogLine& line : engine.log.Lines()) {
            if (line.level == engine::LogLevel::ERROR && line.text.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    // Members are built in this order and destroyed in reverse: file needs folder for its initial
    // value, and engine outlives both. Stores are locals of the tests, so they end before the
    // engine they log to.
    engine::Engine engine; // receives the store's error lines
    TempFolder folder;
    std::string file = folder / "settings.db";
};

TEST_F(SettingsStoreTest, ReadsAreTypedOnEveryBackEnd)
{
    struct Case
    {
        // Applied to the memory store and the file store alike; the reopened store gets no write
        // and must find the value on disk.
        std::function<void(engine::SettingsStore&)> write;
        int intRead;      // GetInt("k", -1)
        std::string text; // GetString("k", "none")
        bool hasKey;
        const char* why;
    };
    const Case cases[] = {
        {[](engine::SettingsStore& s) { s.SetInt("k", 1500000); }, 1500000, "none", true, "an integer"},
        {[](engine::SettingsStore& s) { s.SetString("k", "12"); }, -1, "12", true,
         "a text is not an integer"},
        {[](engine::SettingsStore& s) { s.SetString("k", ""); }, -1, "", true,
         "an empty text is still a value"},
        {[](engine::SettingsStore& s) {
             // The explicit length 5 keeps the zero byte, which would otherwise end the string
             // after "0,3". The literal is split because "\05" in one piece would be read as a
             // single octal escape.
             s.SetString("k", std::string("0,3\0"
                                          "5",
                                          5));
         },
         -1,
         std::string("0,3\0"
                     "5",
                     5),
         true, "a text with a zero byte in it is kept whole"},
        {[](engine::SettingsStore& s) { s.SetInt("k", std::numeric_limits<int>::min()); },
         std::numeric_limits<int>::min(), "none", true, "the smallest integer"},
        {[](engine::SettingsStore& s) {
             s.SetInt("k", 3);
             s.SetString("k", "three");
         },
         -1, "three", true, "the last write wins, whatever its type"},
        {[](engine::SettingsStore& s) {
             s.SetInt("k", 3);
             s.DeleteKey("k");
         },
         -1, "none", false, "deleted"},
        {[](engine::SettingsStore&) {}, -1, "none", false, "never written"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Each case starts without a database, so a key left by the case before cannot answer for
        // "never written" or "deleted".
        fs::remove(file);
        engine.log.Clear();
        std::unique_ptr<engine::SettingsStore> stores[] = {std::make_unique<engine::MemorySettingsStore>(),
                                                           Open()};
        for (auto& store : stores) {
            c.write(*store);
            // The second round must give the same answers and add no error line, which the counts
            // at the end of the case rely on.
            for (int read = 0; read < 2; ++read) {
                EXPECT_EQ(store->GetInt("k", -1), c.intRead);
                EXPECT_EQ(store->GetString("k", "none"), c.text);
                EXPECT_EQ(store->HasKey("k"), c.hasKey);
            }
        }
        // Closes the file store before the same path is opened again, so the reopened one reads
        // from disk.
        stores[1].reset();
        const auto reopened = Open();
        EXPECT_EQ(reopened->GetInt("k", -1), c.intRead) << "the same after a reopen";
        EXPECT_EQ(reopened->GetString("k", "none"), c.text);
        // Every stored value is of one kind: the read as the other kind is named once by each store.
        EXPECT_EQ(engine.log.ErrorCount(": key k holds "), c.hasKey ? 3 : 0);
        // Three stores are read as the wrong kind: memory, file and reopened file. With one line
        // each that makes 3, though the first two are read twice; a key that is absent makes none.
        // Comparing the total as well shows that nothing else was logged.
        EXPECT_EQ(engine.log.Lines().size(), c.hasKey ? 3u : 0u);
    }
}

TEST_F(SettingsStoreTest, EveryWriteSurvivesAKilledProcess)
{
    // The child opens its own store after the fork, since an SQLite connection must not be carried
    // across one. Both processes use the same path, as the fixture was built before the fork.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto store = Open();
        for (int i = 0; i < 200; ++i) {
            store->SetInt("coins" + std::to_string(i), i * 10);
        }
        store->SetString("name", "Player");
        raise(SIGKILL); // no destructor, no close: only committed writes can be there
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Without this check a child that ended in some other way could pass for one that was killed.
    ASSERT_TRUE(WIFSIGNALED(status));

    const auto store = Open();
    // 200 coin keys and the name make 201; the last coin key holds 199 * 10 = 1990.
    EXPECT_EQ(store->All().size(), 201u);
    EXPECT_EQ(store->GetInt("coins199", -1), 1990);
    EXPECT_EQ(store->GetString("name"), "Player");
}

// Makes an SQLite file holding many keys, for the damage cases to spoil.
void MakeRealStore(const std::string& file)
{
    auto store = engine::SqliteSettingsStore::Open(file);
    for (int i = 0; i < 400; ++i) {
        // 400 values of 200 characters come to 80000 bytes of text, so the file reaches far past
        // its first page and both a cut at a third and overwriting from byte 4096 hit stored data.
        store->SetString("key" + std::to_string(i), std::string(200, static_cast<char>('a' + i % 26)));
    }
}

TEST_F(SettingsStoreTest, DamagedFileIsMovedAsideAndTheStoreStartsEmpty)
{
    struct Case
    {
        // Leaves a damaged file at the given path, either from scratch or by spoiling a real store
        // that has been closed first.
        std::function<void(const std::string&)> spoil;
        const char* why;
    };
    const Case cases[] = {
        {[](const std::string& f) { TempFolder::Write(f, std::string(4096, 'x')); }, "not a database at all"},
        {[](const std::string& f) {
             MakeRealStore(f);
             fs::resize_file(f, fs::file_size(f) / 3);
         },
         "cut short"},
        {[](const std::string& f) {
             MakeRealStore(f);
             std::string bytes = TempFolder::Read(f);
             // Starting at 4096 leaves SQLite's file header at the front intact, so the file still
             // looks like a database and the damage only shows in later pages.
             for (std::size_t i = 4096; i < bytes.size(); i += 7) {
                 bytes[i] = static_cast<char>(0xA5);
             }
             TempFolder::Write(f, bytes);
         },
         "pages overwritten"},
        {[](const std::string& f) {
             sqlite3* db = nullptr;
             sqlite3_open(f.c_str(), &db);
             // The table has the name the store uses but other columns, so the file is sound
             // SQLite and still no settings store.
             sqlite3_exec(db, "CREATE TABLE settings(a, b)", nullptr, nullptr, nullptr);
             sqlite3_close(db);
         },
         "a database of another shape"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Empties the whole folder, not just the database path, because the case before left a
        // file that was moved aside.
        for (const auto& entry : fs::directory_iterator(folder.Path())) {
            fs::remove(entry.path());
        }
        engine.log.Clear();
        c.spoil(file);
        // Has to be read before Open, which moves the damaged file away and starts a new one at
        // its path.
        const std::string damaged = TempFolder::Read(file);

        auto store = Open();
        EXPECT_TRUE(store->All().empty());
        ASSERT_FALSE(store->SetAsidePath().empty());
        // The contents are compared inside EXPECT_TRUE, so a failure does not print two whole
        // binary files.
        EXPECT_TRUE(TempFolder::Read(store->SetAsidePath()) == damaged)
            << "nothing is lost: the old file is kept";
        EXPECT_TRUE(LoggedError("moved it to " + store->SetAsidePath()));
        EXPECT_EQ(engine.log.Lines().size(), 1u) << "one error line";

        store->SetInt("coins", 500);
        // The new store is closed and the log cleared, so the next open shows both that the write
        // was kept and that the fresh file raises no complaint.
        store.reset();
        engine.log.Clear();
        EXPECT_EQ(Open()->GetInt("coins"), 500) << "the new store at the same path keeps its writes";
        EXPECT_TRUE(engine.log.Lines().empty());
    }
}

// A full disk, a lock held past the busy timeout or a file we may only read says nothing about the
// file: it stays where it is, unchanged, and the run plays on what it holds.
TEST_F(SettingsStoreTest, FileThatCannotBeWrittenNowIsKeptAndReadAsItIs)
{
    struct Case
    {
        std::optional<FaultyVfs::Fault> fault; // none: another connection holds the file locked
        const char* why;
    };
    const Case cases[] = {
        {FaultyVfs::Fault::DISK_FULL, "no free space at open"},
        {FaultyVfs::Fault::READ_ONLY, "a file the process may only read"},
        {std::nullopt, "a lock held past the busy timeout"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        for (const auto& entry : fs::directory_iterator(folder.Path())) {
            fs::remove(entry.path());
        }
        {
            // The inner scope closes the store, so the bytes read next are those of a finished
            // file.
            auto store = Open();
            store->SetInt("VZ_Coins", 50000000);
            store->SetString("VZ_CarsOwned", "0,3,");
        }
        const std::string bytes = TempFolder::Read(file);
        sqlite3* other = nullptr;
        if (!c.fault) {
            ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
            // The transaction stays open on this connection until it is closed near the end of the
            // case, so the lock outlasts the store's whole life.
            ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr,
                                   nullptr),
                      SQLITE_OK);
        }
        engine.log.Clear();
        {
            // Declared before the store, so the store closes while the fault is still in force;
            // both are gone before the file is compared and reopened.
            std::optional<FaultyVfs> vfs;
            if (c.fault) {
                vfs.emplace(*c.fault);
            }
            auto store = Open();
            EXPECT_TRUE(store->SetAsidePath().empty()) << "nothing is moved aside";
            EXPECT_EQ(store->GetInt("VZ_Coins"), 50000000) << "the run plays on what the file holds";
            EXPECT_EQ(store->GetString("VZ_CarsOwned"), "0,3,");
            EXPECT_FALSE(store->IsKeptOnDisk());
            ASSERT_EQ(engine.log.Lines().size(), 1u) << "one line";
            // The reason the store keeps for its caller is the same text as the one line it
            // logged.
            EXPECT_EQ(engine.log.Lines()[0].text, store->NotKeptWhy());
            EXPECT_NE(store->NotKeptWhy().find("it is left as it is"), std::string::npos)
                << store->NotKeptWhy();
            // The write succeeds for the running game only; the byte comparison below shows that
            // it never reaches the file.
            EXPECT_TRUE(store->SetInt("VZ_Coins", 1)) << "commits go on, in memory";
        }
        // Closing ends the open transaction and frees the lock, which the reopening below needs.
        // In the fault cases there is no second connection and the pointer is null.
        if (other) {
            sqlite3_close(other);
        }
        EXPECT_TRUE(TempFolder::Read(file) == bytes) << "the file is as it was";
        engine.log.Clear();
        const auto reopened = Open();
        EXPECT_EQ(reopened->GetInt("VZ_Coins"), 50000000) << "with space again the profile reads as before";
        EXPECT_TRUE(engine.log.Lines().empty());
    }
}

TEST_F(SettingsStoreTest, FolderInPlaceOfTheFileIsLeftAlone)
{
    // Creates a folder at the very path where the database should be, with a file inside that must
    // survive.
    fs::create_directories(file);
    TempFolder::Write(file + "/keep.txt", "mine");
    auto store = Open();
    store->SetInt("coins", 5);
    EXPECT_EQ(store->GetInt("coins"), 5) << "the game runs on without keeping settings";
    EXPECT_EQ(TempFolder::Read(file + "/keep.txt"), "mine");
    EXPECT_TRUE(store->SetAsidePath().empty());
    EXPECT_TRUE(LoggedError("Settings store " + file));
}

// Lists names directly inside the folder, without descending, so tests can tell whether a store
// left anything behind.
std::set<std::string> FilesIn(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

TEST_F(SettingsStoreTest, BatchIsOneCommitInWriteOrderAndNests)
{
    FaultyStore store;
    store.SetString("old", "x");
    // Drops the commit that wrote "old", so the list below holds the batch alone.
    store.commits.clear();
    {
        engine::SettingsBatch outer(store);
        EXPECT_TRUE(outer.IsOutermost());
        store.SetInt("b", 1);
        {
            engine::SettingsBatch inner(store);
            EXPECT_FALSE(inner.IsOutermost());
            store.SetString("a", "two");
            // True here means that the writes were taken into the outer batch, not that they are
            // stored: the commit list is still empty a few lines on.
            EXPECT_TRUE(inner.Commit()) << "an inner batch joins the outer one";
        }
        store.DeleteKey("old");
        EXPECT_EQ(store.GetString("a"), "two") << "a batch reads its own writes";
        EXPECT_TRUE(store.commits.empty()) << "nothing is committed before the outermost batch ends";
    }
    // Commit was not called on the outer batch, so its end did the work. One inner list means one
    // commit, with keys in the order they were written, and a deletion counts as a write.
    EXPECT_EQ(store.commits, (std::vector<std::vector<std::string>>{{"b", "a", "old"}}));
    EXPECT_FALSE(store.HasKey("old"));

    // The same on the file: one transaction, kept whole across a reopen.
    auto file = Open();
    {
        engine::SettingsBatch batch(*file);
        file->SetInt("coins", 500);
        file->SetString("owned", "0,3,");
        EXPECT_TRUE(batch.Commit());
    }
    // The batch refers to the store, so it ends in its own scope before the store is closed.
    file.reset();
    const auto reopened = Open();
    EXPECT_EQ(reopened->GetInt("coins"), 500);
    EXPECT_EQ(reopened->GetString("owned"), "0,3,");
    EXPECT_EQ(engine.log.ErrorCount(), 0);
}

TEST_F(SettingsStoreTest, CommitListenerHearsEachKeptCommitOnce)
{
    FaultyStore store;
    int heard = 0;
    // The listener holds a reference to the counter, which is declared after the store but is only
    // used by writes made in this test.
    store.SetCommitListener([&] { ++heard; });
    store.SetInt("coins", 1);
    EXPECT_EQ(heard, 1) << "a write outside a batch is a commit";
    {
        engine::SettingsBatch outer(store);
        store.SetInt("coins", 2);
        {
            engine::SettingsBatch inner(store);
            // The end of the inner batch must not call the listener; its write is reported
            // together with the outer one.
            store.SetString("owned", "0,1,");
        }
        EXPECT_EQ(heard, 1) << "nothing is committed inside the batch";
    }
    EXPECT_EQ(heard, 2) << "the outermost batch is one commit";
    {
        engine::SettingsBatch empty(store);
    }
    EXPECT_EQ(heard, 2) << "a batch without writes commits nothing";
    store.isRejecting = true;
    EXPECT_FALSE(store.SetInt("coins", 3));
    EXPECT_EQ(heard, 2) << "a rejected commit keeps nothing to copy";
}

TEST_F(SettingsStoreTest, RejectedCommitKeepsNothingOfTheBatch)
{
    FaultyStore store;
    store.SetInt("coins", 9000);
    store.SetString("owned", "0,");
    // The state to return to: coins 9000 and owned "0,".
    const auto before = store.All();
    store.isRejecting = true;
    {
        engine::SettingsBatch batch(store);
        store.SetInt("coins", 4000);
        {
            engine::SettingsBatch inner(store);
            store.SetString("owned", "0,1,");
            // The inner batch ends here without an error of its own; its writes share the fate of
            // the outer batch.
            store.SetInt("new", 1);
        }
        store.DeleteKey("coins");
        EXPECT_FALSE(batch.Commit());
        // A second call must not try again or report success for writes already dropped.
        EXPECT_FALSE(batch.Commit()) << "asked again, the batch still says it failed";
    }
    EXPECT_EQ(store.All(), before) << "every key reads as before, the new one is gone";
    // Two calls to Commit and the end of the batch still log one error between them.
    EXPECT_EQ(engine.log.ErrorCount(), 1);
    // Contains matches the whole line, so this fixes the exact wording. Keys stand in the order
    // they were first written, and coins appears once although it was both set and deleted.
    EXPECT_TRUE(engine.log.Contains("Settings store cannot save coins, owned, new (database is locked); "
                                    "they keep their earlier values"));
    EXPECT_FALSE(store.SetInt("coins", 1)) << "a single write outside a batch says so too";
    EXPECT_EQ(store.GetInt("coins"), 9000);

    // A rejection leaves no lasting state: once commits are accepted again, the next write goes
    // through.
    store.isRejecting = false;
    EXPECT_TRUE(store.SetInt("coins", 1));
    EXPECT_EQ(store.GetInt("coins"), 1);
}

TEST_F(SettingsStoreTest, FileLockedByAnotherProcessRejectsTheWholeBatch)
{
    auto store = Open();
    store->SetInt("coins", 9000);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock but still lets others read, so the store fails at the
    // commit and not at its reads.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        engine::SettingsBatch batch(*store);
        store->SetInt("coins", 4000);
        store->SetString("owned", "0,1,");
        EXPECT_FALSE(batch.Commit()) << "the lock outlasts the busy timeout";
    }
    // After the failed commit the store must answer with the old values at once, without being
    // reopened.
    EXPECT_EQ(store->GetInt("coins"), 9000);
    EXPECT_FALSE(store->HasKey("owned"));
    EXPECT_EQ(engine.log.ErrorCount("cannot save coins, owned (database is locked)"), 1);
    // Gives the write lock back; until then the store's next write would be refused too.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_TRUE(store->SetInt("coins", 100)) << "writes go through again once the lock is gone";
    store.reset();
    const auto reopened = Open();
    EXPECT_EQ(reopened->GetInt("coins"), 100);
    EXPECT_FALSE(reopened->HasKey("owned"));
}

TEST_F(SettingsStoreTest, ProcessKilledInTheMiddleOfACommitKeepsNoneOfIt)
{
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto store = Open();
        // Committed by itself before the hook is set, so it is the one key that must survive.
        store->SetInt("before", 1);
        int rows = 0;
        store->SetRowWrittenHook([&rows] {
            // The hook is called for each row while the commit is under way. At the second call
            // some rows of the batch are written and the transaction is unfinished, so reopening
            // must bring back none of a, b and c.
            if (++rows == 2) {
                raise(SIGKILL);
            }
        });
        engine::SettingsBatch batch(*store);
        store->SetInt("a", 1);
        store->SetInt("b", 2);
        store->SetInt("c", 3);
        batch.Commit();
        // If the hook did not fire, _exit would end the child without going on into the parent's
        // tests, and the parent would see a normal exit and fail at WIFSIGNALED.
        _exit(0); // not reached
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    const auto store = Open();
    EXPECT_EQ(store->All().size(), 1u) << "of a, b and c nothing is there";
    EXPECT_EQ(store->GetInt("before"), 1);
}

TEST_F(SettingsStoreTest, ValuesOfOtherKindsAreKeptAndNamedWhenRead)
{
    // The temporary store makes the table and closes at the end of this statement, before the raw
    // connection inserts into it.
    Open()->SetInt("plain", 7);
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &raw), SQLITE_OK);
    // Puts in values the game's own setters cannot write. The big one is 2^40, far above the
    // largest int, 2147483647, so it must be refused and not cut down.
    ASSERT_EQ(sqlite3_exec(raw,
                           "INSERT INTO settings VALUES('real', 2.5), ('blob', x'00ff'), ('null', NULL), "
                           "('big', 1099511627776), ('text', 'abc')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(raw);

    auto store = Open();
    struct Case
    {
        const char* key;
        const char* error;
    };
    const Case cases[] = {
        {"real", "key real holds the real number 2.5, not an integer; it reads as -1"},
        {"blob", "key blob holds a blob of 2 bytes, not an integer; it reads as -1"},
        {"null", "key null holds NULL, not an integer; it reads as -1"},
        {"big",
         "key big holds the integer 1099511627776, not an integer in the game's range; it reads as -1"},
        {"text", "key text holds the text \"abc\", not an integer; it reads as -1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(store->GetInt(c.key, -1), -1);
        // Reads again so that the count of 1 below proves the line is not repeated.
        EXPECT_EQ(store->GetInt(c.key, -1), -1);
        EXPECT_EQ(engine.log.ErrorCount(c.error), 1) << "one line, however often it is read";
    }
    // The key was already named when read as an integer, so reading it as a text falls back to the
    // default without another line.
    EXPECT_EQ(store->GetString("real", "none"), "none");
    EXPECT_EQ(engine.log.ErrorCount("key real holds the real number 2.5, not a text"), 0)
        << "one line per key";
    // The length is given because the blob starts with a zero byte, which would otherwise make the
    // expected string empty.
    EXPECT_EQ(std::get<engine::OtherSettingValue>(*store->Find("blob")).bytes, std::string("\0\xff", 2));

    // Writing through the store replaces the odd value for good, while the untouched NULL below is
    // still NULL after the reopen.
    store->SetInt("real", 3);
    store.reset();
    const auto reopened = Open();
    EXPECT_EQ(reopened->GetInt("real"), 3);
    EXPECT_EQ(reopened->Find("null"), engine::SettingValue(engine::OtherSettingValue{}))
        << "what the game did not write is left as it was";
    EXPECT_EQ(reopened->GetInt("plain"), 7);
}

TEST_F(SettingsStoreTest, UnusablePathFallsBackToMemoryWithOneLineAndNoThrow)
{
    TempFolder::Write(folder / "plain-file", "x");
    const std::string cases[] = {
        folder / (std::string(300, 'n') + ".db"), // longer than a file name may be
        folder / "plain-file/settings.db",        // under a file, not a folder
    };
    for (const std::string& path : cases) {
        SCOPED_TRACE(path);
        engine.log.Clear();
        std::unique_ptr<engine::SqliteSettingsStore> store;
        ASSERT_NO_THROW(store = engine::SqliteSettingsStore::Open(path));
        EXPECT_FALSE(store->IsKeptOnDisk());
        ASSERT_EQ(engine.log.Lines().size(), 1u);
        // Only part of the message is checked, as the path and reason differ between the cases.
        EXPECT_NE(engine.log.Lines()[0].text.find("cannot be opened"), std::string::npos)
            << engine.log.Lines()[0].text;
        EXPECT_TRUE(store->SetInt("coins", 5));
        EXPECT_EQ(store->GetInt("coins"), 5) << "the game runs on without keeping settings";
    }
    // Neither path may leave a stray file or folder; only the file made at the start remains.
    EXPECT_EQ(FilesIn(folder.Path()), std::set<std::string>{"plain-file"});
}

TEST_F(SettingsStoreTest, OpeningForReadingChangesNothingOnDisk)
{
    {
        // Closed at the end of this scope, so the last case opens a finished file that nothing
        // else holds.
        auto store = Open();
        store->SetInt("coins", 5);
    }
    TempFolder::Write(folder / "not-a-db", "just some text\n");
    fs::create_directories(folder / "a-folder");
    // Taken after the setup, so any file that reading adds, moves or removes shows up as a
    // difference.
    const auto filesBefore = FilesIn(folder.Path());
    struct Case
    {
        std::string path;
        std::string error; // empty: it opens
        const char* why;
    };
    const Case cases[] = {
        {folder / "missing/settings.db", "there is no settings store at " + (folder / "missing/settings.db"),
         "a missing path"},
        {folder / "not-a-db", folder / "not-a-db" + " is not a sound settings store (file is not a database)",
         "a file that is not a database"},
        {folder / "a-folder", folder / "a-folder" + " is not a file", "a folder"},
        {file, "", "a store that was closed cleanly"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        std::string error;
        // The result comes in one of two forms: a store with an empty error, or a null pointer
        // with the reason in the string.
        const auto store = engine::SqliteSettingsStore::OpenForReading(c.path, error);
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(store != nullptr, c.error.empty());
        if (store) {
            EXPECT_EQ(store->GetInt("coins"), 5);
        }
    }
    EXPECT_EQ(FilesIn(folder.Path()), filesBefore) << "nothing made, moved aside or left beside them";
    EXPECT_EQ(TempFolder::Read(folder / "not-a-db"), "just some text\n");
    // Failures go to the caller's string and not to the log, unlike those of Open.
    EXPECT_EQ(engine.log.Lines().size(), 0u);
}

} // namespace
} // namespace enginetest
