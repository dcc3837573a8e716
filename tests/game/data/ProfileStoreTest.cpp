/*
 * Checks how the GAME holder loads, mends and saves the player's profile against the raw keys in
 * the store. Adding the GAME component loads the profile at once, so a test fills the store first,
 * then makes the catalogue and after it the profile, whose owned lists point to catalogue records.
 * Tests that loop over cases build a new engine for each one, which becomes the current engine
 * that new objects join. Most checks pair the state in memory with the stored keys and the number
 * of error lines, since a load may also write.
 */
#include "game/data/HolderFixture.h"

#include "engine/audio/AudioSystem.h"
#include "game/data/ProfileKeys.h"

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace {

// Returns the ids in list order, so comparing the result also checks the order of purchase. The
// entries are followed without a null check, so a list must hold real records.
std::vector<int> CarIds(const GAME::UserGameData& user)
{
    std::vector<int> ids;
    for (const Car* car : user.carsOwned) {
        ids.push_back(car->id);
    }
    return ids;
}

// Has the same signature as CarIds, which lets the table of kinds further down hold either one as
// a function pointer.
std::vector<int> AvatarIds(const GAME::UserGameData& user)
{
    std::vector<int> ids;
    for (const UserAvatar* avatar : user.avatarsOwned) {
        ids.push_back(avatar->id);
    }
    return ids;
}

} // namespace

using ProfileStoreTest = HolderFixture;

