/*
 * Loads the player's profile from the settings store, mends impossible values and writes changes
 * back in batches. OnEnable runs RetrieveUserData, which fills user through ReadUser and then
 * saves the parts flagged as new or repaired. Saving cars, avatars or coins goes through
 * ChangeProfile, which rereads the store after a failed commit so that user matches it again. The
 * owned lists point into GameData's catalogue, so that must be filled first; without it the lists
 * stay empty and the stored ones are left alone.
 */
#include "game/data/GAME.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/SettingsBatch.h"
#include "engine/core/SettingsStore.h"
#include "engine/core/TextEscape.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "game/data/GameData.h"
#include "game/data/OwnedListText.h"
#include "game/data/PlayerSettings.h"
#include "game/data/ProfileKeys.h"
#include "game/data/ReplayShelf.h"
#include "game/services/PlayerSettingsApply.h"

#include <algorithm>
#include <functional>

engine::Weak<GAME> GAME::instance;

namespace {

constexpr std::size_t QUOTED_PIECES = 3; // skipped pieces an error line quotes
constexpr std::size_t QUOTED_BYTES = 24; // of each quoted piece

// Outside text in double quotes, escaped and cut short.
std::string Quoted(const std::string& text, std::size_t maxBytes)
{
    std::string quoted = "\"";
    quoted += engine::ShortText(text, maxBytes);
    quoted += '"';
    return quoted;
}

// The skipped pieces of one kind, for one bounded error line.
struct Skipped
{
    std::size_t count = 0;
    std::string quoted;

    void Add(const std::string& shown)
    {
        // Each piece is counted but only the first three are quoted, which bounds the line: after
        // five calls Report shows three pieces and "and 2 more".
        if (count++ < QUOTED_PIECES) {
            quoted += (quoted.empty() ? "" : ", ") + shown;
        }
    }
    void Report(const std::string& key, const std::string& what) const
    {
        if (count == 0) {
            return;
        }
        const std::string more =
            count > QUOTED_PIECES ? " and " + std::to_string(count - QUOTED_PIECES) + " more" : "";
        engine::Debug::LogError(key + ": skipped " + std::to_string(count) +
                                (count == 1 ? " piece" : " pieces") + " that " +
                                (count == 1 ? "is " : "are ") + what + ": " + quoted + more);
    }
};

// Resolves a stored owned-list text against the catalogue. Pieces that are not decimal ids, ids the
// catalogue lacks and repeats are skipped, each kind named in one bounded error line, so the profile
// never holds a missing record or one twice. An empty result means the list starts afresh, as in a
// new profile. outRepeats counts the repeats, which the load stores cleaned.
template <class Record>
std::vector<Record*> ResolveOwnedList(const std::string& key, const std::string& text, const char* what,
                                      const std::function<Record*(int)>& lookup, bool isReporting,
                                      std::size_t& outRepeats)
{
    std::vector<Record*> owned;
    outRepeats = 0;
    const std::vector<std::string> pieces = OwnedListText::Split(text);
    // Fewer than two pieces means the text has no comma. "7" is therefore refused although it is a
    // number, since a stored list ends each id with a comma. Empty text is what an absent key
    // gives and is not an error.
    if (pieces.size() < 2) {
        if (!text.empty() && isReporting) {
            engine::Debug::LogError(key + " holds " + Quoted(text, 60) +
                                    ", which is not an owned list; it starts afresh");
        }
        return owned;
    }
    Skipped notIds, unknown, repeated;
    for (const std::string& piece : pieces) {
        // The closing comma leaves an empty last piece: "0,3," splits into "0", "3" and "".
        if (piece.empty()) {
            continue;
        }
        const std::optional<int> id = OwnedListText::ParseId(piece);
        if (!id) {
            notIds.Add(Quoted(piece, QUOTED_BYTES));
            continue;
        }
        Record* record = lookup(*id);
        if (!record) {
            unknown.Add(std::to_string(*id));
            continue;
        }
        // Comparing pointers is enough to find a repeat, because the lookup returns the
        // catalogue's own record and so the same address for the same id.
        if (std::find(owned.begin(), owned.end(), record) != owned.end()) {
            repeated.Add(std::to_string(*id));
            continue;
        }
        owned.push_back(record);
    }
    if (isReporting) {
        notIds.Report(key, std::string("not decimal ") + what + " ids");
        unknown.Report(key,
                       std::string("no ") + what + (unknown.count == 1 ? "" : "s") + " of the catalogue");
        repeated.Report(key, "owned already (the list is stored without them)");
    }
    // Only repeats are handed back. Malformed and unknown pieces are left out of the result, but
    // do not by themselves make the load store the list again unless nothing usable remains.
    outRepeats = repeated.count;
    return owned;
}

template <class Record> std::string OwnedText(const std::vector<Record*>& owned)
{
    std::vector<int> ids;
    ids.reserve(owned.size());
    // The order of the list is kept, so the first owned record, which RepairCurrent falls back to,
    // is the same after the next load.
    for (const Record* record : owned) {
        ids.push_back(record->id);
    }
    return OwnedListText::Build(ids);
}

// A current id that names no owned record becomes the first owned one, with one error line.
template <class Record>
bool RepairCurrent(const char* key, const char* what, int& currentId, const std::vector<Record*>& owned,
                   bool isReporting)
{
    // An empty list has no first record to fall back to, so the current id is left as it is.
    if (owned.empty() || std::any_of(owned.begin(), owned.end(),
                                     [currentId](const Record* record) { return record->id == currentId; })) {
        return false;
    }
    const int first = owned.front()->id;
    if (isReporting) {
        engine::Debug::LogError(std::string(key) + " holds " + std::to_string(currentId) + ", which is no " +
                                what + " the player owns; it becomes " + std::to_string(first) +
                                ", the first owned " + what);
    }
    currentId = first;
    return true;
}

// An unlock flag other than 0 or 1 reads as locked, as level selection reads it; it is named once a
// load. The first level's flag is written as 1 at every load, so only the others are looked at.
void ReportOddUnlockFlags(std::size_t levelCount)
{
    // The range includes levelCount itself, because LadderProgress reads the flag after the last
    // level as a win of that level: with 50 levels, flags 1 to 50 are checked.
    for (std::size_t index = 1; index <= levelCount; ++index) {
        const std::string key = ProfileKeys::LevelUnlocked(static_cast<int>(index));
        if (!engine::Settings::HasKey(key)) {
            continue;
        }
        const int value = engine::Settings::GetInt(key, 0);
        if (value != 0 && value != 1) {
            engine::Debug::LogError(key + " holds " + std::to_string(value) +
                                    ", not 0 or 1; the level reads as locked");
        }
    }
}

} // namespace

