/*
 * Checks how PlayerSettings moves between its struct and the key store: Load reads each key or
 * falls back to its default, Save writes the changes as one commit, and Forget removes the keys
 * again. Each test starts with the fixture's own empty in-memory store, and many look at the raw
 * keys as well as at the loaded struct, so both the stored format and the round trip are fixed.
 */
#include "game/data/HolderFixture.h"

#include "game/data/PlayerSettings.h"

#include <cstdint>

using PlayerSettingsTest = HolderFixture;
using engine::Key;
using engine::PadButton;
using engine::SettingValue;

TEST_F(PlayerSettingsTest, AnEmptyStoreReadsTheDefaultsAndSavingThemWritesNothing)
{
    const PlayerSettings read = PlayerSettings::Load();
    EXPECT_EQ(read, PlayerSettings());
    EXPECT_EQ(read.language, PlayerSettings::Language::ZH);
    EXPECT_EQ(read.challenge, PlayerSettings::Challenge::NORMAL);
    EXPECT_EQ(read.keys[0], (std::vector<Key>{Key::UP, Key::W}));
    // Save reports success although it has nothing to write, so callers can't read true as a sign
    // that keys now exist.
    EXPECT_TRUE(read.Save());
    EXPECT_TRUE(store->All().empty()) << "a default needs no key";
    EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(PlayerSettingsTest, EverySettingSurvivesAFreshLoadAndIsSavedInOneCommit)
{
    PlayerSettings changed;
    changed.effectsVolume = 0;
    changed.musicVolume = 35;
    changed.challenge = PlayerSettings::Challenge::HARD;
    changed.isGhostOn = true;
    changed.quality = PlayerSettings::Quality::LOW;
    changed.steeringSensitivity = 150;
    changed.keys[static_cast<int>(PlayerSettings::Action::NITRO)] = {Key::F1};
    // An action with no key bound must stay that way. It is stored as a present key, because an
    // absent one would bring back the default binding.
    changed.keys[static_cast<int>(PlayerSettings::Action::CAMERA)] = {};
    changed.padButtons[static_cast<int>(PlayerSettings::Action::THROTTLE)] = {PadButton::A,
                                                                              PadButton::DPAD_UP};
    changed.onScreenControls = PlayerSettings::OnScreenControls::NEVER;
    changed.language = PlayerSettings::Language::EN;
    ASSERT_TRUE(changed.Save());
    // One commit for all the changes means that the store keeps either the whole set or none of
    // it.
    EXPECT_EQ(store->commits.size(), 1u);
    EXPECT_EQ(PlayerSettings::Load(), changed);
    EXPECT_EQ(store->Find("GL_Keys_nitro"), SettingValue(std::string("F1")));
    EXPECT_EQ(store->Find("GL_Keys_camera"), SettingValue(std::string(""))) << "nothing bound";
    EXPECT_EQ(store->Find("GL_Pad_throttle"), SettingValue(std::string("A,DPAD_UP")));
    EXPECT_EQ(store->Find("GL_Challenge"), SettingValue(std::string("hard")));
    EXPECT_EQ(PlayerSettings::CurrentLanguage(), PlayerSettings::Language::EN);

    // The keys exist this time, so leaving out a value because it equals its default would let the
    // old one return on the next load.
    ASSERT_TRUE(PlayerSettings().Save());
    EXPECT_EQ(PlayerSettings::Load(), PlayerSettings()) << "back to the defaults over stored values";
}

TEST_F(PlayerSettingsTest, ABadStoredValueIsOneErrorLineAndReadsAsItsDefault)
{
    struct Case
    {
        const char* key;
        SettingValue value;
        const char* named; // in the error line
        const char* why;
    };
    // One bad name discards the whole list: "UP,HYPER" reads as the default "UP,W" and not as UP
    // alone.
    const Case cases[] = {
        {"GL_EffectsVolume", std::int64_t{101}, "not an integer from 0 to 100", "above the range"},
        {"GL_MusicVolume", std::string("50"), "the text \"50\"", "a number stored as a text"},
        {"GL_Challenge", std::string("brutal"), "not \"easy\", \"normal\" or \"hard\"", "no such choice"},
        {"GL_Ghost", std::int64_t{2}, "not an integer from 0 to 1", "a switch is 0 or 1"},
        {"GL_SteeringSensitivity", std::int64_t{10}, "not an integer from 50 to 150", "below the range"},
        {"GL_Keys_throttle", std::string("UP,HYPER"), "it reads as \"UP,W\"", "a key that does not exist"},
        {"GL_Pad_nitro", std::string("X,"), "it reads as \"X,RIGHT_SHOULDER\"", "an empty name"},
        {"GL_Language", std::string("fr"), "not \"zh\" or \"en\"", "a language the game lacks"},
        {"GL_Quality", engine::OtherSettingValue{engine::OtherSettingValue::Kind::REAL, 1.5, ""},
         "the real number 1.5", "a kind the game never writes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The cases share one log, so it is emptied to let the count below cover this case only.
        engine.log.Clear();
        store->Put(c.key, c.value);
        EXPECT_EQ(PlayerSettings::Load(), PlayerSettings());
        // The second load meets the same bad value and must not report it again.
        PlayerSettings::Load();
        EXPECT_EQ(ErrorCount(), 1) << "one line, however often it is read";
        EXPECT_TRUE(HasErrorContaining(std::string("key ") + c.key + " holds"));
        EXPECT_TRUE(HasErrorContaining(c.named));
        // The bad key is removed so that the next case differs from the defaults in one place
        // only.
        store->DeleteKey(c.key);
    }
}

TEST_F(PlayerSettingsTest, ASaveThatIsNotKeptLeavesTheStoredSettings)
{
    PlayerSettings first;
    first.musicVolume = 20;
    ASSERT_TRUE(first.Save());
    // From here the store refuses commits, while the settings saved before stay readable.
    store->isRejecting = true;
    PlayerSettings second = first;
    second.musicVolume = 80;
    // Two settings differ from the stored ones, so a save that was kept in part would show in the
    // final comparison.
    second.language = PlayerSettings::Language::EN;
    EXPECT_FALSE(second.Save());
    EXPECT_EQ(PlayerSettings::Load(), first);
}

TEST_F(PlayerSettingsTest, ForgetClearsEveryKeyOfTheSettingsAndNoOther)
{
    PlayerSettings changed;
    changed.isGhostOn = true;
    changed.keys[3] = {Key::L};
    changed.Save();
    // This key belongs to the player profile, and it is the single entry that may remain after
    // Forget.
    store->SetInt("VZ_Coins", 5);
    PlayerSettings::Forget(*store);
    EXPECT_EQ(store->All().size(), 1u);
    EXPECT_EQ(PlayerSettings::Load(), PlayerSettings());
}