TEST_F(ProfileStoreTest, FirstRunWritesExactlySixKeys)
{
    MakeHolders();
    // The whole store is compared, so an extra key fails as surely as a missing one. A map sorts
    // its keys, so this says nothing about the order of writing.
    const std::map<std::string, engine::SettingValue> expected = {
        {"VZ_CarsOwned", std::string("0,")},    {"VZ_Car", std::int64_t{0}},
        {"VZ_AvatarsOwned", std::string("0,")}, {"VZ_Avatar", std::int64_t{0}},
        {"VZ_SoundEnabled", std::int64_t{1}},   {"isLevel0Unlocked", std::int64_t{1}},
    };
    EXPECT_EQ(store->All(), expected) << "no VZ_Coins and no VZ_Level on a first run";

    const GAME::UserGameData& user = GAME::instance->user;
    EXPECT_EQ(CarIds(user), std::vector<int>{0});
    EXPECT_EQ(AvatarIds(user), std::vector<int>{0});
    // Compares addresses, not ids: the profile points into the catalogue and has no copy that
    // could drift from it.
    EXPECT_EQ(user.carsOwned[0], GameData::instance->cars[0].get()) << "the catalogue's own record";
    EXPECT_EQ(user.coins, 0);
    EXPECT_EQ(user.currentLevelId, 0);
    EXPECT_TRUE(user.isSoundEnabled);
    EXPECT_FALSE(engine.audio.IsPaused());
    EXPECT_TRUE(engine.log.Contains("Cars owned by the user are 0,"));
    EXPECT_TRUE(engine.log.Contains("Avatars owned by the user are 0,"));
    EXPECT_TRUE(engine.log.Contains("Current Avatar id of user is 0"));
    EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(ProfileStoreTest, FirstRunProfileIsOneCommitInTheOrderItIsWritten)
{
    MakeHolders();
    // Each inner list is one commit with its keys in the order written. A single inner list means
    // that an interrupted first run can't leave half a profile.
    EXPECT_EQ(store->commits,
              (std::vector<std::vector<std::string>>{{"VZ_CarsOwned", "VZ_Car", "VZ_AvatarsOwned",
                                                      "VZ_Avatar", "isLevel0Unlocked", "VZ_SoundEnabled"}}));
}

TEST_F(ProfileStoreTest, RejectedFirstRunStillGivesAPlayableProfile)
{
    // This has to be set before the holders exist, because creating the profile already writes the
    // first-run keys.
    store->isRejecting = true;
    MakeHolders();
    EXPECT_TRUE(store->All().empty());
    const GAME::UserGameData& user = GAME::instance->user;
    EXPECT_EQ(CarIds(user), std::vector<int>{0}) << "what an empty store reads as";
    EXPECT_EQ(AvatarIds(user), std::vector<int>{0});
    // The first-run keys are refused together, so the player gets one error line and not one per
    // key.
    EXPECT_EQ(ErrorCount(), 1);

    store->isRejecting = false;
    GAME::instance->RetrieveUserData();
    EXPECT_EQ(store->All().size(), 6u) << "the next load stores it";
}

TEST_F(ProfileStoreTest, ValueOfTheWrongKindIsNamedAndTheProfileStaysUsable)
{
    struct Case
    {
        const char* key;
        engine::SettingValue stored;
        const char* error;
        const char* why;
        // Cases that leave this out expect one line. Only the last one sets 2, since losing its
        // list also makes the stored current car invalid.
        int lines = 1; // error lines of the load
    };
    using Other = engine::OtherSettingValue;
    // The shift by 40 is done on a 64-bit value because it would not fit an int. Its result,
    // 1099511627776, is a proper integer for the store but lies far above 2147483647, the largest
    // value the game's int can hold.
    const Case cases[] = {
        {"VZ_Coins", std::string("lots"), "key VZ_Coins holds the text \"lots\", not an integer", "a text"},
        {"VZ_Coins", Other{Other::Kind::REAL, 2500.5, ""}, "key VZ_Coins holds the real number 2500.5",
         "a real number"},
        {"VZ_Coins", Other{Other::Kind::BLOB, 0.0, "\x01\x02"}, "key VZ_Coins holds a blob of 2 bytes",
         "a blob"},
        {"VZ_Coins", Other{}, "key VZ_Coins holds NULL", "NULL"},
        {"VZ_Coins", std::int64_t{1} << 40, "key VZ_Coins holds the integer 1099511627776, not an integer in",
         "beyond the game's range"},
        {"VZ_Car", std::string("x"), "key VZ_Car holds the text \"x\", not an integer", "a car id 'x'"},
        {"VZ_CarsOwned", std::int64_t{5}, "key VZ_CarsOwned holds the integer 5, not a text",
         "an owned list stored as a number: the list starts afresh, and the current car 2, no longer owned, "
         "is mended in a line of its own",
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The raw pointer is kept to inspect the store, but the engine on the next line takes
        // ownership. It stays usable until that engine goes at the end of the loop pass.
        auto* caseStore = new enginetest::FaultyStore();
        engine::Engine caseEngine{std::unique_ptr<engine::SettingsStore>(caseStore)}; // the current one now
        caseEngine.log.SetEchoErrors(false);
        // A complete, valid profile is stored first and one key is then overwritten, so whatever
        // error appears can be traced to that key.
        caseStore->SetString("VZ_CarsOwned", "0,2,");
        caseStore->SetString("VZ_AvatarsOwned", "0,");
        caseStore->SetInt("VZ_Car", 2);
        caseStore->SetInt("VZ_Coins", 700);
        caseStore->Put(c.key, c.stored);
        MakeHolders();
        EXPECT_EQ(caseEngine.log.ErrorCount(c.error), 1) << "one line naming the key and what it held";
        EXPECT_EQ(caseEngine.log.ErrorCount(), c.lines);

        GAME& profile = *GAME::instance;
        EXPECT_FALSE(profile.user.carsOwned.empty()) << "the profile is usable";
        // The stored balance is compared with the one in memory and not with a fixed 750, so the
        // check also works for the cases that replaced the 700 coins.
        profile.user.coins += 50;
        profile.SaveUser();
        EXPECT_EQ(caseStore->GetInt("VZ_Coins", -1), profile.user.coins) << "and stores as before";
        EXPECT_EQ(caseEngine.log.ErrorCount(), c.lines);
    }
}

TEST_F(ProfileStoreTest, LaterLoadReadsTheStoredProfileBack)
{
    store->SetString("VZ_CarsOwned", "0,3,");
    store->SetInt("VZ_Car", 3);
    store->SetString("VZ_AvatarsOwned", "0,12,");
    store->SetInt("VZ_Avatar", 12);
    store->SetInt("VZ_Coins", 123456);
    store->SetInt("VZ_Level", 17);
    store->SetInt("VZ_SoundEnabled", 0);
    MakeHolders();
    const GAME::UserGameData& user = GAME::instance->user;
    EXPECT_EQ(CarIds(user), (std::vector<int>{0, 3}));
    EXPECT_EQ(AvatarIds(user), (std::vector<int>{0, 12}));
    EXPECT_EQ(user.currentCarId, 3);
    EXPECT_EQ(user.currentAvatarId, 12);
    EXPECT_EQ(user.coins, 123456);
    EXPECT_EQ(user.currentLevelId, 17);
    EXPECT_FALSE(user.isSoundEnabled);
    EXPECT_TRUE(engine.audio.IsPaused());
    EXPECT_EQ(store->GetString("VZ_CarsOwned"), "0,3,");
    // Saving the cars logs this line, so its absence shows that the load left the list unsaved.
    EXPECT_FALSE(engine.log.Contains("Cars owned by the user are 0,3,"))
        << "loading an owned list stores nothing";
    // The test did not store this flag, so the load itself must have added it to a profile that
    // lacked it.
    EXPECT_EQ(store->GetInt("isLevel0Unlocked"), 1);
}

// Stored owned-list texts and what loading makes of them; cars and avatars alike.
TEST_F(ProfileStoreTest, OwnedListTextsLoadAsExpected)
{
    struct Case
    {
        std::optional<std::string> stored; // none: the key is absent
        std::vector<int> loaded;
        std::string storedAfter;
        int errors;
        const char* named; // text the error line names, when there is one
        const char* why;
    };
    // The text is rewritten only when no usable id remains. "0,abc,3," loads as 0 and 3 and keeps
    // its text, whereas "x,77," has one piece that is no number and one unknown id, gives two
    // errors and becomes "0,". "5" also starts afresh, although 5 is a valid id, because a list
    // needs a comma.
    const Case cases[] = {
        {std::nullopt, {0}, "0,", 0, "", "absent: a new list"},
        {"", {0}, "0,", 0, "", "empty: a new list"},
        {"0,", {0}, "0,", 0, "", "the starting list"},
        {"0,3,1,", {0, 3, 1}, "0,3,1,", 0, "", "list order is kept"},
        {"0,,5,", {0, 5}, "0,,5,", 0, "", "an empty piece is skipped, the text left alone"},
        {"5", {0}, "0,", 1, "\"5\"", "no comma counts as a new list"},
        {"0,abc,3,", {0, 3}, "0,abc,3,", 1, "\"abc\"", "a piece that is not a number is skipped"},
        {"0,42,3,", {0, 3}, "0,42,3,", 1, "42", "an id the catalogue lacks is skipped"},
        {"0,-1,", {0}, "0,-1,", 1, "-1", "a negative id is one the catalogue lacks"},
        {"0, 3,", {0}, "0, 3,", 1, "\" 3\"", "blanks are not part of a decimal id"},
        {"0,99999999999,", {0}, "0,99999999999,", 1, "99999999999", "too large for an id"},
        {"x,77,", {0}, "0,", 2, "77", "nothing usable: the list starts afresh"},
        {",", {0}, "0,", 0, "", "only empty pieces: the list starts afresh"},
    };
    struct Kind
    {
        const char* listKey;
        const char* currentKey;
        std::vector<int> (*ids)(const GAME::UserGameData&);
    };
    // Both lists run through the same table, so cars and avatars can't come to treat a stored text
    // differently.
    const Kind kinds[] = {{"VZ_CarsOwned", "VZ_Car", CarIds}, {"VZ_AvatarsOwned", "VZ_Avatar", AvatarIds}};
    for (const Kind& kind : kinds) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(kind.listKey) + ": " + c.why);
            // A new engine for each pair gives an empty store and an empty log, with no holder
            // left from the pair before.
            engine::Engine local(std::make_unique<engine::MemorySettingsStore>());
            local.log.SetEchoErrors(false);
            if (c.stored) {
                local.settings->SetString(kind.listKey, *c.stored);
            }
            engine::GameObject::Create("GameData").AddComponent<GameData>();
            GAME& profile = engine::GameObject::Create("GAME").AddComponent<GAME>();

            EXPECT_EQ(kind.ids(profile.user), c.loaded);
            EXPECT_EQ(local.settings->GetString(kind.listKey), c.storedAfter);
            // Worked out from the table: "0,3,1," stays the same, so the current id must not be
            // stored, while "5" turns into "0," and brings the current id with it.
            const bool startsAfresh = !c.stored || *c.stored != c.storedAfter;
            EXPECT_EQ(local.settings->HasKey(kind.currentKey), startsAfresh)
                << "the current id is stored exactly when the list starts afresh";
            int errors = 0;
            // Starts as true when no error is expected, because there is then no line to search.
            // With two errors, it is enough that one of them contains the text.
            bool isNamed = c.errors == 0;
            for (const engine::LogLine& line : local.log.Lines()) {
                if (line.level == engine::LogLevel::ERROR) {
                    ++errors;
                    // Each error has to name the key it is about, even where the case gives a text
                    // for only one of them.
                    EXPECT_NE(line.text.find(kind.listKey), std::string::npos) << line.text;
                    isNamed = isNamed || line.text.find(c.named) != std::string::npos;
                }
            }
            EXPECT_EQ(errors, c.errors);
            EXPECT_TRUE(isNamed) << "an error line names " << c.named;
        }
    }
}

