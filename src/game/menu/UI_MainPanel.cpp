/*
 * Refreshes the ladder line and hands the garage its moving camera and current car each time the
 * panel is enabled. The buttons only pass the press on, one to the settings panel and one to the
 * engine. Each weak reference is tested before use, so an unset one just skips its step.
 */
#include "game/menu/UI_MainPanel.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Graphics.h"
#include "game/data/GameData.h"
#include "game/data/LadderProgress.h"
#include "game/menu/GI_Garage.h"
#include "game/menu/UI_SettingsPanel.h"
#include "game/services/GameText.h"

void UI_MainPanel::OnEnable()
{
    if (engine::Text* progress = textProgress.Get()) {
        progress->text = ProgressText();
    }
    GI_Garage* garage = GIGarage.Get();
    if (!garage) {
        return;
    }
    if (engine::GameObject* moving = garage->cameraMoving3D.Get()) {
        moving->SetActive(true);
    }
    if (engine::GameObject* still = garage->cameraStill3D.Get()) {
        still->SetActive(false);
    }
    GI_Garage::SetActiveTrue(garage->ShowCurrentCar());
}

void UI_MainPanel::ButtonSettings()
{
    if (UI_SettingsPanel* panel = settingsPanel.Get()) {
        panel->Open();
    }
}

void UI_MainPanel::ButtonQuit()
{
    engine::Debug::Log("The player quit from the menu");
    engine::Application::Quit();
}

std::string UI_MainPanel::ProgressText()
{
    const GameData* catalogue = GameData::instance.Get();
    // Guards the indexing below: with no catalogue or no levels the text is empty.
    if (!catalogue || catalogue->levels.empty()) {
        return "";
    }
    const int count = static_cast<int>(catalogue->levels.size());
    // furthestUnlocked counts from zero into levels, so 3 picks the title of the fourth entry.
    const LadderProgress progress = LadderProgress::Read(count);
    return Tr("已赢关卡") + " " + std::to_string(progress.levelsWon) + "/" + std::to_string(count) + "   " +
           Tr("最远") + " " +
           Tr(catalogue->levels[static_cast<std::size_t>(progress.furthestUnlocked)]->title);
}
