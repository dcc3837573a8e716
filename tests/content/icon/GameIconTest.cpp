/*
 * Draws the game's icon at several sizes and checks its transparency and shading by reading single
 * pixels from rows of four bytes each.
 */
#include "content/icon/GameIcon.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Alpha is the fourth byte of a pixel: in a picture 16 wide, (15, 1) starts at byte (16 + 15) * 4
// = 124, so its alpha is byte 127.
int Alpha(const engine::Picture& picture, int x, int y)
{
    return picture.pixels[(static_cast<std::size_t>(y) * picture.width + x) * 4 + 3];
}

TEST(GameIcon, EverySizeHasClearCornersAnOpaqueFaceAndSmoothEdges)
{
    for (int size : {16, 48, 256}) {
        SCOPED_TRACE(size);
        const engine::Picture icon = content::DrawGameIcon(size);
        ASSERT_EQ(icon.width, size);
        ASSERT_EQ(icon.height, size);
        for (auto [x, y] : {std::pair{0, 0}, {size - 1, 0}, {0, size - 1}, {size - 1, size - 1}}) {
            EXPECT_EQ(Alpha(icon, x, y), 0) << x << "," << y;
        }
        EXPECT_EQ(Alpha(icon, size / 2, size / 2), 255);
        std::set<int> alphas;
        for (int x = 0; x < size; ++x) {
            for (int y = 0; y < size; ++y) {
                alphas.insert(Alpha(icon, x, y));
            }
        }
        // The corners and the centre already give 0 and 255, so only a third, partly clear value
        // passes.
        EXPECT_GT(alphas.size(), 2u) << "the rounded corners fade out rather than step";
    }
}

TEST(GameIcon, SkyAboveIsDarkerThanTheSunAtTheHorizon)
{
    const engine::Picture icon = content::DrawGameIcon(64);
    const auto brightness = [&](int x, int y) {
        const std::uint8_t* p = &icon.pixels[(static_cast<std::size_t>(y) * icon.width + x) * 4];
        return p[0] + p[1] + p[2];
    };
    EXPECT_LT(brightness(32, 6), brightness(32, 32));
}

} // namespace