TEST_F(ProfileStoreTest, SavingAListWithASkippedPieceWritesItCleanly)
{
    store->SetString("VZ_CarsOwned", "0,,5,");
    store->SetString("VZ_AvatarsOwned", "0,3,1,");
    MakeHolders();
    GAME& profile = *GAME::instance;
    // Saving builds the text from the loaded records, so the empty piece in "0,,5," has nothing to
    // stand for it and disappears.
    profile.SaveCars();
    profile.SaveAvatars();
    EXPECT_EQ(store->GetString("VZ_CarsOwned"), "0,5,");
    EXPECT_EQ(store->GetString("VZ_AvatarsOwned"), "0,3,1,");
}

TEST_F(ProfileStoreTest, BuyingACarAppendsItInPurchaseOrder)
{
    store->SetString("VZ_CarsOwned", "0,5,");
    MakeHolders();
    GAME& profile = *GAME::instance;
    // The choice is made before the unlock because UnlockCar stores the current car id along with
    // the list.
    profile.user.currentCarId = 2;
    profile.UnlockCar(*GameData::instance->GetCarById(2));
    EXPECT_EQ(store->GetString("VZ_CarsOwned"), "0,5,2,");
    EXPECT_EQ(store->GetInt("VZ_Car", -1), 2);
    EXPECT_EQ(profile.user.carsOwned.back(), GameData::instance->cars[2].get());
    EXPECT_TRUE(engine.log.Contains("Cars owned by the user are 0,5,2,"));
}

