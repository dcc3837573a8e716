#include "engine/render/GlyphAtlas.h"
#include "engine/core/Engine.h"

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
    EXPECT_EQ(atlas.GlyphCount(), 3);
    atlas.Get(U'名', 20);
    EXPECT_EQ(atlas.GlyphCount(), 3) << "made once, then reused";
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
