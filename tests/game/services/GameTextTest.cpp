/*
 * Checks the table that pairs each Chinese text with its English form, the lookup through Tr and
 * HasGameText, and the labels that LocalText keeps in the chosen language. The first test guards
 * the table itself, and the others rely on its rows for their examples.
 */
#include "game/services/GameText.h"

#include "engine/Engine.h"
#include "engine/core/SettingsStore.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphics.h"
#include "game/services/LocalText.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// False for an empty text. Lead bytes of the form 1110xxxx start a three-byte character, and other
// bytes are passed one at a time. "主" is E4 B8 BB, which decodes to U+4E3B and counts, while "…"
// decodes to U+2026 and does not.
bool HasChinese(const std::string& text)
{
    // Every CJK character of the table lies in U+2E80..U+9FFF, three bytes in UTF-8; punctuation such
    // as "…" (U+2026) is three bytes too, so the code point is decoded.
    for (std::size_t i = 0; i + 2 < text.size(); ++i) {
        const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
        if ((byte(i) & 0xF0) == 0xE0) {
            const unsigned point =
                (byte(i) & 0x0Fu) << 12 | (byte(i + 1) & 0x3Fu) << 6 | (byte(i + 2) & 0x3Fu);
            if (point >= 0x2E80 && point <= 0x9FFF) {
                return true;
            }
            // Together with the loop's own step this skips the whole character.
            i += 2;
        }
    }
    return false;
}

} // namespace

TEST(GameTextTest, EveryRowHasOneChineseFormAndAnEnglishFormWithoutChinese)
{
    std::set<std::string> seen;
    for (const GameTextRow& row : GameTextRows()) {
        SCOPED_TRACE(row.zh);
        // insert reports false when the text is already in the set.
        EXPECT_TRUE(seen.insert(row.zh).second) << "a second row for the same text";
        EXPECT_NE(std::string(row.en), "");
        EXPECT_FALSE(HasChinese(row.en));
        EXPECT_EQ(std::string(row.zh).find("{}") == std::string::npos,
                  std::string(row.en).find("{}") == std::string::npos)
            << "both forms have the hole, or neither";
    }
}

TEST(GameTextTest, ChineseIsShownAsWrittenAndEnglishComesFromTheTable)
{
    using Language = PlayerSettings::Language;
    struct Case
    {
        const char* zh;
        const char* en;
        const char* why;
    };
    // A "{}" in a row matches the number in the shown text and carries it over, so "关卡 12" becomes
    // "Level 12". Text without a row comes back unchanged in both languages.
    const Case cases[] = {
        {"继续", "Resume", "a row as it is"},
        {"关卡 12", "Level 12", "a row with a hole"},
        {"总圈数: 3", "Laps: 3", "a hole at the end"},
        {"DOMINION", "DOMINION", "no row: shown as written"},
        {"", "", "nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(Tr(c.zh, Language::ZH), c.zh);
        EXPECT_EQ(Tr(c.zh, Language::EN), c.en);
    }
    EXPECT_TRUE(HasGameText("关卡 1"));
    EXPECT_FALSE(HasGameText("1/3"));
}

TEST(GameTextTest, ALocalTextFollowsTheStoredLanguage)
{
    engine::Engine engine;
    engine::GameObject& object = engine::GameObject::Create("Label");
    engine::Text& text = object.AddComponent<engine::Text>();
    LocalText::Attach(object, "主页");
    EXPECT_EQ(text.text, "主页");
    // Written straight to the store, so the label changes through RefreshAll. Before that no
    // language was stored and the Chinese form was shown.
    engine.settings->SetString("GL_Language", "en");
    LocalText::RefreshAll();
    EXPECT_EQ(text.text, "Home");
}