TEST_F(ProfileStoreTest, UnlockingARecordTheCatalogueLacksAddsNothing)
{
    MakeHolders();
    GAME& profile = *GAME::instance;
    // The id 42 is not in the catalogue. Keeping a pointer to this local record would leave the
    // profile with a dangling entry once the test ends, so the unlock has to go by the catalogue.
    const Car stranger(42, "Stranger", 1, 1, 1, 1, 1);
    const UserAvatar strangerFace(42, 1);
    profile.UnlockCar(stranger);
    profile.UnlockAvatar(strangerFace);
    EXPECT_EQ(CarIds(profile.user), std::vector<int>{0});
    EXPECT_EQ(AvatarIds(profile.user), std::vector<int>{0});
    EXPECT_EQ(store->GetString("VZ_CarsOwned"), "0,");
    EXPECT_EQ(store->GetString("VZ_AvatarsOwned"), "0,");
    EXPECT_TRUE(HasErrorContaining("Car 42"));
    EXPECT_TRUE(HasErrorContaining("Avatar 42"));
}

TEST_F(ProfileStoreTest, BuyingAnAvatarStoresItAndLogsTheCurrentOne)
{
    MakeHolders();
    GAME& profile = *GAME::instance;
    // As with cars, the current id is set first, so that the unlock stores and logs 19 and not the
    // starting avatar.
    profile.user.currentAvatarId = 19;
    profile.UnlockAvatar(*GameData::instance->GetAvatarById(19));
    EXPECT_EQ(store->GetString("VZ_AvatarsOwned"), "0,19,");
    EXPECT_EQ(store->GetInt("VZ_Avatar"), 19);
    EXPECT_TRUE(engine.log.Contains("Avatars owned by the user are 0,19,"));
    EXPECT_TRUE(engine.log.Contains("Current Avatar id of user is 19"));
}

