#include "engine/TempFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/SqliteSettingsStore.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <csignal>
#include <functional>
#include <limits>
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
    bool LoggedError(const std::string& text) const
    {
        for (const engine::LogLine& line : engine.log.Lines()) {
            if (line.level == engine::LogLevel::ERROR && line.text.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    engine::Engine engine; // receives the store's error lines
    TempFolder folder;
    std::string file = folder / "settings.db";
};

TEST_F(SettingsStoreTest, ReadsAreTypedOnEveryBackEnd)
{
    struct Case
    {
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
        fs::remove(file);
        engine.log.Clear();
        std::unique_ptr<engine::SettingsStore> stores[] = {std::make_unique<engine::MemorySettingsStore>(),
                                                           Open()};
        for (auto& store : stores) {
            c.write(*store);
            for (int read = 0; read < 2; ++read) {
                EXPECT_EQ(store->GetInt("k", -1), c.intRead);
                EXPECT_EQ(store->GetString("k", "none"), c.text);
                EXPECT_EQ(store->HasKey("k"), c.hasKey);
            }
        }
        stores[1].reset();
        const auto reopened = Open();
        EXPECT_EQ(reopened->GetInt("k", -1), c.intRead) << "the same after a reopen";
        EXPECT_EQ(reopened->GetString("k", "none"), c.text);
        // Every stored value is of one kind: the read as the other kind is named once by each store.
        EXPECT_EQ(engine.log.ErrorCount(": key k holds "), c.hasKey ? 3 : 0);
        EXPECT_EQ(engine.log.Lines().size(), c.hasKey ? 3u : 0u);
    }
}

TEST_F(SettingsStoreTest, EveryWriteSurvivesAKilledProcess)
{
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
    ASSERT_TRUE(WIFSIGNALED(status));

    const auto store = Open();
    EXPECT_EQ(store->All().size(), 201u);
    EXPECT_EQ(store->GetInt("coins199", -1), 1990);
    EXPECT_EQ(store->GetString("name"), "Player");
}

// Makes an SQLite file holding many keys, for the damage cases to spoil.
void MakeRealStore(const std::string& file)
{
    auto store = engine::SqliteSettingsStore::Open(file);
    for (int i = 0; i < 400; ++i) {
        store->SetString("key" + std::to_string(i), std::string(200, static_cast<char>('a' + i % 26)));
    }
}

TEST_F(SettingsStoreTest, DamagedFileIsMovedAsideAndTheStoreStartsEmpty)
{
    struct Case
    {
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
             for (std::size_t i = 4096; i < bytes.size(); i += 7) {
                 bytes[i] = static_cast<char>(0xA5);
             }
             TempFolder::Write(f, bytes);
         },
         "pages overwritten"},
        {[](const std::string& f) {
             sqlite3* db = nullptr;
             sqlite3_open(f.c_str(), &db);
             sqlite3_exec(db, "CREATE TABLE settings(a, b)", nullptr, nullptr, nullptr);
             sqlite3_close(db);
         },
         "a database of another shape"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        for (const auto& entry : fs::directory_iterator(folder.Path())) {
            fs::remove(entry.path());
        }
        engine.log.Clear();
        c.spoil(file);
        const std::string damaged = TempFolder::Read(file);

        auto store = Open();
        EXPECT_TRUE(store->All().empty());
        ASSERT_FALSE(store->SetAsidePath().empty());
        EXPECT_TRUE(TempFolder::Read(store->SetAsidePath()) == damaged)
            << "nothing is lost: the old file is kept";
        EXPECT_TRUE(LoggedError("moved it to " + store->SetAsidePath()));
        EXPECT_EQ(engine.log.Lines().size(), 1u) << "one error line";

        store->SetInt("coins", 500);
        store.reset();
        engine.log.Clear();
        EXPECT_EQ(Open()->GetInt("coins"), 500) << "the new store at the same path keeps its writes";
        EXPECT_TRUE(engine.log.Lines().empty());
    }
}

TEST_F(SettingsStoreTest, FolderInPlaceOfTheFileIsLeftAlone)
{
    fs::create_directories(file);
    TempFolder::Write(file + "/keep.txt", "mine");
    auto store = Open();
    store->SetInt("coins", 5);
    EXPECT_EQ(store->GetInt("coins"), 5) << "the game runs on without keeping settings";
    EXPECT_EQ(TempFolder::Read(file + "/keep.txt"), "mine");
    EXPECT_TRUE(store->SetAsidePath().empty());
    EXPECT_TRUE(LoggedError("Settings store " + file));
}

} // namespace
} // namespace enginetest
