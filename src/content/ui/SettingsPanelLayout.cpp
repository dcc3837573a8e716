/*
 * Builds the settings panel's object tree and connects it to its UI_SettingsPanel component.
 * AddSettingsPanel creates the dim, the component, the box and the tabs, then has helpers add the
 * three pages and the reset question. The helpers write pointers to the widgets they make into the
 * component's fields, so the component has to exist before they run. Clicks go through OnPanel,
 * which looks the panel up again at each press instead of keeping the reference it was given.
 */
#include "content/ui/SettingsPanelLayout.h"

#include "content/ui/Theme.h"
#include "content/ui/Widgets.h"

#include "engine/scene/Transform.h"
#include "engine/ui/Graphics.h"
#include "game/menu/UI_SettingsPanel.h"

#include <string>

namespace content::ui {

namespace {

using engine::Anchor;
using Row = UI_SettingsPanel::Row;
using Action = PlayerSettings::Action;

// Runs fn on the panel at a click of the button. The press finds the panel by its path, so that a copy
// of the panel (the race's UI is a template) works on itself; its parent's name tells the two apart.
void OnPanel(engine::Button& button, UI_SettingsPanel& panel, std::function<void(UI_SettingsPanel&)> fn)
{
    // The path is fixed now, while the button is built, from the panel's name and at most one
    // parent: under a parent named "Canvas" it is "Canvas/SettingsPanel". Renaming either object
    // or moving the panel later would break the lookup.
    std::string path = panel.gameObject().name;
    if (const engine::Transform* up = panel.transform().Parent()) {
        path = up->gameObject().name + "/" + path;
    }
    // Captures copies only; holding the panel by reference would tie a copied button to the panel
    // it was copied from.
    button.AddClick([path, fn] {
        engine::GameObject* object = engine::GameObject::Find(path);
        // If the object or its component is not found, the press does nothing.
        if (UI_SettingsPanel* live = object ? object->GetComponent<UI_SettingsPanel>() : nullptr) {
            fn(*live);
        }
    });
}

engine::Text& RowLabel(engine::GameObject& page, const std::string& name, glm::vec2 at,
                       const std::string& text)
{
    engine::Text& label = AddText(page, name, Anchor::CENTER, at, {200.0f, 50.0f}, text, 22.0f);
    // Labels in a column have equal widths and offsets, so left alignment makes texts of different
    // lengths start at the same x.
    label.alignment = engine::TextAlign::LEFT;
    label.color = theme::TEXT_SOFT;
    return label;
}

// A label, then the value between a back and an on arrow.
void StepRow(engine::GameObject& page, UI_SettingsPanel& panel, Row row, const std::string& name,
             const std::string& label, glm::vec2 at)
{
    // All offsets are relative to at, the row's own origin, so a row moves as one piece.
    RowLabel(page, "Label_" + name, at + glm::vec2(-150.0f, 0.0f), label);
    engine::Button& back =
        AddButton(page, "Button_" + name + "Back", Anchor::CENTER, at + glm::vec2(-15.0f, 0.0f),
                  {56.0f, 56.0f}, {ButtonStyle::SECONDARY, "", "left"});
    OnPanel(back, panel, [row](UI_SettingsPanel& p) { p.Step(row, -1); });
    // Centred between the arrows: -15 and 205 average to 95. The text starts empty and is reached
    // through panel.values, where the slot is the numeric value of row, so that array needs a slot
    // for each Row used here.
    engine::Text& value = AddHeadline(page, "Text_" + name, Anchor::CENTER, at + glm::vec2(95.0f, 0.0f),
                                      {150.0f, 50.0f}, "", 24.0f, theme::TEXT);
    panel.values[static_cast<std::size_t>(row)] = &value;
    engine::Button& on =
        AddButton(page, "Button_" + name + "On", Anchor::CENTER, at + glm::vec2(205.0f, 0.0f), {56.0f, 56.0f},
                  {ButtonStyle::SECONDARY, "", "right"});
    OnPanel(on, panel, [row](UI_SettingsPanel& p) { p.Step(row, 1); });
}

engine::GameObject& Page(engine::GameObject& box, const std::string& name)
{
    // All the pages get the same place and size in the box, so two active at once would overlap.
    return Node(box, name, Anchor::TOP, {0.0f, 404.0f}, {1000.0f, 420.0f});
}

void GeneralPage(engine::GameObject& box, UI_SettingsPanel& panel)
{
    engine::GameObject& page = Page(box, "Page_General");
    struct Entry
    {
        // The row picks the setting to step, name goes into the object names and label is the text
        // shown.
        Row row;
        const char* name;
        const char* label;
    };
    const Entry left[] = {{Row::SOUND, "Sound", "声音"},
                          {Row::EFFECTS_VOLUME, "Effects", "音效音量"},
                          {Row::MUSIC_VOLUME, "Music", "音乐音量"},
                          {Row::CHALLENGE, "Challenge", "挑战"},
                          {Row::GHOST, "Ghost", "幽灵车"}};
    const Entry right[] = {{Row::QUALITY, "Quality", "画质"},
                           {Row::STEERING, "Steering", "转向灵敏度"},
                           {Row::ON_SCREEN_CONTROLS, "OnScreen", "屏幕按键"},
                           {Row::LANGUAGE, "Language", "语言"}};
    // Both columns share this grid, with rows at -165, -93, -21, 51 and 123.
    constexpr float TOP = -165.0f, STEP = 72.0f;
    for (std::size_t k = 0; k < std::size(left); ++k) {
        StepRow(page, panel, left[k].row, left[k].name, left[k].label, {-245.0f, TOP + STEP * float(k)});
    }
    for (std::size_t k = 0; k < std::size(right); ++k) {
        StepRow(page, panel, right[k].row, right[k].name, right[k].label, {255.0f, TOP + STEP * float(k)});
    }
    // Takes the fifth slot of the right column, at 123, level with the last row on the left. A
    // fifth entry in right would land on top of it.
    engine::Button& reset =
        AddButton(page, "Button_ResetProfile", Anchor::CENTER, {255.0f, TOP + STEP * 4.0f}, {300.0f, 60.0f},
                  {ButtonStyle::SECONDARY, "重置存档", "reset"});
    // This only asks; ConfirmReset is called from the button in ConfirmBox.
    OnPanel(reset, panel, [](UI_SettingsPanel& p) { p.AskReset(); });
    panel.pages[0] = &page;
}

// Serves both the keyboard and the controller page. The isPad flag selects the page's name, the
// device passed to Rebind and DefaultBindings, the array that receives the value texts and the
// page's slot.
void BindingsPage(engine::GameObject& box, UI_SettingsPanel& panel, bool isPad)
{
    engine::GameObject& page = Page(box, isPad ? "Page_Controller" : "Page_Keys");
    struct Entry
    {
        Action action;
        const char* name;
        const char* label;
    };
    const Entry entries[] = {{Action::THROTTLE, "Throttle", "油门"}, {Action::BRAKE, "Brake", "刹车"},
                             {Action::LEFT, "Left", "左转"},         {Action::RIGHT, "Right", "右转"},
                             {Action::NITRO, "Nitro", "氮气"},       {Action::CAMERA, "Camera", "视角"},
                             {Action::RESET, "Reset", "复位"},       {Action::PAUSE, "Pause", "暂停比赛"}};
    for (std::size_t k = 0; k < std::size(entries); ++k) {
        // The first four actions fill the left column and the rest the right, with k % 4 as the
        // row: k = 5, the camera, lands at x 255 and y -160 + 74 = -86.
        const glm::vec2 at(k < 4 ? -245.0f : 255.0f, -160.0f + 74.0f * float(k % 4));
        RowLabel(page, std::string("Label_") + entries[k].name, at + glm::vec2(-140.0f, 0.0f),
                 entries[k].label);
        engine::Button& bind = AddButton(page, std::string("Button_") + entries[k].name, Anchor::CENTER,
                                         at + glm::vec2(100.0f, 0.0f), {260.0f, 58.0f},
                                         {ButtonStyle::SECONDARY, "-", "", 22.0f});
        // A local copy lets the click handler hold the action by value, since the entries array is
        // gone by the time the button is pressed.
        const Action action = entries[k].action;
        OnPanel(bind, panel, [action, isPad](UI_SettingsPanel& p) { p.Rebind(action, isPad); });
        // The binding is shown on the button's own face, so the text stored is the button's child
        // named "Text". That child and its Text component must exist, and renaming it where
        // buttons are built breaks this lookup. The "-" is a placeholder until another text is
        // set.
        engine::Text* value =
            bind.gameObject().transform().Find("Text")->gameObject().GetComponent<engine::Text>();
        (isPad ? panel.padValues : panel.keyValues)[static_cast<std::size_t>(action)] = value;
    }
    // Sits at y 150, below the fourth row at 62, and restores only the device this page is for.
    engine::Button& defaults = AddButton(page, "Button_Defaults", Anchor::CENTER, {0.0f, 150.0f},
                                         {300.0f, 60.0f}, {ButtonStyle::SECONDARY, "默认按键", "reset"});
    OnPanel(defaults, panel, [isPad](UI_SettingsPanel& p) { p.DefaultBindings(isPad); });
    // These slots must match the tab order, because each tab passes its own index to ShowPage.
    panel.pages[isPad ? 2 : 1] = &page;
}

void ConfirmBox(engine::GameObject& panelObject, UI_SettingsPanel& panel)
{
    // The parent is the panel object, not the settings box, so the question is a sibling of that
    // box and does not depend on which page is active.
    engine::GameObject& box =
        AddBox(panelObject, "ConfirmBox", Anchor::CENTER, {0.0f, 0.0f}, {720.0f, 330.0f}, true, true);
    AddHeadline(box, "Text_Title", Anchor::TOP, {0.0f, 56.0f}, {600.0f, 56.0f}, "重置存档？", 36.0f,
                theme::TEXT);
    engine::Text& text = AddText(box, "Text_Question", Anchor::CENTER, {0.0f, -20.0f}, {620.0f, 90.0f},
                                 "金币、赛车、头像、已解锁的关卡、纪录和回放都将清除，设置保留。", 22.0f);
    text.color = theme::TEXT_SOFT;
    engine::Button& yes = AddButton(box, "Button_Reset", Anchor::BOTTOM, {-150.0f, -70.0f}, {250.0f, 72.0f},
                                    {ButtonStyle::PRIMARY, "重置", "reset"});
    OnPanel(yes, panel, [](UI_SettingsPanel& p) { p.ConfirmReset(); });
    engine::Button& no = AddButton(box, "Button_Cancel", Anchor::BOTTOM, {150.0f, -70.0f}, {250.0f, 72.0f},
                                   {ButtonStyle::SECONDARY, "取消", "close"});
    // Cancel is both the cancel button and the default focus, so wiping the profile takes a
    // deliberate move to the other button.
    no.isCancel = true;
    no.isDefaultFocus = true;
    OnPanel(no, panel, [](UI_SettingsPanel& p) { p.CancelReset(); });
    // Starts inactive, so opening the panel does not bring up the question; panel.confirmBox keeps
    // the pointer needed to show it.
    box.SetActive(false);
    panel.confirmBox = &box;
}

} // namespace

UI_SettingsPanel& AddSettingsPanel(engine::GameObject& parent)
{
    // STRETCH with zero offset and size makes the dim cover the whole parent. Its object is also
    // the panel itself, so the name given here ends up in the path OnPanel searches for.
    engine::Image& shade =
        AddImage(parent, "SettingsPanel", Anchor::STRETCH, {0.0f, 0.0f}, {0.0f, 0.0f}, theme::DIM);
    engine::GameObject& panelObject = shade.gameObject();
    UI_SettingsPanel& panel = panelObject.AddComponent<UI_SettingsPanel>();
    engine::GameObject& box = AddBox(panelObject, "Box", Anchor::CENTER, {0.0f, 0.0f}, {1040.0f, 630.0f});
    AddHeadline(box, "Text_Title", Anchor::TOP, {0.0f, 52.0f}, {400.0f, 60.0f}, "设置", 42.0f, theme::TEXT);
    engine::Button& close = AddButton(box, "Button_Close", Anchor::TOP_RIGHT, {-58.0f, 54.0f}, {76.0f, 76.0f},
                                      {ButtonStyle::SECONDARY, "", "close"});
    close.isCancel = true;
    OnPanel(close, panel, [](UI_SettingsPanel& p) { p.Close(); });
    panel.closeButton = &close;
    const char* tabs[] = {"通用", "键盘", "手柄"};
    const char* tabNames[] = {"Button_TabGeneral", "Button_TabKeys", "Button_TabController"};
    // PAGE_COUNT must not exceed the three entries in tabs and tabNames; another page needs an
    // entry in both, and a builder call below. The tabs sit at x -230, 0 and 230.
    for (int n = 0; n < UI_SettingsPanel::PAGE_COUNT; ++n) {
        engine::Button& tab = AddButton(box, tabNames[n], Anchor::TOP, {-230.0f + 230.0f * float(n), 132.0f},
                                        {210.0f, 60.0f}, {ButtonStyle::SECONDARY, tabs[n], ""});
        // n is captured by value; a reference would point at a loop variable that no longer exists
        // when the tab is pressed.
        OnPanel(tab, panel, [n](UI_SettingsPanel& p) { p.ShowPage(n); });
        panel.tabs[static_cast<std::size_t>(n)] = &tab;
    }
    GeneralPage(box, panel);
    BindingsPage(box, panel, false);
    BindingsPage(box, panel, true);
    ConfirmBox(panelObject, panel);
    MakeOverlayPanel(panelObject, &box);
    // Deactivated only after everything is built and wired. The returned component belongs to the
    // panel object under parent, so the reference is good only as long as that object lives.
    panelObject.SetActive(false);
    return panel;
}

} // namespace content::ui
