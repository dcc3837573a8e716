/*
 * Loads the registered pictures by name and checks their raw bytes, without drawing a frame.
 * Pixels lie row by row in four bytes each, with alpha last. Ink, EdgeAlpha and Fingerprint each
 * reduce a picture to one number, and the icon test puts every icon through all three.
 */
#include "content/ui/UiPictures.h"
#include "content/Scenes.h"
#include "engine/Engine.h"
#include "engine/scene/Resources.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Share of the picture's area that is drawn, by alpha.
float Ink(const engine::Picture& picture)
{
    double sum = 0.0;
    // Starting at 3 in steps of 4 visits only alpha bytes. Soft edges count in part: alphas 255,
    // 255, 51 and 0 in a 2x2 picture give 2.2 / 4 = 0.55.
    for (std::size_t i = 3; i < picture.pixels.size(); i += 4) {
        sum += picture.pixels[i] / 255.0;
    }
    return static_cast<float>(sum / (picture.width * picture.height));
}

// Alpha on the outermost ring of pixels: an icon that touches its edge was drawn out of place.
int EdgeAlpha(const engine::Picture& picture)
{
    int most = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (x == 0 || y == 0 || x == picture.width - 1 || y == picture.height - 1) {
                // In a picture 64 wide, the alpha of pixel (1, 2) is at (2 * 64 + 1) * 4 + 3 =
                // 519.
                most = std::max<int>(most, picture.pixels[(std::size_t(y) * picture.width + x) * 4 + 3]);
            }
        }
    }
    return most;
}

// Mixes each byte in by xor and multiply, in the manner of FNV-1a, so the order of bytes counts;
// unsigned overflow simply wraps. Width and height are not mixed in.
std::uint64_t Fingerprint(const engine::Picture& picture)
{
    std::uint64_t hash = 1469598103934665603ull;
    for (std::uint8_t byte : picture.pixels) {
        hash = (hash ^ byte) * 1099511628211ull;
    }
    return hash;
}

TEST(UiPictures, EveryIconIsADistinctWhiteShapeInsideItsSquare)
{
    engine::Engine engine;
    content::RegisterUiContent(engine);
    std::set<std::uint64_t> seen;
    const std::vector<std::string> names = content::IconNames();
    // Without a lower limit an empty list would skip the loop and pass.
    ASSERT_GE(names.size(), 20u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const auto icon = engine::Resources::LoadPicture("Icons/" + name);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->width, icon->height);
        const float ink = Ink(*icon);
        EXPECT_GT(ink, 0.08f) << "it shows";
        EXPECT_LT(ink, 0.7f) << "it is a shape, not a block";
        EXPECT_LT(EdgeAlpha(*icon), 8) << "with a clear margin";
        for (std::size_t i = 0; i < icon->pixels.size(); i += 4) {
            // The AND is 255 only if all three channels are, and fully transparent pixels must
            // meet this too.
            ASSERT_EQ(icon->pixels[i] & icon->pixels[i + 1] & icon->pixels[i + 2], 255)
                << "white everywhere, so that a tint colours it and a filtered edge never darkens";
        }
        seen.insert(Fingerprint(*icon));
    }
    // A set keeps equal fingerprints once, so two icons with the same pixels make it smaller than
    // the list.
    EXPECT_EQ(seen.size(), names.size());
    EXPECT_EQ(engine.log.ErrorCount(), 0);
}

TEST(UiPictures, SoundPicturesDifferAndTheLockVeilLetsThePictureShowThrough)
{
    engine::Engine engine;
    content::RegisterUiContent(engine);
    const auto on = engine::Resources::LoadPicture("UI/soundOn");
    const auto off = engine::Resources::LoadPicture("UI/soundOff");
    ASSERT_TRUE(on && off);
    EXPECT_NE(on->pixels, off->pixels);
    const auto veil = engine::Resources::LoadPicture("UI/lock");
    ASSERT_NE(veil, nullptr);
    // Column 8 of the eighth row from the end, so the picture must have at least 8 rows.
    const std::uint8_t* corner = &veil->pixels[(std::size_t(veil->height - 8) * veil->width + 8) * 4];
    EXPECT_GT(corner[3], 80) << "it dims the locked picture";
    EXPECT_LT(corner[3], 220) << "without hiding it";
}

} // namespace
