/*
 * Rasterises glyphs with stb_truetype into one square coverage texture and remembers where each
 * landed. Get looks a glyph up by code point, size, weight and rim; on a miss Rasterise measures
 * it, takes room from Place, draws and widens it, and copies it into the texels. When no room is
 * left, Reset empties the atlas and the glyph map together. The dirty row range grows with each
 * glyph copied in until MarkUploaded empties it, so the uploader must copy those rows first.
 */
#include "engine/render/GlyphAtlas.h"

#include "engine/core/Log.h"
#include "engine/core/MappedFile.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr int PADDING = 1; // empty texels around every glyph, so neighbours never bleed in
// A block rather than a single texel, so that filtering around the centre of texel (0, 0) still
// finds only white.
constexpr int WHITE_BLOCK = 4;
} // namespace

struct GlyphAtlas::FontFace
{
    // The font info points into the mapped bytes, so the file must stay open as long as info is
    // used.
    std::unique_ptr<MappedFile> file;
    stbtt_fontinfo info{};
    // In the font's own units; Scale turns them into pixels.
    int ascent = 0, descent = 0, lineGap = 0;

    float Scale(int pixelSize) const { return stbtt_ScaleForMappingEmToPixels(&info, float(pixelSize)); }
};

GlyphAtlas::GlyphAtlas() : texels(static_cast<std::size_t>(SIZE) * SIZE, 0)
{
    Reset();
}

GlyphAtlas::~GlyphAtlas() = default;

// The face is built apart and moved in only on success, so a failed load leaves the earlier font
// in use.
bool GlyphAtlas::Load(const std::string& path)
{
    auto loaded = std::make_unique<FontFace>();
    loaded->file = MappedFile::Open(path);
    // A file that did not open gives -1 and so shares the failure path of an unreadable font.
    const int offset = loaded->file ? stbtt_GetFontOffsetForIndex(loaded->file->Data(), 0) : -1;
    if (offset < 0 || !stbtt_InitFont(&loaded->info, loaded->file->Data(), offset)) {
        Debug::LogError("Cannot read the font " + path + ": texts are not drawn");
        return false;
    }
    stbtt_GetFontVMetrics(&loaded->info, &loaded->ascent, &loaded->descent, &loaded->lineGap);
    face = std::move(loaded);
    return true;
}

bool GlyphAtlas::IsLoaded() const
{
    return face != nullptr;
}

bool GlyphAtlas::HasGlyph(char32_t codepoint) const
{
    return face && stbtt_FindGlyphIndex(&face->info, int(codepoint)) != 0;
}

float GlyphAtlas::Ascent(int pixelSize) const
{
    return face ? face->ascent * face->Scale(pixelSize) : 0.0f;
}

float GlyphAtlas::LineHeight(int pixelSize) const
{
    // Descent is negative below the baseline, so subtracting it adds: 900, -200 and a gap of 50
    // make 1150 units.
    return face ? (face->ascent - face->descent + face->lineGap) * face->Scale(pixelSize) : 0.0f;
}

// Empties texels and map together, since a remembered glyph would otherwise point at cleared
// texels. References handed out by Get end here too.
void GlyphAtlas::Reset()
{
    std::fill(texels.begin(), texels.end(), 0);
    for (int y = 0; y < WHITE_BLOCK; ++y) {
        std::fill_n(texels.begin() + static_cast<std::ptrdiff_t>(y) * SIZE, WHITE_BLOCK, 255);
    }
    glyphs.clear();
    // The first shelf starts to the right of the white block, at x = 5, so no glyph overwrites it.
    shelfX = WHITE_BLOCK + PADDING;
    shelfY = 0;
    shelfHeight = WHITE_BLOCK;
    // The whole texture counts as changed, because the cleared rows must reach the GPU as well.
    dirtyBegin = 0;
    dirtyEnd = SIZE;
}

// Fills shelves from left to right and opens a new one below the tallest glyph of the last. After
// a Reset, a 20 by 30 glyph lands at (5, 0), the next starts at x = 26, and the next shelf at y =
// 31 if nothing taller follows. On false the shelf may already have moved on.
bool GlyphAtlas::Place(int width, int height, int& outX, int& outY)
{
    if (width + PADDING > SIZE || height + PADDING > SIZE) {
        return false;
    }
    if (shelfX + width + PADDING > SIZE) {
        shelfY += shelfHeight + PADDING;
        shelfX = 0;
        shelfHeight = 0;
    }
    if (shelfY + height + PADDING > SIZE) {
        return false;
    }
    outX = shelfX;
    outY = shelfY;
    shelfX += width + PADDING;
    shelfHeight = std::max(shelfHeight, height);
    return true;
}

namespace {

// Widens strokes by radius texels (a fraction widens by part of a texel): each texel takes the strongest
// coverage near it, weighted down by how far beyond the radius it lies.
std::vector<std::uint8_t> Dilate(const std::vector<std::uint8_t>& in, int width, int height, float radius)
{
    // Weight fades to zero one texel beyond the radius. With radius 0.5 the reach is 1: a direct
    // neighbour counts half, a diagonal one about 0.09.
    const int reach = static_cast<int>(std::ceil(radius));
    std::vector<std::uint8_t> out(in.size(), 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            float best = 0.0f;
            for (int dy = -reach; dy <= reach; ++dy) {
                const int sy = y + dy;
                for (int dx = -reach; sy >= 0 && sy < height && dx <= reach; ++dx) {
                    const int sx = x + dx;
                    if (sx < 0 || sx >= width) {
                        continue;
                    }
                    const float weight =
                        std::clamp(radius + 1.0f - std::sqrt(float(dx * dx + dy * dy)), 0.0f, 1.0f);
                    best = std::max(best, weight * in[static_cast<std::size_t>(sy) * width + sx]);
                }
            }
            out[static_cast<std::size_t>(y) * width + x] = static_cast<std::uint8_t>(best + 0.5f);
        }
    }
    return out;
}

