#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// The game's font rasterised on demand into one 8-bit coverage atlas: each glyph at the exact pixel
// size it is drawn at, so text stays crisp at any window size and density. Glyphs are added as texts
// need them (Latin, and every Chinese character the game shows); when the atlas is full it starts
// afresh. Texel (0, 0) is solid white, so plain quads draw from the same texture as text.
class GlyphAtlas
{
public:
    static constexpr int SIZE = 1024; // texels a side
    static constexpr const char* DEFAULT_FONT = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

    struct Glyph
    {
        glm::vec2 uvMin{0.0f}, uvMax{0.0f};
        glm::vec2 offset{0.0f}; // pixels from the pen on the baseline to the top left, y down
        glm::vec2 size{0.0f};   // pixels
        float advance = 0.0f;   // pixels
        bool isInFont = true;   // false: the font has no glyph for the code point (drawn as its blank)
    };

    GlyphAtlas();
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // Reads a font file (the first face of a collection). False, with an error line, when it cannot.
    bool Load(const std::string& path);
    bool IsLoaded() const;
    // Whether the loaded font has a glyph of its own for the code point.
    bool HasGlyph(char32_t codepoint) const;

    // A bold glyph is the regular one with its strokes widened by a thirtieth of the size. With a rim,
    // the glyph's shape grown by that many pixels all round (an outline to draw under it); the pen
    // advance stays the glyph's own.
    const Glyph& Get(char32_t codepoint, int pixelSize, bool isBold = false, int rim = 0);
    float Ascent(int pixelSize) const;     // pixels above the baseline
    float LineHeight(int pixelSize) const; // pixels from one baseline to the next
    glm::vec2 WhiteUv() const { return {0.5f / SIZE, 0.5f / SIZE}; }

    const std::vector<std::uint8_t>& Texels() const { return texels; }
    // Rows changed since the last MarkUploaded, as [first, end); empty when none.
    int DirtyBegin() const { return dirtyBegin; }
    int DirtyEnd() const { return dirtyEnd; }
    void MarkUploaded();
    int GlyphCount() const { return static_cast<int>(glyphs.size()); }

    // UTF-8 to code points; a broken sequence gives U+FFFD.
    static std::u32string Decode(const std::string& text);

private:
    struct FontFace;
    bool Place(int width, int height, int& outX, int& outY);
    Glyph Rasterise(char32_t codepoint, int pixelSize, bool isBold, int rim);
    void Reset();

    std::unique_ptr<FontFace> face;
    std::vector<std::uint8_t> texels;
    std::unordered_map<std::uint64_t, Glyph> glyphs;
    Glyph missing;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
    int dirtyBegin = 0, dirtyEnd = 0;
};

} // namespace engine
