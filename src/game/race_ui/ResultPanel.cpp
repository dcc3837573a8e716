#include "game/race_ui/ResultPanel.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Graphics.h"
#include "game/data/Coins.h"
#include "game/data/GAME.h"
#include "game/data/GameData.h"
#include "game/data/ReplayDesk.h"
#include "game/race/RaceManager.h"
#include "game/race/RaceObjects.h"
#include "game/race_ui/RaceLeave.h"
#include "game/race_ui/RaceUI.h"
#include "game/services/GameText.h"
#include "game/services/SocialManager.h"

namespace {

void SetText(engine::Text* text, const std::string& value)
{
    if (text) {
        text->text = value;
    }
}

} // namespace

void ResultPanel::OnEnable()
{
    raceUI = FindRaceUI();
    UpdateDetails();
    if (buttonLeaderboard) {
        buttonLeaderboard->SetActive(false);
    }
}

void ResultPanel::UpdateDetails()
{
    if (!raceUI) {
        return;
    }
    const Level* level = RaceLevel(*raceUI);
    if (!level) {
        return;
    }
    const RaceManager& manager = *raceUI->raceManager;
    SetText(textLevelTitle.Get(), Tr(level->title));
    SetText(textReward.Get(), RewardText(*level));
    SetText(textPosition.Get(), PositionText(manager));
    SetText(textTime.Get(), raceUI->textTimer ? raceUI->textTimer->text : "");
    if (engine::Image* image = imageTrack.Get()) {
        image->picture =
            engine::Resources::LoadPicture("TrackThumbnails/" + std::to_string(level->trackNumber));
    }
    if (!manager.IsReplay()) {
        Settle(*level, manager); // a replay pays nothing and unlocks nothing
    }
}

void ResultPanel::Home()
{
    RaceLeave::ToScene(Manager(), RaceLeave::HOME_SCENE);
}

void ResultPanel::WatchReplay()
{
    RaceManager* manager = Manager();
    if (!manager || manager->PlayerFinishPlace() == 0) {
        engine::Debug::LogError("There is no finished race to watch");
        return;
    }
    ReplayDesk::Get().Cue(manager->Recording());
    RaceLeave::ToScene(manager, RaceLeave::CurrentScene());
}

RaceManager* ResultPanel::Manager() const
{
    return raceUI ? raceUI->raceManager.Get() : RaceLeave::FindRaceManager();
}

RaceUI* ResultPanel::FindRaceUI()
{
    engine::GameObject* object = engine::GameObject::Find(RaceObjects::UI);
    RaceUI* raceUI = object ? object->GetComponent<RaceUI>() : nullptr;
    if (!raceUI) {
        engine::Debug::LogError("The result panel finds no RaceUI: nothing is shown or paid");
    }
    return raceUI;
}

const Level* ResultPanel::RaceLevel(const RaceUI& raceUI)
{
    const RaceManager* manager = raceUI.raceManager.Get();
    if (!manager || !GameData::instance) {
        engine::Debug::LogError("The result panel finds no race or no catalogue: nothing is shown or paid");
        return nullptr;
    }
    const auto& levels = GameData::instance->levels;
    if (manager->levelID < 0 || manager->levelID >= static_cast<int>(levels.size())) {
        engine::Debug::LogError("The race's level " + std::to_string(manager->levelID) +
                                " is not on the ladder: nothing is shown or paid");
        return nullptr;
    }
    return levels[manager->levelID].get();
}

void ResultPanel::Pay(int coins)
{
    if (!GAME::instance) {
        engine::Debug::LogError("No profile: " + std::to_string(coins) + " coins are not paid");
        return;
    }
    GAME::instance->user.coins = Coins::Add(GAME::instance->user.coins, coins);
    GAME::instance->SaveUser();
}

void ResultPanel::ShowLeaderboard()
{
    if (!SocialManager::instance) {
        engine::Debug::LogError("No SocialManager: the leaderboard cannot be shown");
        return;
    }
    SocialManager::instance->ShowLeaderboard();
}

void ResultPanel::ShareLink()
{
    if (!SocialManager::instance) {
        engine::Debug::LogError("No SocialManager: nothing can be shared");
        return;
    }
    SocialManager::instance->ShareLink();
}
