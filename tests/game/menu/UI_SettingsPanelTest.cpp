/*
 * Steps the rows of a settings panel built in code, without a menu scene, and follows each change
 * to where it takes effect. A step goes to the store, to the audio system or the texts on screen,
 * and to the row's own value text. The profile reset is covered too: it takes a request and then a
 * confirmation, and it wipes progress while leaving the settings alone.
 */
#include "game/data/HolderFixture.h"

#include "engine/audio/AudioSystem.h"
#include "engine/ui/Graphics.h"
#include "game/data/ProfileKeys.h"
#include "game/data/RaceRecords.h"
#include "game/menu/UI_SettingsPanel.h"
#include "game/services/LocalText.h"

namespace {

using Row = UI_SettingsPanel::Row;

class SettingsPanelTest : public HolderFixture
{
protected:
    SettingsPanelTest()
    {
        MakeHolders();
        engine::GameObject& object = engine::GameObject::Create("SettingsPanel");
        panel = &object.AddComponent<UI_SettingsPanel>();
        // Every row needs a text of its own before the first step, since the panel has no scene to
        // supply them. The position in the array is the numeric value of the row, which is how
        // Shown finds it.
        for (std::size_t n = 0; n < panel->values.size(); ++n) {
            panel->values[n] =
                &engine::GameObject::Create("Value", &object.transform()).AddComponent<engine::Text>();
        }
    }
    std::string Shown(Row row) const { return panel->values[static_cast<std::size_t>(row)]->text; }

    UI_SettingsPanel* panel = nullptr;
};

TEST_F(SettingsPanelTest, AStepIsStoredAndHeardAtOnce)
{
    panel->Step(Row::EFFECTS_VOLUME, -1);
    EXPECT_EQ(store->Find("GL_EffectsVolume"), engine::SettingValue(std::int64_t{90}));
    // The store keeps whole percent and the audio system takes a fraction, so 90 becomes 0.9.
    EXPECT_FLOAT_EQ(engine.audio.EffectsVolume(), 0.9f);
    EXPECT_EQ(Shown(Row::EFFECTS_VOLUME), "90");
    for (int n = 0; n < 12; ++n) {
        panel->Step(Row::MUSIC_VOLUME, -1);
    }
    EXPECT_EQ(PlayerSettings::Load().musicVolume, 0) << "a volume stops at its end";
    EXPECT_FLOAT_EQ(engine.audio.MusicVolume(), 0.0f);
    panel->Step(Row::CHALLENGE, -1);
    EXPECT_EQ(PlayerSettings::Load().challenge, PlayerSettings::Challenge::EASY);
    // The first step back gave EASY, the lower end, so this one comes round to HARD. Volumes
    // differ: they stay at 0 however often they are stepped down.
    panel->Step(Row::CHALLENGE, -1);
    EXPECT_EQ(PlayerSettings::Load().challenge, PlayerSettings::Challenge::HARD) << "a choice wraps";
    panel->Step(Row::SOUND, 1);
    EXPECT_TRUE(engine.audio.IsPaused()) << "the sound switch mutes everything";
    EXPECT_EQ(store->Find(ProfileKeys::SOUND_ENABLED), engine::SettingValue(std::int64_t{0}));
}

TEST_F(SettingsPanelTest, TheLanguageChangesEveryTextOnTheScreen)
{
    engine::GameObject& label = engine::GameObject::Create("Label");
    label.AddComponent<engine::Text>();
    // The label is no part of the panel, so its change to English shows that the switch reaches
    // texts elsewhere on the screen.
    LocalText::Attach(label, "继续");
    panel->Step(Row::LANGUAGE, 1);
    EXPECT_EQ(label.GetComponent<engine::Text>()->text, "Resume");
    EXPECT_EQ(Shown(Row::LANGUAGE), "English");
    EXPECT_EQ(Shown(Row::CHALLENGE), "Normal");
}

TEST_F(SettingsPanelTest, ResettingTheProfileClearsProgressAndRecordsAndKeepsTheSettings)
{
    panel->Step(Row::GHOST, 1);
    store->SetInt(ProfileKeys::COINS, 5000);
    store->SetInt(ProfileKeys::LevelUnlocked(7), 1);
    RaceRecords::Offer(3, {40.0, 41.0}, 2, PlayerSettings::Challenge::NORMAL);
    // Loads the stored coins into the user data in memory. Without this the zero after the reset
    // would prove nothing, because the memory copy would never have held 5000.
    GAME::instance->RetrieveUserData();
    ASSERT_EQ(GAME::instance->user.coins, 5000);
    panel->AskReset();
    panel->ConfirmReset();
    EXPECT_EQ(GAME::instance->user.coins, 0);
    EXPECT_FALSE(store->HasKey(ProfileKeys::COINS));
    EXPECT_FALSE(store->HasKey(ProfileKeys::LevelUnlocked(7)));
    EXPECT_EQ(RaceRecords::Load(3), RaceRecord());
    EXPECT_TRUE(store->HasKey(ProfileKeys::CARS_OWNED)) << "the fresh profile is stored";
    EXPECT_TRUE(PlayerSettings::Load().isGhostOn) << "settings are no part of the profile's progress";
}

} // namespace
