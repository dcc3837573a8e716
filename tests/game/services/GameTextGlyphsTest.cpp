// The browser build draws with a cut of the game's font that holds only the characters the game shows.
// Every text of the table, in each language, must find all its glyphs in that cut, or it draws blanks.
#include "engine/render/GlyphAtlas.h"
#include "game/services/GameText.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// The text with each "{}" hole filled with every digit, as numbered texts show them.
std::string Filled(std::string text)
{
    for (std::size_t at = text.find("{}"); at != std::string::npos; at = text.find("{}", at)) {
        text.replace(at, 2, "0123456789");
    }
    return text;
}

class GameTextGlyphsTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(font.Load(GRIDLIGHT_FONT_SUBSET)); }

    // The characters of the text that the cut lacks (line breaks are not drawn).
    std::string Missing(const std::string& text) const
    {
        std::string missing;
        for (char32_t c : engine::GlyphAtlas::Decode(text)) {
            if (c != U'\n' && !font.HasGlyph(c)) {
                char name[16];
                std::snprintf(name, sizeof name, "U+%04X ", static_cast<unsigned>(c));
                missing += name;
            }
        }
        return missing;
    }

    engine::GlyphAtlas font;
};

} // namespace

TEST_F(GameTextGlyphsTest, EveryTextOfTheTableInEitherLanguageHasAllItsGlyphs)
{
    for (const GameTextRow& row : GameTextRows()) {
        SCOPED_TRACE(row.zh);
        EXPECT_EQ(Missing(Filled(row.zh)), "") << "the Chinese form";
        EXPECT_EQ(Missing(Filled(row.en)), "") << "the English form";
    }
}

TEST_F(GameTextGlyphsTest, TheCutHoldsPrintableAsciiForNamesAndNumbersButNotTheWholeFont)
{
    std::string ascii;
    for (char c = ' '; c <= '~'; ++c) {
        ascii += c;
    }
    EXPECT_EQ(Missing(ascii), "");
    // A common character the game never shows: the cut is a cut, so the test above can fail.
    EXPECT_FALSE(font.HasGlyph(U'龍'));
    engine::GlyphAtlas whole;
    ASSERT_TRUE(whole.Load(engine::GlyphAtlas::DEFAULT_FONT));
    EXPECT_TRUE(whole.HasGlyph(U'龍'));
}
