/*
 * Text decoding and glyph rasterising are checked on the CPU, with no window or GL context. An
 * atlas must load a font before it can give glyphs; each new mix of character, size, weight and
 * rim is then rasterised into one shared texel sheet and reused when asked for again. The tests
 * compare glyph measures and the ink found in that sheet.
 */
#include "engine/render/GlyphAtlas.h"
#include "engine/Engine.h"

#include <gtest/gtest.h>

namespace {

TEST(GlyphAtlas, DecodesUtf8AndMarksBrokenBytes)
{
    struct Case
    {
        std::string text;
        std::u32string expected;
        const char* why;
    };
    // Broken input gives one U+FFFD for each bad byte: E5 opens a three-byte sequence, so E5 90
    // alone yields two marks. Decoding then goes on, as the z after FF shows.
    const Case cases[] = {
        {"A1", U"A1", "ASCII"},
        {"名次", U"名次", "three-byte Chinese characters"},
        {"\xE5\x90", U"\uFFFD\uFFFD", "a sequence cut short"},
        {"\xFFz", U"\uFFFDz", "a byte that starts nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(engine::GlyphAtlas::Decode(c.text), c.expected);
    }
}

TEST(GlyphAtlas, RasterisesLatinAndChineseAtTheAskedSize)
{
    engine::GlyphAtlas atlas;
    ASSERT_TRUE(atlas.Load(engine::GlyphAtlas::DEFAULT_FONT));
    const engine::GlyphAtlas::Glyph small = atlas.Get(U'名', 20);
    const engine::GlyphAtlas::Glyph large = atlas.Get(U'名', 40);
    EXPECT_GT(small.size.x, 10.0f);
    EXPECT_NEAR(large.size.x / small.size.x, 2.0f, 0.3f);
    EXPECT_GT(atlas.Get(U'A', 20).advance, 5.0f);
    // One character at 20 and at 40 makes two glyphs, and the A makes the third.
    EXPECT_EQ(atlas.GlyphCount(), 3);
    atlas.Get(U'名', 20);
    EXPECT_EQ(atlas.GlyphCount(), 3) << "made once, then reused";
}

// Coverage summed over a glyph's texels: how much ink it lays down.
float Ink(const engine::GlyphAtlas& atlas, const engine::GlyphAtlas::Glyph& glyph)
{
    const int size = engine::GlyphAtlas::SIZE;
    float sum = 0.0f;
    // The glyph's corners are shares of the sheet, so multiplying by its side gives texels; the
    // far edge is left out. Rows lie one after another, hence y * size + x.
    for (int y = int(glyph.uvMin.y * size); y < int(glyph.uvMax.y * size); ++y) {
        for (int x = int(glyph.uvMin.x * size); x < int(glyph.uvMax.x * size); ++x) {
            sum += atlas.Texels()[std::size_t(y) * size + x] / 255.0f;
        }
    }
    return sum;
}

TEST(GlyphAtlas, BoldWidensStrokesAndARimGrowsTheShapeWithoutMovingThePen)
{
    engine::GlyphAtlas atlas;
    ASSERT_TRUE(atlas.Load(engine::GlyphAtlas::DEFAULT_FONT));
    const engine::GlyphAtlas::Glyph regular = atlas.Get(U'8', 50);
    const engine::GlyphAtlas::Glyph bold = atlas.Get(U'8', 50, true);
    const engine::GlyphAtlas::Glyph rim = atlas.Get(U'8', 50, true, 4);
    EXPECT_GT(Ink(atlas, bold), Ink(atlas, regular) * 1.15f) << "heavier";
    EXPECT_GT(bold.advance, regular.advance) << "and a little wider";
    EXPECT_LT(bold.advance, regular.advance * 1.1f);
    EXPECT_EQ(rim.advance, bold.advance) << "a rim goes under its glyph, it does not space the text";
    // A rim of 4 adds 4 on both sides, so the width grows by 8 while the offset moves back by 4.
    EXPECT_FLOAT_EQ(rim.size.x, bold.size.x + 8.0f);
    EXPECT_FLOAT_EQ(rim.offset.x, bold.offset.x - 4.0f) << "grown evenly round the same pen position";
    EXPECT_FLOAT_EQ(rim.offset.y, bold.offset.y - 4.0f);
    EXPECT_EQ(atlas.GlyphCount(), 3) << "each kind is its own glyph";
}

TEST(GlyphAtlas, AMissingFontIsOneErrorLineAndNoText)
{
    engine::Engine engine;
    engine::GlyphAtlas atlas;
    EXPECT_FALSE(atlas.Load("/no/such/font.ttc"));
    EXPECT_EQ(engine.log.ErrorCount(), 1);
    EXPECT_EQ(atlas.Get(U'A', 20).advance, 0.0f);
}

} // namespace
