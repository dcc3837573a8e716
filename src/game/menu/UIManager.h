#pragma once

#include "engine/scene/Component.h"
#include "game/menu/PANELNAME.h"

#include <vector>

// The menu scene's navigation: collects the panels under "Canvas" when it becomes active and keeps a
// stack of open panels whose top is the current panel. Panels are shown and hidden by activation, and
// each panel refreshes itself when it becomes active. The two bars (PANEL_BOTTOM, PANEL_TOP) are never
// stacked. One manager per menu scene; a second one removes its own object.
class UIManager : public engine::ComponentOf<UIManager>
{
public:
    using PANELNAME = ::PANELNAME;
    static constexpr const char* CANVAS_OBJECT = "Canvas"; // the menu's canvas; its children are the panels

    UIManager() = default;
    // A copy is a fresh manager; it collects its own panels when it becomes active.
    UIManager(const UIManager& other) : ComponentOf(other) {}

    static engine::Weak<UIManager> instance;

    std::vector<engine::Weak<engine::GameObject>> panels; // every direct child of the canvas, in order
    engine::Weak<engine::GameObject> Canvas;
    std::vector<engine::Weak<engine::GameObject>> panelStack; // back() is the current panel

    void Awake() override;
    void OnEnable() override;
    // A small sound when the keyboard or controller focus moves from one button to another.
    void LateUpdate() override;

    // The first panel named after the member; none, with an error line, when there is no such panel.
    engine::GameObject* GetPanel(PANELNAME panel) const;
    // In place (the current panel is hidden) or as a popup over it. A missing panel changes nothing.
    void OpenPanel(PANELNAME panel, bool isPopup);
    // Popup-style open of a panel object, for controls that name the object directly.
    void OpenPanel(engine::GameObject* panel);
    void PushPanel(engine::GameObject* panel);
    // Removes the top of the stack without hiding or showing anything.
    void PopPanel();
    // The member named by the current panel. An unnamed or empty stack is an error line and reads as
    // PANEL_MAIN, the panel the menu always returns to.
    PANELNAME GetCurrentPanel() const;
    // Hides the current panel, pops it and shows the one below. On a one-panel stack nothing changes.
    void BackButtonClicked();
    void PlayButtonClickSound();

    engine::GameObject* CurrentPanelObject() const;
    // The component T on a panel of the live manager (how the panels reach the bars), or none.
    template <class T> static T* PanelComponent(PANELNAME panel)
    {
        UIManager* navigation = instance.Get();
        engine::GameObject* object = navigation ? navigation->GetPanel(panel) : nullptr;
        return object ? object->GetComponent<T>() : nullptr;
    }

private:
    bool isDuplicate = false;
    const void* lastFocus = nullptr; // only compared, never followed
};