void GAME::Awake()
{
    engine::DontDestroyOnLoad(gameObject());
    // The count includes this component, so 2 means another holder is already there. The flag
    // tells OnEnable to do nothing if it still runs for this object after Destroy.
    if (engine::Engine::Current().registry.Count<GAME>() >= 2) {
        isDuplicate = true;
        engine::Destroy(gameObject());
        return;
    }
    if (!instance) {
        instance = this;
    }
}

void GAME::OnEnable()
{
    // A duplicate is on its way out and must not touch the store.
    if (!isDuplicate) {
        RetrieveUserData();
    }
}

void GAME::RetrieveUserData()
{
    // One commit for all it stores. Should that fail, the store holds what it held, which is what the
    // profile was just read from.
    engine::SettingsBatch batch;
    const ReadResult read = ReadUser(true);
    // The saves nest inside the batch above. When nothing is new or repaired they are skipped, and
    // the load itself sets only the first level's flag and the sound key.
    if (read.isCarListNew || read.isCarsRepaired) {
        SaveCars();
    }
    if (read.isAvatarListNew || read.isAvatarsRepaired) {
        SaveAvatars();
    }
    if (read.isCoinsRepaired) {
        SaveUser();
    }
    // Set at each load, so the ladder has an open first level on a first run and after
    // ResetProfile has deleted the flags.
    engine::Settings::SetInt(ProfileKeys::LevelUnlocked(0), 1);
    // ReadUser fills user without touching the audio; this call applies the loaded sound setting.
    UpdateSound(user.isSoundEnabled);
    ApplyPlayerSettings(PlayerSettings::Load());
}

