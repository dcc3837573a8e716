/*
 * Loads, checks and saves the player's settings. Load reads each value by itself through
 * ReadNumber, ReadChoice or ReadNames, so one unusable entry falls back to its default and leaves
 * the others alone. Save sends each value through Write in one batch. The Word functions supply
 * the texts for both directions and for the binding keys, so changing a word cuts off values
 * already stored. Actions are matched to their bindings by array position.
 */
#include "game/data/PlayerSettings.h"

#include "engine/Engine.h"
#include "engine/core/SettingsBatch.h"
#include "engine/core/SettingsStore.h"
#include "engine/core/TextEscape.h"
#include "engine/input/Input.h"
#include "engine/input/InputNames.h"

#include <cstdint>
#include <optional>

namespace {

using engine::SettingsStore;
using engine::SettingValue;

// One error line for a stored value that cannot be used; the setting then reads as its default.
void ReportBad(const SettingsStore& store, const std::string& key, const SettingValue& value,
               const std::string& wanted, const std::string& shownDefault)
{
    store.ReportBadValue(key, "key " + key + " holds " + engine::DescribeSettingValue(value) + ", not " +
                                  wanted + "; it reads as " + shownDefault);
}

int ReadNumber(const SettingsStore& store, const char* key, int low, int high, int fallback)
{
    const std::optional<SettingValue> value = store.Find(key);
    if (!value) {
        return fallback;
    }
    const auto* number = std::get_if<std::int64_t>(&*value);
    // The range is tested in 64 bits before the cast, since 4294967297 would otherwise shrink to 1
    // and pass. A number outside the range is not clamped: it gives the default.
    if (number && *number >= low && *number <= high) {
        return static_cast<int>(*number);
    }
    ReportBad(store, key, *value, "an integer from " + std::to_string(low) + " to " + std::to_string(high),
              std::to_string(fallback));
    return fallback;
}

// A choice stored as one of its words.
template <class Choice, std::size_t N>
Choice ReadChoice(const SettingsStore& store, const char* key, const std::array<Choice, N>& choices,
                  Choice fallback)
{
    const std::optional<SettingValue> value = store.Find(key);
    if (!value) {
        return fallback;
    }
    std::string wanted;
    // A value of another type skips the search and gets the same error line as an unknown word.
    if (const auto* text = std::get_if<std::string>(&*value)) {
        for (Choice choice : choices) {
            if (*text == PlayerSettings::Word(choice)) {
                return choice;
            }
        }
    }
    // Lists the accepted words for the error line: two give "low" or "high", three give "easy",
    // "normal" or "hard", each in quotes.
    for (std::size_t n = 0; n < N; ++n) {
        wanted += std::string(n == 0       ? ""
                              : n + 1 == N ? " or "
                                           : ", ") +
                  "\"" + PlayerSettings::Word(choices[n]) + "\"";
    }
    ReportBad(store, key, *value, wanted, std::string("\"") + PlayerSettings::Word(fallback) + "\"");
    return fallback;
}

template <class Name> std::string JoinNames(const std::vector<Name>& names, std::string (*nameOf)(Name))
{
    // No names give an empty text, which ReadNames turns back into an empty binding.
    std::string text;
    for (const Name& name : names) {
        if (!text.empty()) {
            text += ',';
        }
        text += nameOf(name);
    }
    return text;
}

// A binding stored as names joined by ","; one unknown name refuses the whole text.
template <class Name>
std::vector<Name> ReadNames(const SettingsStore& store, const std::string& key,
                            std::optional<Name> (*fromName)(const std::string&), std::string (*nameOf)(Name),
                            const std::vector<Name>& fallback, const char* what)
{
    const std::optional<SettingValue> value = store.Find(key);
    if (!value) {
        return fallback;
    }
    if (const auto* text = std::get_if<std::string>(&*value)) {
        std::vector<Name> names;
        bool isKnown = true;
        std::size_t start = 0;
        // An empty text skips the loop and returns no names, so an action can be left unbound,
        // while an absent key gives the default. For "a,b" the pieces start at 0 and 2; the second
        // search finds no comma, min turns that into the size 3, and start becomes 4, which ends
        // the loop.
        while (!text->empty() && start <= text->size()) {
            const std::size_t comma = std::min(text->find(',', start), text->size());
            const std::optional<Name> name = fromName(text->substr(start, comma - start));
            isKnown = isKnown && name.has_value();
            if (name) {
                names.push_back(*name);
            }
            start = comma + 1;
        }
        if (isKnown) {
            return names;
        }
    }
    std::string shown(1, '"');
    shown += JoinNames(fallback, nameOf);
    shown += '"';
    ReportBad(store, key, *value, std::string(what) + " names joined by \",\"", shown);
    return fallback;
}

// Writes the value where the store holds another, and where it holds none unless the value is the
// default, which an absent key reads as anyway.
void Write(SettingsStore& store, const std::string& key, const SettingValue& value,
           const SettingValue& fallback)
{
    const std::optional<SettingValue> held = store.Find(key);
    // Any difference from the held value is written, so saving also replaces an entry that Load
    // could not use. A setting put back to its default is still written when the key exists,
    // because the old value would otherwise stay.
    if (held ? *held != value : value != fallback) {
        store.Put(key, value);
    }
}

SettingValue Number(int value)
{
    // Widened to the 64-bit type that ReadNumber looks for.
    return SettingValue(std::int64_t{value});
}

// Wraps a word as the string value ReadChoice expects. Inside PlayerSettings the member Word hides
// this function, which is why Save calls it as ::Word.
SettingValue Word(const char* word)
{
    return SettingValue(std::string(word));
}

// Entry n belongs to row n of DefaultKeys and DefaultPadButtons, as Load and Save pair them by
// index. A new action must take the same place in all three and in the words of Word(Action).
constexpr std::array<PlayerSettings::Action, PlayerSettings::ACTION_COUNT> ACTIONS{
    PlayerSettings::Action::THROTTLE, PlayerSettings::Action::BRAKE, PlayerSettings::Action::LEFT,
    PlayerSettings::Action::RIGHT,    PlayerSettings::Action::NITRO, PlayerSettings::Action::CAMERA,
    PlayerSettings::Action::RESET,    PlayerSettings::Action::PAUSE};

} // namespace

