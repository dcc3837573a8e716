/*
 * Fills the won or lost panel each time it is enabled and settles what the race earned. OnEnable
 * looks up the HUD first, because the level, the race and the time text are all reached through
 * it. The reward text, place text and settlement come from the derived panel, while records,
 * leaving and replaying are shared here. Missing scene objects are logged and end the step instead
 * of stopping the game.
 */
#include "game/race_ui/ResultPanel.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Graphics.h"
#include "game/data/Coins.h"
#include "game/data/GAME.h"
#include "game/data/GameData.h"
#include "game/data/PlayerSettings.h"
#include "game/data/RaceRecords.h"
#include "game/data/ReplayDesk.h"
#include "game/race/RaceCarScript.h"
#include "game/race/RaceManager.h"
#include "game/race/RaceObjects.h"
#include "game/race_ui/RaceLeave.h"
#include "game/race_ui/RaceUI.h"
#include "game/services/GameText.h"
#include "game/services/SocialManager.h"

#include <numeric>
#include <optional>
#include <vector>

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

// More than a redraw: outside a replay each call runs Settle and offers the lap times to the
// records. When the HUD or the level is missing it returns before that, and isPayoutKept keeps its
// earlier value.
void ResultPanel::UpdateDetails()
{
    if (!raceUI) {
        return;
    }
    const Level* level = RaceLevel(*raceUI);
    if (!level) {
        return;
    }
    // RaceLevel gave a level, which proves that the HUD's race controller exists, so it can be
    // dereferenced here.
    const RaceManager& manager = *raceUI->raceManager;
    SetText(textLevelTitle.Get(), Tr(level->title));
    SetText(textReward.Get(), RewardText(*level));
    SetText(textPosition.Get(), PositionText(manager));
    // Copies the text the HUD clock shows at this moment, so both read the same; the finer lap sum
    // appears in ShowRecords.
    SetText(textTime.Get(), raceUI->textTimer ? raceUI->textTimer->text : "");
    if (engine::Image* image = imageTrack.Get()) {
        image->picture =
            engine::Resources::LoadPicture("TrackThumbnails/" + std::to_string(level->trackNumber));
    }
    if (!manager.IsReplay()) {
        // A replay pays nothing, unlocks nothing and sets no record.
        isPayoutKept = Settle(*level, manager);
        ShowRecords(manager);
    }
}

void ResultPanel::ShowRecords(const RaceManager& manager)
{
    const engine::GameObject* car = manager.playerCarObject.Get();
    const RaceCarScript* tracker = car ? car->GetComponent<RaceCarScript>() : nullptr;
    const std::vector<double> laps = tracker ? tracker->LapTimes() : std::vector<double>();
    // The offer comes before the texts are built, since they show the records as they stand after
    // this race.
    const RaceRecords::Outcome outcome =
        RaceRecords::Offer(manager.levelID, laps, manager.totalLaps, PlayerSettings::Load().challenge);
    std::optional<int> thisRace;
    if (!laps.empty()) {
        // The laps are added as seconds and converted once, so rounding does not add up lap by
        // lap: 30.5 and 29.75 make 60.25 s, or 6025 hundredths. The start value 0.0 keeps the sum
        // a double; a plain 0 would cut each step to whole seconds.
        thisRace = RaceRecords::ToHundredths(std::accumulate(laps.begin(), laps.end(), 0.0));
    }
    const auto best = [](const std::optional<RaceRecord::Best>& record) {
        return RaceRecords::Format(record ? std::optional<int>(record->hundredths) : std::nullopt);
    };
    SetText(textRecords.Get(), Tr("本场") + " " + RaceRecords::Format(thisRace) + "    " + Tr("最佳") + " " +
                                   best(outcome.after.race) + "    " + Tr("最快圈") + " " +
                                   best(outcome.after.lap));
    const std::string level = std::to_string(manager.levelID);
    if (outcome.isNewRace) {
        engine::Debug::Log("New race record on level " + level + ": " + best(outcome.after.race));
    }
    if (outcome.isNewLap) {
        engine::Debug::Log("New lap record on level " + level + ": " + best(outcome.after.lap));
    }
    if (engine::GameObject* badge = newRecord.Get()) {
        // Set both ways, so a badge left visible from an earlier opening goes away. When race and
        // lap records fall together, the text names the race record.
        badge->SetActive(outcome.isNewRace || outcome.isNewLap);
        if (auto* text = badge->GetComponent<engine::Text>()) {
            text->text = Tr(outcome.isNewRace ? "新纪录!" : "最快圈纪录!");
        }
    }
}

void ResultPanel::Home()
{
    RaceLeave::ToScene(Manager(), RaceLeave::HOME_SCENE);
}

void ResultPanel::WatchReplay()
{
    RaceManager* manager = Manager();
    // Place 0 means the player has not finished, so there is no complete run to watch.
    if (!manager || manager->PlayerFinishPlace() == 0) {
        engine::Debug::LogError("There is no finished race to watch");
        return;
    }
    // The recording is handed over before the scene is left, because it is read from this scene's
    // race controller. The same scene is then loaded again.
    ReplayDesk::Get().Cue(manager->Recording());
    RaceLeave::ToScene(manager, RaceLeave::CurrentScene());
}

// The scene search is used only when there is no HUD. A HUD whose controller reference is empty
// yields nullptr, so callers must allow for that.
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
    // The level index is used directly as a position in the list: with 10 levels, 0 to 9 pass, and
    // -1 or 10 is refused.
    if (manager->levelID < 0 || manager->levelID >= static_cast<int>(levels.size())) {
        engine::Debug::LogError("The race's level " + std::to_string(manager->levelID) +
                                " is not on the ladder: nothing is shown or paid");
        return nullptr;
    }
    // The catalogue keeps ownership; callers only borrow the pointer.
    return levels[manager->levelID].get();
}

bool ResultPanel::Pay(int coins)
{
    if (!GAME::instance) {
        engine::Debug::LogError("No profile: " + std::to_string(coins) + " coins are not paid");
        return false;
    }
    // The sum goes through Coins::Add, not a plain +, so that a large balance stops at the top of
    // the range. The profile in memory changes before the save, and the save's result is what the
    // caller gets.
    GAME::instance->user.coins = Coins::Add(GAME::instance->user.coins, coins);
    return GAME::instance->SaveUser();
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