// How far a bold glyph's strokes grow, in texels.
float BoldRadius(int pixelSize)
{
    // The floor of half a texel holds up to 16 pixels; at 40 pixels the radius is 1.2.
    return std::max(0.5f, pixelSize * 0.03f);
}

} // namespace

// The reference stays good until a later Get has to reset the full atlas, so copy the glyph if it
// must last longer.
const GlyphAtlas::Glyph& GlyphAtlas::Get(char32_t codepoint, int pixelSize, bool isBold, int rim)
{
    pixelSize = std::clamp(pixelSize, 4, 256);
    rim = std::clamp(rim, 0, 255);
    // The clamps above keep each part in its own bits: size in 0 to 8, bold in 12, rim in 16 to
    // 23, code point from 24. A bold 'A' (0x41) at 32 pixels with rim 2 gives 0x41021020.
    const std::uint64_t key = (std::uint64_t(codepoint) << 24) | (std::uint64_t(rim) << 16) |
                              (isBold ? 0x1000u : 0u) | std::uint64_t(pixelSize);
    if (auto found = glyphs.find(key); found != glyphs.end()) {
        return found->second;
    }
    // The placeholder is not stored under the key, so the same glyph can still be made once a font
    // is loaded.
    if (!face) {
        return missing;
    }
    // Rasterise may clear the map, but it finishes before emplace inserts, so the new entry
    // survives.
    return glyphs.emplace(key, Rasterise(codepoint, pixelSize, isBold, rim)).first->second;
}

GlyphAtlas::Glyph GlyphAtlas::Rasterise(char32_t codepoint, int pixelSize, bool isBold, int rim)
{
    const float scale = face->Scale(pixelSize);
    int advance = 0, bearing = 0, x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetCodepointHMetrics(&face->info, int(codepoint), &advance, &bearing);
    stbtt_GetCodepointBitmapBox(&face->info, int(codepoint), scale, scale, &x0, &y0, &x1, &y1);
    Glyph glyph;
    glyph.advance = advance * scale;
    glyph.isInFont = HasGlyph(codepoint);
    // A blank such as the space takes no texels but keeps its advance.
    if (x1 <= x0 || y1 <= y0) {
        return glyph;
    }
    const float boldRadius = isBold ? BoldRadius(pixelSize) : 0.0f;
    // Room on each side for both widenings: at 40 pixels, bold with rim 2 needs 2 + 2 = 4, so a
    // box 20 wide becomes 28.
    const int grow = static_cast<int>(std::ceil(boldRadius)) + rim;
    const int width = x1 - x0 + 2 * grow, height = y1 - y0 + 2 * grow;
    int x = 0, y = 0;
    if (!Place(width, height, x, y)) {
        Reset(); // full: start afresh with what the coming texts ask for
        // A second refusal means the glyph is larger than the atlas itself; it keeps its advance
        // but has no size to draw.
        if (!Place(width, height, x, y)) {
            return glyph;
        }
    }
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(width) * height, 0);
    // Drawing starts grow texels in from the top left, with the full width as stride, which leaves
    // the margin clear for Dilate.
    stbtt_MakeCodepointBitmap(&face->info, &coverage[static_cast<std::size_t>(grow) * width + grow],
                              width - 2 * grow, height - 2 * grow, width, scale, scale, int(codepoint));
    // Bold comes before the rim, so an outline surrounds the widened strokes. Only bold moves the
    // pen further.
    if (boldRadius > 0.0f) {
        coverage = Dilate(coverage, width, height, boldRadius);
        glyph.advance += boldRadius;
    }
    if (rim > 0) {
        coverage = Dilate(coverage, width, height, float(rim));
    }
    for (int row = 0; row < height; ++row) {
        std::copy_n(&coverage[static_cast<std::size_t>(row) * width], width,
                    &texels[static_cast<std::size_t>(y + row) * SIZE + x]);
    }
    glyph.uvMin = {float(x) / SIZE, float(y) / SIZE};
    glyph.uvMax = {float(x + width) / SIZE, float(y + height) / SIZE};
    // The margin is taken off the offset, so the letter itself stays put whatever its bold or rim.
    glyph.offset = {float(x0 - grow), float(y0 - grow)};
    glyph.size = {float(width), float(height)};
    // An empty range must not join the minimum, or its 0 would drag in all rows above. After
    // MarkUploaded, a glyph on rows 300 to 329 gives [300, 330).
    dirtyBegin = dirtyBegin < dirtyEnd ? std::min(dirtyBegin, y) : y;
    dirtyEnd = std::max(dirtyEnd, y + height);
    return glyph;
}

void GlyphAtlas::MarkUploaded()
{
    dirtyBegin = dirtyEnd = 0;
}

std::u32string GlyphAtlas::Decode(const std::string& text)
{
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        // A stray byte or a sequence cut off by the end costs one byte and yields one replacement
        // mark.
        if (length == 0 || i + length > text.size()) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload: for E4 B8 AD it leaves 4, and the two following
        // bytes bring it to U+4E2D.
        char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
        bool isValid = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            isValid = isValid && (next & 0xC0) == 0x80;
            cp = (cp << 6) | (next & 0x3F);
        }
        out.push_back(isValid ? cp : U'\uFFFD');
        // A broken sequence skips only its lead byte, so E4 41 42 gives the mark and then A and B.
        i += isValid ? length : 1;
    }
    return out;
}

} // namespace engine
