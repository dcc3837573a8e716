// The real menu on a store file, killed at every row that any commit of a purchase loop writes: after
// each kill the store holds whole actions only.
#include "content/Scenes.h"
#include "engine/Engine.h"
#include "engine/TempFolder.h"
#include "engine/core/SettingsStore.h"
#include "engine/core/SqliteSettingsStore.h"
#include "engine/ui/UiSystem.h"
#include "game/data/GameData.h"
#include "game/data/OwnedListText.h"
#include "game/services/LoadName.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

namespace menutest {
namespace {

// Enough for the whole loop, and the sum from which the coin check subtracts every purchase.
constexpr int START_COINS = 100000;
constexpr double FRAME = 1.0 / 60.0;
const char* const FIRST_RUN_KEYS[] = {"VZ_CarsOwned", "VZ_Car",          "VZ_AvatarsOwned",
                                      "VZ_Avatar",    "VZ_SoundEnabled", "isLevel0Unlocked"};

void Frames(engine::Engine& engine, int count)
{
    for (int i = 0; i < count; ++i) {
        engine.Frame(FRAME);
    }
}

void Tap(engine::Engine& engine, const std::string& path)
{
    engine::UiSystem::Tap(path);
    Frames(engine, 2);
}

// From the first start: buys cars 1 and 2, then avatars 1 and 2, as a player taps through the menu.
void PurchaseLoop(engine::Engine& engine)
{
    // This is a static, so the child would otherwise inherit through fork whatever an earlier test
    // left in it.
    LoadName::LoadNameing.reset();
    content::RegisterGame(engine);
    engine.scenes.LoadSceneNow(0);
    engine.scenes.LoadSceneNow(engine.scenes.IndexOf("MainScreen"));
    Frames(engine, 1);
    Tap(engine, "Canvas/PANEL_BOTTOM/ButtonRace");
    for (int car = 1; car <= 2; ++car) {
        Tap(engine, "Canvas/PANEL_CARSELECTION/ButtonNext");
        Tap(engine, "Canvas/PANEL_BOTTOM/ButtonBuyCar");
    }
    Tap(engine, "Canvas/PANEL_BOTTOM/ButtonBack");
    Tap(engine, "Canvas/PANEL_TOP/ButtonAvatar");
    for (int avatar = 1; avatar <= 2; ++avatar) {
        Frames(engine, 12); // the rebuilt grid has settled
        Tap(engine, "Canvas/PANEL_AVATARSELECTION/Grid/Container/" + std::to_string(avatar));
    }
}

// Runs the loop in a child process that is killed after the given row a commit writes (0: never).
// Returns the rows written when it ran to the end, or -1 when it was killed.
int RunLoop(const std::string& file, int killAtRow)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        // Differs from -1, so a missing pipe can't be taken for a kill.
        return -2;
    }
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        auto store = engine::SqliteSettingsStore::Open(file);
        int rows = 0;
        store->SetRowWrittenHook([&rows, killAtRow] {
            // Counting starts at 1, so a killAtRow of 0 matches no row.
            if (++rows == killAtRow) {
                // SIGKILL can't be caught: no destructor runs and no transaction is rolled back,
                // so the file stays as it was in the middle of the commit.
                raise(SIGKILL);
            }
        });
        {
            // The inner scope destroys the engine, and the store with it, before the count is
            // sent, so rows written on the way out are counted too.
            engine::Engine engine(std::move(store));
            engine.log.SetEchoErrors(false);
            PurchaseLoop(engine);
        }
        const ssize_t written = write(pipeEnds[1], &rows, sizeof rows);
        // _exit skips the exit handlers and output buffers copied from the test process, which
        // would otherwise run or print a second time.
        _exit(written == sizeof rows ? 0 : 1);
    }
    // The parent must close its own write end first. While it is open, read would wait forever on
    // a child that died without writing.
    close(pipeEnds[1]);
    int rows = -1;
    if (read(pipeEnds[0], &rows, sizeof rows) != sizeof rows) {
        rows = -1;
    }
    close(pipeEnds[0]);
    int status = 0;
    // Reaps the child and makes sure it is gone before the caller opens or removes the store file.
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? rows : -1;
}

std::vector<int> Ids(const std::string& text)
{
    std::vector<int> ids;
    for (const std::string& piece : OwnedListText::Split(text)) {
        // Pieces that are no id are skipped, so the closing comma does no harm: "0,1,2," gives 0,
        // 1 and 2.
        if (auto id = OwnedListText::ParseId(piece)) {
            ids.push_back(*id);
        }
    }
    return ids;
}