TEST_F(ProfileStoreTest, SoundSettingIsStoredReadBackAndPausesAudio)
{
    // A value the game would not write itself: it reads as on, since 7 is above 0, and is then
    // stored in its plain form.
    store->SetInt("VZ_SoundEnabled", 7);
    MakeHolders();
    GAME& profile = *GAME::instance;
    EXPECT_TRUE(profile.user.isSoundEnabled) << "any value above 0 is on";
    EXPECT_EQ(store->GetInt("VZ_SoundEnabled"), 1) << "the load stores the setting back as 1";
    EXPECT_FALSE(engine.audio.IsPaused());

    profile.UpdateSound(false);
    EXPECT_FALSE(profile.user.isSoundEnabled);
    // The fallback of -1 tells a stored 0 from an absent key, which a fallback of 0 would hide.
    EXPECT_EQ(store->GetInt("VZ_SoundEnabled", -1), 0);
    EXPECT_TRUE(engine.audio.IsPaused());

    profile.UpdateSound(true);
    EXPECT_TRUE(profile.user.isSoundEnabled);
    EXPECT_EQ(store->GetInt("VZ_SoundEnabled"), 1);
    EXPECT_FALSE(engine.audio.IsPaused());
}

TEST_F(ProfileStoreTest, CoinsAndLevelUnlocksGoToTheirKeys)
{
    MakeHolders();
    GAME& profile = *GAME::instance;
    // The balance gets its key with the first SaveUser, so an absent key simply means no coins
    // yet.
    EXPECT_FALSE(store->HasKey("VZ_Coins"));
    profile.user.coins = 1500;
    profile.SaveUser();
    EXPECT_EQ(store->GetInt("VZ_Coins"), 1500);

    // Levels count from 0, so 49 is the last of fifty and 50 is what unlocking the next one after
    // it asks for.
    profile.UnlockLevel(49);
    profile.UnlockLevel(50);
    EXPECT_EQ(store->GetInt("isLevel49Unlocked"), 1) << "the last level of the ladder";
    EXPECT_EQ(store->GetInt("isLevel50Unlocked"), 1) << "written without a check; nothing reads it";
    EXPECT_EQ(ProfileKeys::LevelUnlocked(0), "isLevel0Unlocked");
}

TEST_F(ProfileStoreTest, ReactivatedHolderReloadsTheProfile)
{
    MakeHolders();
    GAME& profile = *GAME::instance;
    profile.gameObject().SetActive(false);
    // Written to the store behind the profile's back. The balance in memory can become 900 only if
    // activation reads the store again.
    store->SetInt("VZ_Coins", 900);
    profile.gameObject().SetActive(true);
    EXPECT_EQ(profile.user.coins, 900);
}

