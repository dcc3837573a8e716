/*
 * Edits a working copy of the player's settings and writes it back after each step. OnEnable loads
 * the copy; Step, Bind and DefaultBindings alter it and end in Change, which saves, applies and
 * redraws through Refresh. Rebinding runs over several frames: Rebind records the action in
 * waiting, Update polls until an input arrives, and Bind stores it. The sound row is the
 * exception, as its value belongs to the profile and not to the copy.
 */
#include "game/menu/UI_SettingsPanel.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputNames.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "game/data/GAME.h"
#include "game/services/GameText.h"
#include "game/services/PlayerSettingsApply.h"

#include <algorithm>

namespace {

using Action = PlayerSettings::Action;

// The range PressedThisFrame scans; Esc is inside it, so it can be bound. A key whose enum value
// falls outside these two is not seen by a rebind.
constexpr int KEY_FIRST = static_cast<int>(engine::Key::ESCAPE);
constexpr int KEY_LAST = static_cast<int>(engine::Key::F12);

// Adding count before the remainder keeps a step back from zero positive: value 0, direction -1,
// count 3 gives 2. The enum's values must run from 0 to count - 1 without gaps.
template <class Choice> Choice Stepped(Choice value, int direction, int count)
{
    const int next = (static_cast<int>(value) + direction + count) % count;
    return static_cast<Choice>(next);
}

std::string OnOff(bool isOn)
{
    return Tr(isOn ? "开" : "关");
}

std::string ControlsText(PlayerSettings::OnScreenControls controls)
{
    switch (controls) {
    case PlayerSettings::OnScreenControls::ALWAYS:
        return Tr("始终");
    case PlayerSettings::OnScreenControls::NEVER:
        return Tr("从不");
    case PlayerSettings::OnScreenControls::AUTOMATIC:
        break;
    }
    return Tr("自动");
}

template <class Name> std::string Names(const std::vector<Name>& names, std::string (*nameOf)(Name))
{
    std::string text;
    for (const Name& name : names) {
        if (!text.empty()) {
            text += ", ";
        }
        text += nameOf(name);
    }
    // An action can lose its last binding to another action, so an empty list has a text of its
    // own.
    return text.empty() ? Tr("未设置") : text;
}

void SetText(const engine::Weak<engine::Text>& text, const std::string& value)
{
    if (engine::Text* live = text.Get()) {
        live->text = value;
    }
}

} // namespace

void UI_SettingsPanel::OnEnable()
{
    // Loaded anew at each enable, so the panel does not show a stale copy from its last opening.
    settings = PlayerSettings::Load();
    waiting.reset();
    if (engine::GameObject* box = confirmBox.Get()) {
        box->SetActive(false);
    }
    // page outlives a close, so the panel reopens on the page last shown.
    ShowPage(page);
}

void UI_SettingsPanel::Open()
{
    gameObject().SetActive(true);
}

void UI_SettingsPanel::Close()
{
    waiting.reset();
    gameObject().SetActive(false);
}

void UI_SettingsPanel::ShowPage(int newPage)
{
    // Keeps page a valid index whatever the caller passes: -1 becomes 0, 7 becomes 2.
    page = std::clamp(newPage, 0, PAGE_COUNT - 1);
    waiting.reset();
    for (int n = 0; n < PAGE_COUNT; ++n) {
        if (engine::GameObject* shown = pages[static_cast<std::size_t>(n)].Get()) {
            shown->SetActive(n == page);
        }
        if (engine::Button* tab = tabs[static_cast<std::size_t>(n)].Get()) {
            tab->interactable = n != page; // the page shown is the tab that cannot be pressed
        }
    }
    Refresh();
}

void UI_SettingsPanel::Step(Row row, int direction)
{
    // Reduces the argument to one step: -5 becomes -1, while 0 counts as forward.
    direction = direction < 0 ? -1 : 1;
    switch (row) {
    case Row::SOUND:
        if (GAME* profile = GAME::instance.Get()) {
            profile->UpdateSound(!profile->user.isSoundEnabled);
        }
        // Returns without Change: the flag was handed to the profile, and settings was not
        // touched.
        Refresh();
        return;
    case Row::EFFECTS_VOLUME:
        settings.effectsVolume =
            std::clamp(settings.effectsVolume + direction * VOLUME_STEP, 0, PlayerSettings::VOLUME_MAX);
        break;
    case Row::MUSIC_VOLUME:
        settings.musicVolume =
            std::clamp(settings.musicVolume + direction * VOLUME_STEP, 0, PlayerSettings::VOLUME_MAX);
        break;
    case Row::CHALLENGE:
        settings.challenge = Stepped(settings.challenge, direction, 3);
        break;
    case Row::GHOST:
        settings.isGhostOn = !settings.isGhostOn;
        break;
    case Row::QUALITY:
        settings.quality = Stepped(settings.quality, direction, 2);
        break;
    case Row::STEERING:
        settings.steeringSensitivity =
            std::clamp(settings.steeringSensitivity + direction * STEERING_STEP,
                       PlayerSettings::SENSITIVITY_MIN, PlayerSettings::SENSITIVITY_MAX);
        break;
    case Row::ON_SCREEN_CONTROLS:
        settings.onScreenControls = Stepped(settings.onScreenControls, direction, 3);
        break;
    case Row::LANGUAGE:
        settings.language = Stepped(settings.language, direction, 2);
        break;
    }
    Change();
}