std::array<std::vector<engine::Key>, PlayerSettings::ACTION_COUNT> PlayerSettings::DefaultKeys()
{
    using engine::Key;
    return {{{Key::UP, Key::W},
             {Key::DOWN, Key::S},
             {Key::LEFT, Key::A},
             {Key::RIGHT, Key::D},
             {Key::N, Key::SPACE},
             {Key::C},
             {Key::R},
             {Key::ESCAPE, Key::P}}};
}

std::array<std::vector<engine::PadButton>, PlayerSettings::ACTION_COUNT> PlayerSettings::DefaultPadButtons()
{
    using engine::PadButton;
    // Throttle and brake have no button by default; their empty rows keep the later ones at the
    // right index.
    return {{{},
             {},
             {PadButton::DPAD_LEFT},
             {PadButton::DPAD_RIGHT},
             {PadButton::X, PadButton::RIGHT_SHOULDER},
             {PadButton::Y},
             {PadButton::BACK},
             {PadButton::START}}};
}

PlayerSettings PlayerSettings::Load()
{
    // Needs a current engine with a settings store; CurrentLanguage is the one that checks for
    // both.
    return Load(*engine::Engine::Current().settings);
}

PlayerSettings PlayerSettings::Load(const SettingsStore& store)
{
    using Keys = PlayerSettingKeys;
    PlayerSettings settings;
    const PlayerSettings defaults;
    settings.effectsVolume = ReadNumber(store, Keys::EFFECTS_VOLUME, 0, VOLUME_MAX, defaults.effectsVolume);
    settings.musicVolume = ReadNumber(store, Keys::MUSIC_VOLUME, 0, VOLUME_MAX, defaults.musicVolume);
    settings.challenge =
        ReadChoice(store, Keys::CHALLENGE, std::array{Challenge::EASY, Challenge::NORMAL, Challenge::HARD},
                   defaults.challenge);
    // Stored as a number, of which only 0 and 1 are accepted; a 2 is reported and reads as the
    // default.
    settings.isGhostOn = ReadNumber(store, Keys::GHOST, 0, 1, defaults.isGhostOn ? 1 : 0) == 1;
    settings.quality =
        ReadChoice(store, Keys::QUALITY, std::array{Quality::LOW, Quality::HIGH}, defaults.quality);
    settings.steeringSensitivity = ReadNumber(store, Keys::STEERING_SENSITIVITY, SENSITIVITY_MIN,
                                              SENSITIVITY_MAX, defaults.steeringSensitivity);
    // The same n picks the action's key name, its binding and its default.
    for (std::size_t n = 0; n < ACTIONS.size(); ++n) {
        settings.keys[n] = ReadNames<engine::Key>(store, Keys::Keys(ACTIONS[n]), engine::KeyFromName,
                                                  engine::KeyName, defaults.keys[n], "key");
        settings.padButtons[n] =
            ReadNames<engine::PadButton>(store, Keys::PadButtons(ACTIONS[n]), engine::PadButtonFromName,
                                         engine::PadButtonName, defaults.padButtons[n], "controller button");
    }
    settings.onScreenControls =
        ReadChoice(store, Keys::ON_SCREEN_CONTROLS,
                   std::array{OnScreenControls::AUTOMATIC, OnScreenControls::ALWAYS, OnScreenControls::NEVER},
                   defaults.onScreenControls);
    settings.language =
        ReadChoice(store, Keys::LANGUAGE, std::array{Language::ZH, Language::EN}, defaults.language);
    return settings;
}

bool PlayerSettings::Save() const
{
    return Save(*engine::Engine::Current().settings);
}