GAME::ReadResult GAME::ReadUser(bool isReporting)
{
    // Starting from an empty profile drops the pointers of an earlier read, so the lists are not
    // doubled, nor left over when the catalogue is not ready.
    user = UserGameData();
    const std::string carsText = engine::Settings::GetString(ProfileKeys::CARS_OWNED, "");
    const std::string avatarsText = engine::Settings::GetString(ProfileKeys::AVATARS_OWNED, "");
    user.currentCarId = engine::Settings::GetInt(ProfileKeys::CAR, 0);
    user.currentAvatarId = engine::Settings::GetInt(ProfileKeys::AVATAR, 0);
    user.coins = engine::Settings::GetInt(ProfileKeys::COINS, 0);
    user.currentLevelId = engine::Settings::GetInt(ProfileKeys::LEVEL, 0);
    // An absent key counts as sound on; zero and negative numbers count as off.
    user.isSoundEnabled = engine::Settings::GetInt(ProfileKeys::SOUND_ENABLED, 1) > 0;

    ReadResult read;
    // Zero is a valid balance. The flag makes RetrieveUserData store the mended one, while a
    // reread after a failed commit ignores it and stores nothing.
    if (user.coins < 0) {
        if (isReporting) {
            engine::Debug::LogError(std::string(ProfileKeys::COINS) + " holds " + std::to_string(user.coins) +
                                    ", a balance below zero; it becomes 0");
        }
        user.coins = 0;
        read.isCoinsRepaired = true;
    }
    if (const GameData* catalogue = GameData::instance.Get()) {
        read.isCarListNew = LoadOwnedCars(*catalogue, carsText, isReporting, read.isCarsRepaired);
        read.isAvatarListNew = LoadOwnedAvatars(*catalogue, avatarsText, isReporting, read.isAvatarsRepaired);
        // RepairCurrent has to stand left of the ||, or a flag already set by repeats would skip
        // it. With the list "0,3,3," and current car 7 the repeat sets the flag, and the call
        // still runs and makes the current car 0. It also needs the owned list, so the loads above
        // come first.
        read.isCarsRepaired =
            RepairCurrent(ProfileKeys::CAR, "car", user.currentCarId, user.carsOwned, isReporting) ||
            read.isCarsRepaired;
        read.isAvatarsRepaired = RepairCurrent(ProfileKeys::AVATAR, "avatar", user.currentAvatarId,
                                               user.avatarsOwned, isReporting) ||
                                 read.isAvatarsRepaired;
        if (isReporting) {
            ReportOddUnlockFlags(catalogue->levels.size());
        }
    } else if (isReporting) {
        // Resolving against no catalogue would skip every id and then overwrite the stored lists.
        engine::Debug::LogError(
            "The profile's owned cars and avatars are not loaded: the catalogue is not ready");
    }
    return read;
}

bool GAME::ChangeProfile(const std::function<void()>& change)
{
    engine::SettingsBatch batch;
    change();
    if (batch.Commit()) {
        return true;
    }
    // The reread is silent, because it only restores the last stored state. It replaces user as a
    // whole, so references and iterators into its lists do not survive a failed change.
    ReadUser(false);
    // The pause state lives outside the store, so it is set again from the reread setting in case
    // the change had switched the sound.
    engine::AudioListener::SetPause(!user.isSoundEnabled);
    return false;
}

bool GAME::LoadOwnedCars(const GameData& catalogue, const std::string& text, bool isReporting,
                         bool& outHadRepeats)
{
    std::size_t repeats = 0;
    user.carsOwned = ResolveOwnedList<Car>(
        ProfileKeys::CARS_OWNED, text, "car", [&catalogue](int id) { return catalogue.GetCarById(id); },
        isReporting, repeats);
    outHadRepeats = repeats > 0;
    // A text whose pieces were all skipped ends up here empty, just like a missing one, and the
    // fresh list is then stored over it.
    if (!user.carsOwned.empty()) {
        return false;
    }
    // Car 0 is the starting car. Should the catalogue have none, the list stays empty and the
    // result is still true.
    if (Car* first = catalogue.GetCarById(0)) {
        user.carsOwned.push_back(first);
    }
    return true;
}

bool GAME::LoadOwnedAvatars(const GameData& catalogue, const std::string& text, bool isReporting,
                            bool& outHadRepeats)
{
    std::size_t repeats = 0;
    user.avatarsOwned = ResolveOwnedList<UserAvatar>(
        ProfileKeys::AVATARS_OWNED, text, "avatar",
        [&catalogue](int id) { return catalogue.GetAvatarById(id); }, isReporting, repeats);
    outHadRepeats = repeats > 0;
    if (!user.avatarsOwned.empty()) {
        return false;
    }
    // Avatar 0 plays the part that car 0 plays in LoadOwnedCars.
    if (UserAvatar* first = catalogue.GetAvatarById(0)) {
        user.avatarsOwned.push_back(first);
    }
    return true;
}