// What the store holds must be the start plus some whole purchases of the loop, in its order.
void ExpectWholeActions(const engine::SettingsStore& store, const GameData& catalogue)
{
    int present = 0;
    for (const char* key : FIRST_RUN_KEYS) {
        present += store.HasKey(key) ? 1 : 0;
    }
    // A count from 1 to 5 would mean that the kill split the first-run commit.
    ASSERT_TRUE(present == 0 || present == 6) << "the first-run profile is one commit: " << present;
    // The default covers a kill before the first-run commit, when the list isn't stored yet.
    const std::vector<int> cars = Ids(store.GetString("VZ_CarsOwned", "0,"));
    const std::vector<int> avatars = Ids(store.GetString("VZ_AvatarsOwned", "0,"));
    ASSERT_GE(cars.size(), 1u);
    ASSERT_GE(avatars.size(), 1u);
    // Item 0 of both lists is added too, so the sum fits an untouched profile only while those two
    // cost nothing.
    int spent = 0;
    for (std::size_t i = 0; i < cars.size(); ++i) {
        EXPECT_EQ(cars[i], static_cast<int>(i)) << "cars are bought in order, each once";
        spent += catalogue.GetCarById(cars[i])->carPrice;
    }
    for (std::size_t i = 0; i < avatars.size(); ++i) {
        EXPECT_EQ(avatars[i], static_cast<int>(i)) << "avatars are bought in order, each once";
        spent += catalogue.GetAvatarById(avatars[i])->avatarPrice;
    }
    if (avatars.size() > 1) {
        EXPECT_EQ(cars.size(), 3u) << "the cars were bought first";
    }
    // Coins and ownership must change in one commit; a split one would show a car without its
    // payment or a payment without its car.
    EXPECT_EQ(store.GetInt("VZ_Coins", -1), START_COINS - spent) << "coins agree with what is owned";
    const int car = store.GetInt("VZ_Car", 0), avatar = store.GetInt("VZ_Avatar", 0);
    EXPECT_NE(std::find(cars.begin(), cars.end(), car), cars.end()) << "the current car is owned";
    EXPECT_NE(std::find(avatars.begin(), avatars.end(), avatar), avatars.end());
}

TEST(PurchaseKill, KilledAtAnyStoreWriteTheStoreHoldsWholePurchasesOnly)
{
    enginetest::TempFolder folder;
    const std::string file = folder / "settings.db";
    // A killed run can leave SQLite's -wal and -shm files behind, and they must not meet a new
    // database of the same name.
    auto fresh = [&] {
        std::filesystem::remove(file);
        std::filesystem::remove(file + "-wal");
        std::filesystem::remove(file + "-shm");
        // The temporary store closes at the end of this statement, before RunLoop forks; an SQLite
        // connection must not be carried across a fork.
        engine::SqliteSettingsStore::Open(file)->SetInt("VZ_Coins", START_COINS);
    };
    fresh();
    // The run without a kill gives the number of rows, which sets the range of kill points below.
    const int rows = RunLoop(file, 0);
    ASSERT_GT(rows, 20) << "the loop writes its purchases";
    std::printf("the purchase loop writes %d rows\n", rows);

    // This engine belongs to the parent and serves to hold the catalogue with the prices.
    engine::Engine engine;
    engine.log.SetEchoErrors(false);
    const GameData& catalogue = engine::GameObject::Create("GameData").AddComponent<GameData>();
    {
        const auto store = engine::SqliteSettingsStore::Open(file);
        ExpectWholeActions(*store, catalogue);
        EXPECT_EQ(store->GetString("VZ_CarsOwned"), "0,1,2,");
        EXPECT_EQ(store->GetString("VZ_AvatarsOwned"), "0,1,2,");
    }
    for (int row = 1; row <= rows; ++row) {
        SCOPED_TRACE("killed after row " + std::to_string(row));
        fresh();
        // A count instead of -1 would mean that this run ended before reaching the row.
        ASSERT_EQ(RunLoop(file, row), -1) << "the child was killed";
        // Opening the file lets SQLite drop what the killed commit left unfinished, as the next
        // start of the game would.
        const auto store = engine::SqliteSettingsStore::Open(file);
        // A fatal failure in a helper only returns from the helper; this macro makes it end the
        // loop as well.
        ASSERT_NO_FATAL_FAILURE(ExpectWholeActions(*store, catalogue));
    }
    EXPECT_EQ(engine.log.ErrorCount(), 0) << "no store was damaged";
}

} // namespace
} // namespace menutest
