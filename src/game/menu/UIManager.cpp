/*
 * Moves the player between menu panels by activating and deactivating objects while a stack
 * remembers the way back. OnEnable gathers the canvas children and pushes the main panel;
 * OpenPanel finds a panel by name and pushes it, and BackButtonClicked undoes one such step. The
 * handles are weak, so a panel that has been destroyed reads as null and is skipped. LateUpdate
 * separately compares the focused button with that of the frame before.
 */
#include "game/menu/UIManager.h"

#include "engine/Engine.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/UiSystem.h"
#include "game/services/SFXManager.h"

engine::Weak<UIManager> UIManager::instance;

void UIManager::Awake()
{
    if (engine::Engine::Current().registry.Count<UIManager>() >= 2) {
        // The flag makes OnEnable return early, so a duplicate never collects panels or opens the
        // main one.
        isDuplicate = true;
        engine::Destroy(gameObject());
        return;
    }
    if (!instance) {
        instance = this;
    }
}

void UIManager::OnEnable()
{
    if (isDuplicate) {
        return;
    }
    engine::GameObject* canvas = engine::GameObject::Find(CANVAS_OBJECT);
    Canvas = canvas;
    // Both lists start empty each time, so enabling the manager again begins with the main panel
    // alone instead of adding to the old stack.
    panels.clear();
    panelStack.clear();
    if (!canvas) {
        engine::Debug::LogError("The menu has no Canvas object");
        return;
    }
    engine::Transform& t = canvas->transform();
    for (int i = 0; i < t.ChildCount(); ++i) {
        panels.emplace_back(&t.GetChild(i).gameObject());
    }
    PushPanel(GetPanel(PANELNAME::PANEL_MAIN));
}

engine::GameObject* UIManager::GetPanel(PANELNAME panel) const
{
    const std::string name = PanelObjectName(panel);
    for (const auto& handle : panels) {
        if (engine::GameObject* object = handle.Get(); object && object->name == name) {
            return object;
        }
    }
    engine::Debug::LogError("Panel " + name + " is not under the Canvas");
    return nullptr;
}

void UIManager::OpenPanel(PANELNAME panel, bool isPopup)
{
    // The target is looked up before anything is hidden, so a wrong name cannot leave the menu
    // blank.
    engine::GameObject* target = GetPanel(panel);
    if (!target) {
        return;
    }
    // Opening car selection from the main panel in place hides the main panel and leaves the stack
    // as main, car selection. As a popup the stack is the same, but the main panel stays visible
    // beneath.
    if (!isPopup) {
        if (engine::GameObject* current = CurrentPanelObject()) {
            current->SetActive(false);
        }
    }
    PushPanel(target);
}

void UIManager::OpenPanel(engine::GameObject* panel)
{
    PushPanel(panel);
}

void UIManager::PushPanel(engine::GameObject* panel)
{
    if (!panel) {
        engine::Debug::LogError("No panel to open");
        return;
    }
    panelStack.emplace_back(panel);
    panel->SetActive(true);
}

void UIManager::PopPanel()
{
    if (!panelStack.empty()) {
        panelStack.pop_back();
    }
}

engine::GameObject* UIManager::CurrentPanelObject() const
{
    // Null means either an empty stack or a top panel that no longer exists.
    return panelStack.empty() ? nullptr : panelStack.back().Get();
}

UIManager::PANELNAME UIManager::GetCurrentPanel() const
{
    const engine::GameObject* current = CurrentPanelObject();
    if (!current) {
        engine::Debug::LogError("No panel is open");
        return PANELNAME::PANEL_MAIN;
    }
    if (const auto member = ParsePanelName(current->name)) {
        return *member;
    }
    engine::Debug::LogError("The open panel " + current->name + " is not a menu panel");
    return PANELNAME::PANEL_MAIN;
}

void UIManager::BackButtonClicked()
{
    // The bottom of the stack is the main panel, which is never closed.
    if (panelStack.size() < 2) {
        return;
    }
    // The panel is hidden before the pop, because afterwards CurrentPanelObject already returns
    // the one below.
    if (engine::GameObject* current = CurrentPanelObject()) {
        current->SetActive(false);
    }
    PopPanel();
    if (engine::GameObject* below = CurrentPanelObject()) {
        below->SetActive(true);
    }
}

void UIManager::LateUpdate()
{
    const void* focus = engine::Engine::Current().ui.FocusedButton();
    // Both must be set, so gaining the first focus or losing it is silent. Going from one button
    // to none and then to another is silent too, since lastFocus is null in between.
    if (focus && lastFocus && focus != lastFocus) {
        SFXManager::PlayIfCarried("focus");
    }
    lastFocus = focus;
}

void UIManager::PlayButtonClickSound()
{
    if (SFXManager* sound = SFXManager::instance.Get()) {
        sound->PlaySound("click");
    } else {
        engine::Debug::LogError("No sound player for the click");
    }
}