void GAME::SaveCars()
{
    const std::string text = OwnedText(user.carsOwned);
    engine::Debug::Log("Cars owned by the user are " + text);
    // The list and the current car are committed together, so the store cannot end up with a new
    // current car beside an old list.
    ChangeProfile([&] {
        engine::Settings::SetString(ProfileKeys::CARS_OWNED, text);
        engine::Settings::SetInt(ProfileKeys::CAR, user.currentCarId);
    });
}

void GAME::SaveAvatars()
{
    const std::string text = OwnedText(user.avatarsOwned);
    engine::Debug::Log("Avatars owned by the user are " + text);
    // Copied first, because a failed ChangeProfile replaces user, while the log line at the end
    // names the id this save was given.
    const int avatarId = user.currentAvatarId;
    ChangeProfile([&] {
        engine::Settings::SetString(ProfileKeys::AVATARS_OWNED, text);
        engine::Settings::SetInt(ProfileKeys::AVATAR, avatarId);
    });
    engine::Debug::Log("Current Avatar id of user is " + std::to_string(avatarId));
}

bool GAME::SaveUser()
{
    // Only the balance is written. After a false result user.coins holds the stored balance again,
    // so a caller must not go on with the amount it had set.
    return ChangeProfile([&] { engine::Settings::SetInt(ProfileKeys::COINS, user.coins); });
}

void GAME::UnlockLevel(int levelID)
{
    // user has no field for unlocked levels, so there is no copy in memory to keep in step. To
    // commit the flag together with coins, a caller makes both changes inside one ChangeProfile.
    engine::Settings::SetInt(ProfileKeys::LevelUnlocked(levelID), 1);
}

void GAME::UnlockCar(const Car& thisCar)
{
    // The record is looked up by id because thisCar may be a race copy from CloneCarObject, and a
    // pointer to that would dangle once the copy is gone.
    Car* record = GameData::instance ? GameData::instance->GetCarById(thisCar.id) : nullptr;
    if (!record) {
        engine::Debug::LogError("Car " + std::to_string(thisCar.id) +
                                " is not in the catalogue; it is not added");
        return;
    }
    // If the commit in SaveCars fails, the reread takes this entry out again.
    user.carsOwned.push_back(record);
    SaveCars();
}

void GAME::UnlockAvatar(const UserAvatar& thisAvatar)
{
    // As in UnlockCar, the profile keeps the catalogue's record and not the caller's object.
    UserAvatar* record = GameData::instance ? GameData::instance->GetAvatarById(thisAvatar.id) : nullptr;
    if (!record) {
        engine::Debug::LogError("Avatar " + std::to_string(thisAvatar.id) +
                                " is not in the catalogue; it is not added");
        return;
    }
    user.avatarsOwned.push_back(record);
    SaveAvatars();
}

void GAME::UpdateSound(bool isSoundEnabled)
{
    engine::Settings::SetInt(ProfileKeys::SOUND_ENABLED, isSoundEnabled ? 1 : 0);
    // Read back with ReadUser's default and test, so the profile and the audio follow what the
    // store holds and not the argument.
    user.isSoundEnabled = engine::Settings::GetInt(ProfileKeys::SOUND_ENABLED, 1) > 0;
    engine::AudioListener::SetPause(!user.isSoundEnabled);
}

bool GAME::ResetProfile()
{
    engine::SettingsStore& store = *engine::Engine::Current().settings;
    // Must be read before the keys go; afterwards the load would give only defaults.
    const PlayerSettings settings = PlayerSettings::Load(store);
    // The names are collected first, so that nothing is deleted while the store's entries are
    // being walked.
    std::vector<std::string> keys;
    for (const auto& entry : store.All()) {
        keys.push_back(entry.first);
    }
    engine::SettingsBatch batch(store);
    for (const std::string& key : keys) {
        store.DeleteKey(key);
    }
    // This also has to come before RetrieveUserData, which ends by loading and applying the player
    // settings and would otherwise apply the defaults.
    settings.Save(store); // the settings, as they read, stay
    RetrieveUserData();
    // Replays go only once the commit has held; after a failure the old records are still stored
    // and keep theirs.
    if (batch.Commit()) {
        ReplayShelf::ForCurrentStore().ForgetAll(); // the records' races go with the records
        return true;
    }
    // The same way back as in ChangeProfile. The player settings need no undoing, since they were
    // saved as they had been read.
    ReadUser(false);
    engine::AudioListener::SetPause(!user.isSoundEnabled);
    return false;
}
