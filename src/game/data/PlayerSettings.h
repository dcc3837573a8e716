#pragma once

#include "engine/input/Gamepads.h"
#include "engine/input/Input.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class SettingsStore;
}

// The player's own settings, kept in the profile's store under keys of their own ("GL_", beside the
// profile's "VZ_" keys). Load reads them all; a stored value the game cannot use (a volume of 300, a
// challenge "brutal", a key that does not exist) is named in one error line and reads as its default,
// which the next Save writes over it. Save writes every setting that the store does not hold as it is,
// all in one commit. Nothing here applies a setting: ApplyPlayerSettings does (PlayerSettingsApply.h).
struct PlayerSettings
{
    enum class Challenge
    {
        EASY,
        NORMAL,
        HARD
    };
    enum class Quality
    {
        LOW,
        HIGH
    };
    // The race's touch buttons on a desktop: shown while the pointer or a finger is used (automatic),
    // always, or never. A phone always shows them.
    enum class OnScreenControls
    {
        AUTOMATIC,
        ALWAYS,
        NEVER
    };
    enum class Language
    {
        ZH,
        EN
    };
    // What a race's keys and controller buttons do. Steering with the stick and the pedals on the
    // triggers stay as they are; these are the keys and buttons beside them.
    enum class Action
    {
        THROTTLE,
        BRAKE,
        LEFT,
        RIGHT,
        NITRO,
        CAMERA,
        RESET,
        PAUSE
    };
    static constexpr int ACTION_COUNT = 8;

    static constexpr int VOLUME_MAX = 100;
    static constexpr int SENSITIVITY_MIN = 50; // percent of the car's own steering speed
    static constexpr int SENSITIVITY_MAX = 150;

    int effectsVolume = VOLUME_MAX; // 0..100; the profile's sound switch still mutes everything
    int musicVolume = VOLUME_MAX;   // 0..100
    Challenge challenge = Challenge::NORMAL;
    bool isGhostOn = false;
    Quality quality = Quality::HIGH;
    int steeringSensitivity = 100; // SENSITIVITY_MIN..SENSITIVITY_MAX
    std::array<std::vector<engine::Key>, ACTION_COUNT> keys = DefaultKeys();
    std::array<std::vector<engine::PadButton>, ACTION_COUNT> padButtons = DefaultPadButtons();
    OnScreenControls onScreenControls = OnScreenControls::AUTOMATIC;
    Language language = Language::ZH;

    static std::array<std::vector<engine::Key>, ACTION_COUNT> DefaultKeys();
    static std::array<std::vector<engine::PadButton>, ACTION_COUNT> DefaultPadButtons();

    // From the running engine's store, or from the one given.
    static PlayerSettings Load();
    static PlayerSettings Load(const engine::SettingsStore& store);
    // One commit; false (with the store's error line) when it was not kept, and then the store and a
    // fresh Load hold the settings as they were.
    bool Save() const;
    bool Save(engine::SettingsStore& store) const;
    // Deletes every setting's key (part of resetting the profile), in the caller's commit.
    static void Forget(engine::SettingsStore& store);

    // The language alone, for every text the game shows; read often, so it is cheap.
    static Language CurrentLanguage();

    bool operator==(const PlayerSettings&) const = default;

    // The stored words of the choices: "easy", "normal", "hard"; "low", "high"; "automatic", "always",
    // "never"; "zh", "en"; and an action's word in its keys' names ("throttle", ...).
    static const char* Word(Challenge value);
    static const char* Word(Quality value);
    static const char* Word(OnScreenControls value);
    static const char* Word(Language value);
    static const char* Word(Action value);
    // "zh" or "en" to a language; false for any other word.
    static bool ParseLanguage(const std::string& word, Language& out);
};

// The store's keys of the player's settings.
struct PlayerSettingKeys
{
    static constexpr const char* EFFECTS_VOLUME = "GL_EffectsVolume";             // integer 0..100
    static constexpr const char* MUSIC_VOLUME = "GL_MusicVolume";                 // integer 0..100
    static constexpr const char* CHALLENGE = "GL_Challenge";                      // "easy" "normal" "hard"
    static constexpr const char* GHOST = "GL_Ghost";                              // integer 0 or 1
    static constexpr const char* QUALITY = "GL_Quality";                          // "low" "high"
    static constexpr const char* STEERING_SENSITIVITY = "GL_SteeringSensitivity"; // integer 50..150
    static constexpr const char* ON_SCREEN_CONTROLS = "GL_OnScreenControls"; // "automatic" "always" "never"
    static constexpr const char* LANGUAGE = "GL_Language";                   // "zh" "en"
    // "GL_Keys_" / "GL_Pad_" + the action's word: names joined by ",", such as "UP,W" or "X,RIGHT_SHOULDER";
    // the empty text binds nothing.
    static std::string Keys(PlayerSettings::Action action);
    static std::string PadButtons(PlayerSettings::Action action);
};
