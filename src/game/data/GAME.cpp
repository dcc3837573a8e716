#include "game/data/GAME.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/SettingsBatch.h"
#include "engine/core/SettingsStore.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "game/data/GameData.h"
#include "game/data/OwnedListText.h"
#include "game/data/PlayerSettings.h"
#include "game/data/ProfileKeys.h"
#include "game/services/PlayerSettingsApply.h"

#include <functional>

engine::Weak<GAME> GAME::instance;

namespace {

// Resolves a stored owned-list text against the catalogue. A piece that is not a decimal id, or an id
// the catalogue lacks, is skipped with one error line, so the profile never holds a missing record.
// An empty result means the list starts afresh, as in a new profile.
template <class Record>
std::vector<Record*> ResolveOwnedList(const std::string& key, const std::string& text, const char* what,
                                      const std::function<Record*(int)>& lookup)
{
    std::vector<Record*> owned;
    const std::vector<std::string> pieces = OwnedListText::Split(text);
    if (pieces.size() < 2) {
        if (!text.empty()) {
            engine::Debug::LogError(key + " holds \"" + text +
                                    "\", which is not an owned list; it starts afresh");
        }
        return owned;
    }
    for (const std::string& piece : pieces) {
        if (piece.empty()) {
            continue;
        }
        const std::optional<int> id = OwnedListText::ParseId(piece);
        if (!id) {
            engine::Debug::LogError(key + ": skipped \"" + piece + "\", which is not a decimal " + what +
                                    " id");
            continue;
        }
        Record* record = lookup(*id);
        if (!record) {
            engine::Debug::LogError(key + ": skipped " + std::to_string(*id) + ", which is no " + what +
                                    " of the catalogue");
            continue;
        }
        owned.push_back(record);
    }
    return owned;
}

template <class Record> std::string OwnedText(const std::vector<Record*>& owned)
{
    std::vector<int> ids;
    ids.reserve(owned.size());
    for (const Record* record : owned) {
        ids.push_back(record->id);
    }
    return OwnedListText::Build(ids);
}

} // namespace

void GAME::Awake()
{
    engine::DontDestroyOnLoad(gameObject());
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
    const ReadResult read = ReadUser();
    if (read.isCarListNew) {
        SaveCars();
    }
    if (read.isAvatarListNew) {
        SaveAvatars();
    }
    engine::Settings::SetInt(ProfileKeys::LevelUnlocked(0), 1);
    UpdateSound(user.isSoundEnabled);
    ApplyPlayerSettings(PlayerSettings::Load());
}

GAME::ReadResult GAME::ReadUser()
{
    user = UserGameData();
    const std::string carsText = engine::Settings::GetString(ProfileKeys::CARS_OWNED, "");
    const std::string avatarsText = engine::Settings::GetString(ProfileKeys::AVATARS_OWNED, "");
    user.currentCarId = engine::Settings::GetInt(ProfileKeys::CAR, 0);
    user.currentAvatarId = engine::Settings::GetInt(ProfileKeys::AVATAR, 0);
    user.coins = engine::Settings::GetInt(ProfileKeys::COINS, 0);
    user.currentLevelId = engine::Settings::GetInt(ProfileKeys::LEVEL, 0);
    user.isSoundEnabled = engine::Settings::GetInt(ProfileKeys::SOUND_ENABLED, 1) > 0;

    ReadResult read;
    if (const GameData* catalogue = GameData::instance.Get()) {
        read.isCarListNew = LoadOwnedCars(*catalogue, carsText);
        read.isAvatarListNew = LoadOwnedAvatars(*catalogue, avatarsText);
    } else {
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
    ReadUser();
    engine::AudioListener::SetPause(!user.isSoundEnabled);
    return false;
}

bool GAME::LoadOwnedCars(const GameData& catalogue, const std::string& text)
{
    user.carsOwned = ResolveOwnedList<Car>(ProfileKeys::CARS_OWNED, text, "car",
                                           [&catalogue](int id) { return catalogue.GetCarById(id); });
    if (!user.carsOwned.empty()) {
        return false;
    }
    if (Car* first = catalogue.GetCarById(0)) {
        user.carsOwned.push_back(first);
    }
    return true;
}

bool GAME::LoadOwnedAvatars(const GameData& catalogue, const std::string& text)
{
    user.avatarsOwned =
        ResolveOwnedList<UserAvatar>(ProfileKeys::AVATARS_OWNED, text, "avatar",
                                     [&catalogue](int id) { return catalogue.GetAvatarById(id); });
    if (!user.avatarsOwned.empty()) {
        return false;
    }
    if (UserAvatar* first = catalogue.GetAvatarById(0)) {
        user.avatarsOwned.push_back(first);
    }
    return true;
}

void GAME::SaveCars()
{
    const std::string text = OwnedText(user.carsOwned);
    engine::Debug::Log("Cars owned by the user are " + text);
    ChangeProfile([&] {
        engine::Settings::SetString(ProfileKeys::CARS_OWNED, text);
        engine::Settings::SetInt(ProfileKeys::CAR, user.currentCarId);
    });
}

void GAME::SaveAvatars()
{
    const std::string text = OwnedText(user.avatarsOwned);
    engine::Debug::Log("Avatars owned by the user are " + text);
    const int avatarId = user.currentAvatarId;
    ChangeProfile([&] {
        engine::Settings::SetString(ProfileKeys::AVATARS_OWNED, text);
        engine::Settings::SetInt(ProfileKeys::AVATAR, avatarId);
    });
    engine::Debug::Log("Current Avatar id of user is " + std::to_string(avatarId));
}

void GAME::SaveUser()
{
    ChangeProfile([&] { engine::Settings::SetInt(ProfileKeys::COINS, user.coins); });
}

void GAME::UnlockLevel(int levelID)
{
    engine::Settings::SetInt(ProfileKeys::LevelUnlocked(levelID), 1);
}

void GAME::UnlockCar(const Car& thisCar)
{
    Car* record = GameData::instance ? GameData::instance->GetCarById(thisCar.id) : nullptr;
    if (!record) {
        engine::Debug::LogError("Car " + std::to_string(thisCar.id) +
                                " is not in the catalogue; it is not added");
        return;
    }
    user.carsOwned.push_back(record);
    SaveCars();
}

void GAME::UnlockAvatar(const UserAvatar& thisAvatar)
{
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
    user.isSoundEnabled = engine::Settings::GetInt(ProfileKeys::SOUND_ENABLED, 1) > 0;
    engine::AudioListener::SetPause(!user.isSoundEnabled);
}

bool GAME::ResetProfile()
{
    engine::SettingsStore& store = *engine::Engine::Current().settings;
    const PlayerSettings settings = PlayerSettings::Load(store);
    std::vector<std::string> keys;
    for (const auto& entry : store.All()) {
        keys.push_back(entry.first);
    }
    engine::SettingsBatch batch(store);
    for (const std::string& key : keys) {
        store.DeleteKey(key);
    }
    settings.Save(store); // the settings, as they read, stay
    RetrieveUserData();
    if (batch.Commit()) {
        return true;
    }
    ReadUser();
    engine::AudioListener::SetPause(!user.isSoundEnabled);
    return false;
}