TEST_F(ProfileStoreTest, SecondHolderDestroysItselfAndLeavesTheLiveProfileAlone)
{
    MakeHolders();
    GAME& live = *GAME::instance;
    // Two signs of an unwanted load are set up: the balance would lose its 321, and "junk", having
    // no comma, would be replaced by "0,".
    live.user.coins = 321; // in memory only
    store->SetString("VZ_CarsOwned", "junk");
    GAME& newcomer = MakeProfile();
    engine::GameObject* newcomerObject = &newcomer.gameObject();
    // The handle is taken before the frame because the object is removed during it. Afterwards
    // only the handle may be asked, as the reference and the raw pointer no longer lead to a live
    // object.
    const engine::Weak<engine::GameObject> newcomerHandle(newcomerObject);
    engine.Frame(1.0 / 60);

    EXPECT_FALSE(newcomerHandle) << "the duplicate's object is gone";
    EXPECT_EQ(GAME::instance.Get(), &live);
    EXPECT_EQ(live.user.coins, 321);
    EXPECT_EQ(store->GetString("VZ_CarsOwned"), "junk") << "the duplicate never loaded or saved";
    EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(ProfileStoreTest, ProfileWithoutCatalogueLeavesTheStoredListsAlone)
{
    store->SetString("VZ_CarsOwned", "0,3,");
    store->SetString("VZ_AvatarsOwned", "0,4,");
    // Without a catalogue no id can be resolved. If that counted as a list with nothing usable,
    // both texts would be overwritten with "0," and the player's purchases lost.
    MakeProfile();
    EXPECT_EQ(store->GetString("VZ_CarsOwned"), "0,3,");
    EXPECT_EQ(store->GetString("VZ_AvatarsOwned"), "0,4,");
    // One line covers both lists, since they fail for the same reason.
    EXPECT_EQ(ErrorCount(), 1);
    EXPECT_TRUE(HasErrorContaining("catalogue"));

    // Once the catalogue exists, the next activation resolves the lists.
    MakeCatalogue();
    GAME& profile = *GAME::instance;
    profile.gameObject().SetActive(false);
    profile.gameObject().SetActive(true);
    EXPECT_EQ(CarIds(profile.user), (std::vector<int>{0, 3}));
    EXPECT_EQ(AvatarIds(profile.user), (std::vector<int>{0, 4}));
}

// Impossible stored values: each is named in one error line and read (and stored) as a valid value.
TEST_F(ProfileStoreTest, ImpossibleStoredValuesAreNamedAndMended)
{
    struct Case
    {
        std::map<std::string, engine::SettingValue> stored;
        const char* key;            // the key the line names and the value it then holds
        engine::SettingValue after; // none of the mended keys: the flag is named and left as it is
        const char* named;          // what the line says
        const char* why;
    };
    using T = std::string;
    using I = std::int64_t;
    // A current id that is not owned falls back to the first owned one, which need not be 0: with
    // "2,3," and -1 it becomes 2. Repeats keep their first place, so "0,3,0,3,3," becomes "0,3,".
    // Unlock flags are reported but keep their value.
    const Case cases[] = {
        {{{"VZ_CarsOwned", T("0,3,")}, {"VZ_Car", I{99}}},
         "VZ_Car",
         I{0},
         "VZ_Car holds 99",
         "an unknown car"},
        {{{"VZ_CarsOwned", T("2,3,")}, {"VZ_Car", I{-1}}},
         "VZ_Car",
         I{2},
         "VZ_Car holds -1",
         "a negative car"},
        {{{"VZ_CarsOwned", T("0,")}, {"VZ_Car", I{2147483647}}},
         "VZ_Car",
         I{0},
         "holds 2147483647",
         "the largest id"},
        {{{"VZ_CarsOwned", T("0,3,")}, {"VZ_Car", I{5}}},
         "VZ_Car",
         I{0},
         "no car the player owns",
         "a car of the catalogue that is not owned"},
        {{{"VZ_AvatarsOwned", T("0,12,")}, {"VZ_Avatar", I{77}}},
         "VZ_Avatar",
         I{0},
         "VZ_Avatar holds 77",
         "an unknown avatar"},
        {{{"VZ_Coins", I{-2147483648LL}}},
         "VZ_Coins",
         I{0},
         "VZ_Coins holds -2147483648",
         "a negative balance"},
        {{{"VZ_CarsOwned", T("0,3,0,3,3,")}, {"VZ_Car", I{3}}},
         "VZ_CarsOwned",
         T("0,3,"),
         "owned already",
         "repeated owned cars"},
        {{{"VZ_AvatarsOwned", T("4,4,")}, {"VZ_Avatar", I{4}}},
         "VZ_AvatarsOwned",
         T("4,"),
         "owned already",
         "repeated owned avatars"},
        {{{"isLevel5Unlocked", I{99}}},
         "isLevel5Unlocked",
         I{99},
         "isLevel5Unlocked holds 99",
         "an unlock flag other than 0 or 1"},
        {{{"isLevel50Unlocked", I{-1}}},
         "isLevel50Unlocked",
         I{-1},
         "reads as locked",
         "the flag past the last level"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        engine::Engine local(std::make_unique<engine::MemorySettingsStore>());
        local.log.SetEchoErrors(false);
        for (const auto& [key, value] : c.stored) {
            local.settings->Put(key, value);
        }
        engine::GameObject::Create("GameData").AddComponent<GameData>();
        GAME& profile = engine::GameObject::Create("GAME").AddComponent<GAME>();

        // Later checks look for the key and the wording separately. With exactly one line in the
        // log, both must be in that same line.
        ASSERT_EQ(local.log.ErrorCount(), 1) << "one line";
        EXPECT_EQ(local.log.ErrorCount(c.key), 1) << "it names the key";
        EXPECT_EQ(local.log.ErrorCount(c.named), 1);
        EXPECT_EQ(local.settings->Find(c.key), c.after);
        const GAME::UserGameData& user = profile.user;
        EXPECT_GE(user.coins, 0);
        // A count of exactly 1 catches two faults at once: a current car missing from the list
        // gives 0, and a repeated one gives 2 or more.
        EXPECT_EQ(std::count_if(user.carsOwned.begin(), user.carsOwned.end(),
                                [&](const Car* car) { return car->id == user.currentCarId; }),
                  1)
            << "the current car is owned, once";
        EXPECT_EQ(std::count_if(user.avatarsOwned.begin(), user.avatarsOwned.end(),
                                [&](const UserAvatar* avatar) { return avatar->id == user.currentAvatarId; }),
                  1);
        local.log.Clear();
        // The second load reads what the first one stored, so silence shows that the mended value
        // reached the store and not just memory.
        profile.RetrieveUserData();
        // Tests for a prefix: rfind from position 0 can match only at the very start of the key.
        const bool isFlag = std::string(c.key).rfind("isLevel", 0) == 0;
        EXPECT_EQ(local.log.ErrorCount(), isFlag ? 1 : 0)
            << "a mended value loads without a word; an odd flag is named again";
    }
}

// Outside input in a message is escaped and cut short, and many bad pieces give one line, not one each.
TEST_F(ProfileStoreTest, OwnedListMessagesAreBoundedAndEscaped)
{
    // The ids 100 to 100100 make 100,001 pieces. The case adds "0," at the end, so the list still
    // has one usable car and is not started afresh.
    std::string manyIds;
    for (int id = 100; id < 100101; ++id) {
        manyIds += std::to_string(id) + ",";
    }
    // The NUL is added as a string of its own, because a string built from a plain literal ends at
    // the first NUL and would lose the rest.
    const std::string hostile = std::string("0,\x1b[2J\xff") + std::string(1, '\0') + "x,";
    struct Case
    {
        std::string stored;
        const char* why;
    };
    // The cases reach the message by different ways: many unknown ids, one number too large for an
    // id, a text without a comma, and a piece with unprintable bytes. In each the profile must end
    // up with car 0 and a single error.
    const Case cases[] = {
        {manyIds + "0,", "100,001 ids the catalogue lacks"},
        {"0," + std::string(10 * 1024 * 1024, '7') + ",", "one 10 MB piece"},
        {std::string(10 * 1024 * 1024, 'z'), "10 MB without a comma"},
        {hostile, "terminal controls, a stray byte and NUL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        engine::Engine local(std::make_unique<engine::MemorySettingsStore>());
        local.log.SetEchoErrors(false);
        local.settings->SetString("VZ_CarsOwned", c.stored);
        engine::GameObject::Create("GameData").AddComponent<GameData>();
        GAME& profile = engine::GameObject::Create("GAME").AddComponent<GAME>();
        EXPECT_EQ(CarIds(profile.user), std::vector<int>{0});
        EXPECT_EQ(local.log.ErrorCount(), 1);
        for (const engine::LogLine& line : local.log.Lines()) {
            // The limit applies to every line in the log, not just to errors, so an informational
            // line can't repeat the 10 MB text either.
            EXPECT_LE(line.text.size(), 200u) << line.text.substr(0, 300);
            for (const char byte : line.text) {
                // Plain char may be signed, in which case 0xFF would be negative and compare
                // wrongly. As an unsigned value it is 255 and fails the test for being below 0x80.
                const auto u = static_cast<unsigned char>(byte);
                EXPECT_TRUE(u >= 0x20 && u != 0x7F && u < 0x80) << "no control or stray bytes";
            }
        }
    }
}
