#pragma once

#include "engine/scene/Component.h"
#include "game/data/PlayerSettings.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace engine {
class Button;
class Text;
} // namespace engine

// The settings panel, over the menu and over the race's pause panel: three pages (general, keys,
// controller) of rows that step a setting with a pair of arrows, or rebind an action with the next key
// or controller button pressed. Every change is stored at once (one commit) and put into effect, and a
// reset of the profile asks first. It opens over whatever is on the screen and closes back to it.
class UI_SettingsPanel : public engine::ComponentOf<UI_SettingsPanel>
{
public:
    enum class Row
    {
        SOUND,
        EFFECTS_VOLUME,
        MUSIC_VOLUME,
        CHALLENGE,
        GHOST,
        QUALITY,
        STEERING,
        ON_SCREEN_CONTROLS,
        LANGUAGE
    };
    static constexpr int ROW_COUNT = 9;
    static constexpr int PAGE_COUNT = 3; // general, keys, controller
    static constexpr int VOLUME_STEP = 10;
    static constexpr int STEERING_STEP = 10;

    std::array<engine::Weak<engine::Text>, ROW_COUNT> values;
    std::array<engine::Weak<engine::Text>, PlayerSettings::ACTION_COUNT> keyValues;
    std::array<engine::Weak<engine::Text>, PlayerSettings::ACTION_COUNT> padValues;
    std::array<engine::Weak<engine::GameObject>, PAGE_COUNT> pages;
    std::array<engine::Weak<engine::Button>, PAGE_COUNT> tabs;
    engine::Weak<engine::GameObject> confirmBox;
    engine::Weak<engine::Button> closeButton;
    // Runs after a reset of the profile was kept: the screen under the panel shows the fresh profile.
    std::function<void()> onProfileReset;

    void OnEnable() override;
    void Update() override;

    void Open();
    void Close();
    void ShowPage(int page);
    // One step of a row's value: -1 back, 1 on; choices wrap, numbers stop at their ends.
    void Step(Row row, int direction);
    // Waits for the next key (or controller button) and binds it alone to the action; a second press of
    // the same row before one comes stops waiting.
    void Rebind(PlayerSettings::Action action, bool isPad);
    void DefaultBindings(bool isPad);
    void AskReset();
    void ConfirmReset();
    void CancelReset();

    const PlayerSettings& Settings() const { return settings; }
    bool IsWaitingForBinding() const { return waiting.has_value(); }

private:
    struct Waiting
    {
        PlayerSettings::Action action;
        bool isPad;
        std::int64_t sinceFrame;
    };

    void Change();
    void Refresh();
    void Bind(const Waiting& wait, int code);
    std::optional<int> PressedThisFrame(bool isPad) const;

    PlayerSettings settings;
    std::optional<Waiting> waiting;
    int page = 0;
};
