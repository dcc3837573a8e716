/*
 * Browses the catalogue's levels by position and keeps the bottom bar's Race button in step with
 * the level shown. Opening the panel and each browsing step end in ShowLevelDetails, which fills
 * the panel and, for an unlocked level, stores the hand-off the race is run from. Lock state,
 * hand-off and records are keyed by currentLevel, the position in the list, while the thumbnail is
 * chosen by the level's own track number.
 */
#include "game/menu/UI_LevelSelection.h"

#include "engine/Engine.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/SettingsStore.h"
#include "game/data/GAME.h"
#include "game/data/GameData.h"
#include "game/data/ProfileKeys.h"
#include "game/data/RaceHandOff.h"
#include "game/data/RaceRecords.h"
#include "game/menu/UIManager.h"
#include "game/menu/UI_BottomBar.h"
#include "game/services/GameText.h"
#include "game/services/SFXManager.h"

#include <algorithm>
#include <cctype>

void UI_LevelSelection::OnEnable()
{
    Refresh();
}

void UI_LevelSelection::Start()
{
    Refresh();
}

// The bar is set first, then the level; currentLevel is not reset, so the panel reopens on the
// level last browsed.
void UI_LevelSelection::Refresh()
{
    if (UI_BottomBar* bar = UIManager::PanelComponent<UI_BottomBar>(UIManager::PANELNAME::PANEL_BOTTOM)) {
        bar->HideButtons();
    }
    ShowLevelDetails();
}

int UI_LevelSelection::LevelCount() const
{
    const GameData* catalogue = GameData::instance.Get();
    return catalogue ? static_cast<int>(catalogue->levels.size()) : 0;
}

// With 3 levels, position 2 steps to 3 and wraps to 0.
void UI_LevelSelection::NextLevel()
{
    currentLevel += 1;
    if (currentLevel >= LevelCount()) {
        currentLevel = 0;
    }
    ShowLevelDetails();
    SoundIfLocked();
}

// With 3 levels, position 0 steps to -1 and wraps to 2. An empty catalogue leaves -1, which
// ShowLevelDetails reports and does not index.
void UI_LevelSelection::PreviousLevel()
{
    currentLevel -= 1;
    if (currentLevel < 0) {
        currentLevel = LevelCount() - 1;
    }
    ShowLevelDetails();
    SoundIfLocked();
}

void UI_LevelSelection::SoundIfLocked() const
{
    // A level with no stored entry reads as 0 and so counts as locked. The sound belongs to
    // browsing; opening the panel does not play it.
    if (engine::Settings::GetInt(ProfileKeys::LevelUnlocked(currentLevel), 0) != 1) {
        SFXManager::PlayIfCarried("locked");
    }
}

void UI_LevelSelection::ShowLevelDetails()
{
    const GameData* catalogue = GameData::instance.Get();
    // Checked before the list is indexed. On failure the panel and the Race button keep their
    // previous state.
    if (!catalogue || currentLevel < 0 || currentLevel >= LevelCount()) {
        engine::Debug::LogError("Level selection has no level " + std::to_string(currentLevel));
        return;
    }
    const Level& level = *catalogue->levels[currentLevel];
    if (engine::Image* track = imageTrack.Get()) {
        track->picture =
            engine::Resources::LoadPicture("TrackThumbnails/" + std::to_string(level.trackNumber));
    }
    UI_BottomBar* bar = UIManager::PanelComponent<UI_BottomBar>(UIManager::PANELNAME::PANEL_BOTTOM);
    const bool isUnlocked = engine::Settings::GetInt(ProfileKeys::LevelUnlocked(currentLevel), 0) == 1;
    if (engine::GameObject* locked = imageLocked.Get()) {
        locked->SetActive(!isUnlocked);
    }
    // The race is run from the stored hand-off: one that could not be stored cannot be raced from here.
    const bool isHandedOver = isUnlocked && RaceHandOff::Store(currentLevel, level);
    // A locked level never reaches Store, so an earlier hand-off can still be in place; hiding the
    // button keeps this panel from starting a race with it.
    if (bar) {
        isHandedOver ? bar->ShowRaceButton() : bar->HideRaceButton();
    }
    if (engine::Text* title = textTitle.Get()) {
        title->text = Tr(level.title);
    }
    if (engine::Text* reward = textReward.Get()) {
        reward->text = engine::FormatN0(level.reward);
    }
    if (engine::Image* difficulty = imageDifficultyBar.Get()) {
        // A difficulty of 5 fills a quarter of the bar, 5 / 20 = 0.25.
        difficulty->fillAmount = static_cast<float>(level.difficulty) / DIFFICULTY_SCALE;
    }
    if (engine::Text* laps = textTotalLaps.Get()) {
        // The number is joined on before translation, so Tr receives the finished line, for
        // example "总圈数: 3".
        laps->text = Tr("总圈数: " + std::to_string(level.totalLaps));
    }
    if (engine::Text* opponents = textOpponents.Get()) {
        opponents->text = Tr("对手: " + std::to_string(level.opponentCars));
    }
    if (engine::Text* car = textCar.Get()) {
        car->text = Tr("赛车: " + RacingCarName());
    }
    if (engine::Text* records = textRecords.Get()) {
        records->text = RecordsText(RaceRecords::Load(currentLevel));
    }
}

// Reads the profile's current car on each call, so a change made in car selection shows at the
// next refresh. Without a profile, catalogue or matching car the name is empty.
std::string UI_LevelSelection::RacingCarName()
{
    const GAME* profile = GAME::instance.Get();
    const GameData* catalogue = GameData::instance.Get();
    const Car* car = profile && catalogue ? catalogue->GetCarById(profile->user.currentCarId) : nullptr;
    std::string name = car ? car->carName : "";
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
    return name;
}

std::string UI_LevelSelection::RecordsText(const RaceRecord& record)
{
    // Builds one line for a best time. Times are whole hundredths of a second, so 8345 is 1:23.45.
    // With no best yet, Format receives an empty optional and the challenge name is left off.
    const auto line = [](const char* what, const std::optional<RaceRecord::Best>& best) {
        std::string text =
            Tr(what) + " " + RaceRecords::Format(best ? std::optional<int>(best->hundredths) : std::nullopt);
        if (best) {
            text += " · " + ChallengeName(best->challenge);
        }
        return text;
    };
    return line("最佳", record.race) + "\n" + line("最快圈", record.lap);
}