bool PlayerSettings::Save(SettingsStore& store) const
{
    using Keys = PlayerSettingKeys;
    const PlayerSettings d;
    // All the writes below share one commit. Within ResetProfile this batch nests in the outer
    // one, so the settings are kept or lost together with the fresh profile.
    engine::SettingsBatch batch(store);
    Write(store, Keys::EFFECTS_VOLUME, Number(effectsVolume), Number(d.effectsVolume));
    Write(store, Keys::MUSIC_VOLUME, Number(musicVolume), Number(d.musicVolume));
    // The inner Word gives the text of the choice, the outer one makes it a setting value.
    Write(store, Keys::CHALLENGE, ::Word(Word(challenge)), ::Word(Word(d.challenge)));
    Write(store, Keys::GHOST, Number(isGhostOn ? 1 : 0), Number(d.isGhostOn ? 1 : 0));
    Write(store, Keys::QUALITY, ::Word(Word(quality)), ::Word(Word(d.quality)));
    Write(store, Keys::STEERING_SENSITIVITY, Number(steeringSensitivity), Number(d.steeringSensitivity));
    for (std::size_t n = 0; n < ACTIONS.size(); ++n) {
        // Bindings are compared as joined text, so the same keys in another order count as a
        // change.
        Write(store, Keys::Keys(ACTIONS[n]), SettingValue(JoinNames(keys[n], engine::KeyName)),
              SettingValue(JoinNames(d.keys[n], engine::KeyName)));
        Write(store, Keys::PadButtons(ACTIONS[n]),
              SettingValue(JoinNames(padButtons[n], engine::PadButtonName)),
              SettingValue(JoinNames(d.padButtons[n], engine::PadButtonName)));
    }
    Write(store, Keys::ON_SCREEN_CONTROLS, ::Word(Word(onScreenControls)), ::Word(Word(d.onScreenControls)));
    Write(store, Keys::LANGUAGE, ::Word(Word(language)), ::Word(Word(d.language)));
    return batch.Commit();
}

void PlayerSettings::Forget(SettingsStore& store)
{
    using Keys = PlayerSettingKeys;
    engine::SettingsBatch batch(store);
    // This list and the loop below name the keys that Save writes. A new setting has to be added
    // here too, or it would outlive a Forget.
    for (const char* key :
         {Keys::EFFECTS_VOLUME, Keys::MUSIC_VOLUME, Keys::CHALLENGE, Keys::GHOST, Keys::QUALITY,
          Keys::STEERING_SENSITIVITY, Keys::ON_SCREEN_CONTROLS, Keys::LANGUAGE}) {
        store.DeleteKey(key);
    }
    for (Action action : ACTIONS) {
        store.DeleteKey(Keys::Keys(action));
        store.DeleteKey(Keys::PadButtons(action));
    }
}

PlayerSettings::Language PlayerSettings::CurrentLanguage()
{
    // Can be called before there is an engine or a store and then gives the default language.
    // Otherwise it reads the store at each call, so a newly stored language shows without a
    // reload.
    if (!engine::Engine::HasCurrent() || !engine::Engine::Current().settings) {
        return Language::ZH;
    }
    return ReadChoice(*engine::Engine::Current().settings, PlayerSettingKeys::LANGUAGE,
                      std::array{Language::ZH, Language::EN}, Language::ZH);
}

const char* PlayerSettings::Word(Challenge value)
{
    switch (value) {
    case Challenge::EASY:
        return "easy";
    case Challenge::HARD:
        return "hard";
    // NORMAL leaves the switch for the final return, which also gives a value outside the enum a
    // word that can be read back.
    case Challenge::NORMAL:
        break;
    }
    return "normal";
}

const char* PlayerSettings::Word(Quality value)
{
    // Any value but LOW is written as "high".
    return value == Quality::LOW ? "low" : "high";
}

const char* PlayerSettings::Word(OnScreenControls value)
{
    switch (value) {
    case OnScreenControls::ALWAYS:
        return "always";
    case OnScreenControls::NEVER:
        return "never";
    case OnScreenControls::AUTOMATIC:
        break;
    }
    return "automatic";
}

const char* PlayerSettings::Word(Language value)
{
    return value == Language::EN ? "en" : "zh";
}

const char* PlayerSettings::Word(Action value)
{
    // Indexed by the action's numeric value, so the order must follow the enum, and value must be
    // a real action, as the index is not checked. The words are part of the stored key names.
    static constexpr std::array<const char*, ACTION_COUNT> words{"throttle", "brake",  "left",  "right",
                                                                 "nitro",    "camera", "reset", "pause"};
    return words[static_cast<std::size_t>(value)];
}

bool PlayerSettings::ParseLanguage(const std::string& word, Language& out)
{
    // The match is exact, so "EN" is refused, and out keeps its earlier value when the result is
    // false.
    for (Language language : {Language::ZH, Language::EN}) {
        if (word == Word(language)) {
            out = language;
            return true;
        }
    }
    return false;
}

std::string PlayerSettingKeys::Keys(PlayerSettings::Action action)
{
    // The nitro keys, for example, are stored under "GL_Keys_nitro".
    return std::string("GL_Keys_") + PlayerSettings::Word(action);
}

std::string PlayerSettingKeys::PadButtons(PlayerSettings::Action action)
{
    // A prefix of its own keeps an action's buttons apart from its keys, as both names end in the
    // same word.
    return std::string("GL_Pad_") + PlayerSettings::Word(action);
}