void UI_SettingsPanel::Rebind(Action action, bool isPad)
{
    if (waiting && waiting->action == action && waiting->isPad == isPad) {
        waiting.reset();
    } else {
        waiting = Waiting{action, isPad, engine::Time::FrameCount()};
    }
    // While it waits, Esc is a key to bind, not the panel's Back.
    if (engine::Button* close = closeButton.Get()) {
        close->isCancel = !waiting;
    }
    Refresh();
}

void UI_SettingsPanel::DefaultBindings(bool isPad)
{
    waiting.reset();
    if (isPad) {
        settings.padButtons = PlayerSettings::DefaultPadButtons();
    } else {
        settings.keys = PlayerSettings::DefaultKeys();
    }
    Change();
}

void UI_SettingsPanel::AskReset()
{
    if (engine::GameObject* box = confirmBox.Get()) {
        box->SetActive(true);
    }
}

void UI_SettingsPanel::CancelReset()
{
    if (engine::GameObject* box = confirmBox.Get()) {
        box->SetActive(false);
    }
}

void UI_SettingsPanel::ConfirmReset()
{
    CancelReset();
    GAME* profile = GAME::instance.Get();
    // Order matters: ResetProfile runs only with a profile, and the callback only if the reset
    // returned true and a callback was set.
    if (profile && profile->ResetProfile() && onProfileReset) {
        onProfileReset();
    }
}

void UI_SettingsPanel::Update()
{
    // A key that opened the wait (Enter on the focused row) is not the one to bind.
    if (!waiting || engine::Time::FrameCount() == waiting->sinceFrame) {
        return;
    }
    if (const std::optional<int> code = PressedThisFrame(waiting->isPad)) {
        // Copied and cleared before Bind, because Bind ends in Refresh, which would still draw the
        // prompt in place of the new name while waiting is set.
        const Waiting wait = *waiting;
        waiting.reset();
        if (engine::Button* close = closeButton.Get()) {
            close->isCancel = true;
        }
        Bind(wait, *code);
    }
}

std::optional<int> UI_SettingsPanel::PressedThisFrame(bool isPad) const
{
    if (isPad) {
        // If several go down in one frame, the lowest code wins. The returned int is a PadButton
        // here and a Key below, so the caller must keep it together with isPad.
        for (int code = 0; code < engine::PAD_BUTTON_COUNT; ++code) {
            if (engine::Input::GetPadButtonDown(static_cast<engine::PadButton>(code))) {
                return code;
            }
        }
        return std::nullopt;
    }
    for (int code = KEY_FIRST; code <= KEY_LAST; ++code) {
        if (engine::Input::GetKeyDown(static_cast<engine::Key>(code))) {
            return code;
        }
    }
    return std::nullopt;
}

// The key or button alone does the action; any other action it did lets it go.
void UI_SettingsPanel::Bind(const Waiting& wait, int code)
{
    const auto index = static_cast<std::size_t>(wait.action);
    if (wait.isPad) {
        const auto button = static_cast<engine::PadButton>(code);
        // Takes the button from every action, the target included, before the target gets it as
        // its sole binding. A button moved from action 2 to action 0 leaves action 2 with whatever
        // else it had, perhaps nothing.
        for (auto& bound : settings.padButtons) {
            std::erase(bound, button);
        }
        settings.padButtons[index] = {button};
    } else {
        const auto key = static_cast<engine::Key>(code);
        for (auto& bound : settings.keys) {
            std::erase(bound, key);
        }
        settings.keys[index] = {key};
    }
    Change();
}

void UI_SettingsPanel::Change()
{
    // On a failed save the edit is dropped, so what is applied and drawn next is the stored state.
    if (!settings.Save()) {
        settings = PlayerSettings::Load(); // not kept: show what the profile holds
    }
    ApplyPlayerSettings(settings);
    Refresh();
}

void UI_SettingsPanel::Refresh()
{
    const GAME* profile = GAME::instance.Get();
    const auto row = [this](Row r) -> const engine::Weak<engine::Text>& {
        // Row's order is the index into values, so a new row needs ROW_COUNT raised and its label
        // put at the matching place.
        return values[static_cast<int>(r)];
    };
    SetText(row(Row::SOUND), OnOff(!profile || profile->user.isSoundEnabled));
    SetText(row(Row::EFFECTS_VOLUME), std::to_string(settings.effectsVolume));
    SetText(row(Row::MUSIC_VOLUME), std::to_string(settings.musicVolume));
    SetText(row(Row::CHALLENGE), ChallengeName(settings.challenge));
    SetText(row(Row::GHOST), OnOff(settings.isGhostOn));
    SetText(row(Row::QUALITY), Tr(settings.quality == PlayerSettings::Quality::LOW ? "低" : "高"));
    SetText(row(Row::STEERING), std::to_string(settings.steeringSensitivity) + "%");
    SetText(row(Row::ON_SCREEN_CONTROLS), ControlsText(settings.onScreenControls));
    SetText(row(Row::LANGUAGE), Tr(settings.language == PlayerSettings::Language::EN ? "英文" : "中文"));
    for (std::size_t n = 0; n < PlayerSettings::ACTION_COUNT; ++n) {
        // Only the label being rebound shows the prompt; a wait for a controller button leaves the
        // same action's key label as it was.
        const bool isWaitingHere = waiting && static_cast<std::size_t>(waiting->action) == n;
        SetText(keyValues[n], isWaitingHere && !waiting->isPad ? Tr("按下按键…")
                                                               : Names(settings.keys[n], engine::KeyName));
        SetText(padValues[n], isWaitingHere && waiting->isPad
                                  ? Tr("按下手柄按键…")
                                  : Names(settings.padButtons[n], engine::PadButtonName));
    }
}
