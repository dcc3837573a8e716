/*
 * Loads the menu's track thumbnails and avatars by number and checks that each exists, has the
 * right shape and looks like no other. Each test registers the menu content on an engine of its
 * own before loading. Pictures are reduced to a fingerprint and gathered in a set, whose final
 * size equals the number loaded only if no two matched.
 */
#include "content/Scenes.h"
#include "engine/Engine.h"
#include "engine/scene/Resources.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Pixels of the road grey the thumbnails draw the outline in.
int RoadPixels(const engine::Picture& picture)
{
    int count = 0;
    for (std::size_t i = 0; i + 3 < picture.pixels.size(); i += 4) {
        count +=
            picture.pixels[i] == 70 && picture.pixels[i + 1] == 70 && picture.pixels[i + 2] == 75 ? 1 : 0;
    }
    return count;
}

// A fingerprint of the pixels, to tell pictures apart.
std::uint64_t Fingerprint(const engine::Picture& picture)
{
    std::uint64_t hash = 1469598103934665603ull;
    for (std::uint8_t byte : picture.pixels) {
        // The xor comes before the multiplication, so a byte's position counts as well as its
        // value; the product wraps at 64 bits, which is well defined for unsigned numbers.
        hash = (hash ^ byte) * 1099511628211ull;
    }
    return hash;
}

TEST(MenuPictures, EveryTrackHasItsOwnOutlineThumbnail)
{
    engine::Engine engine;
    content::RegisterMenuContent(engine);
    std::set<std::uint64_t> seen;
    for (int track = 0; track < 8; ++track) {
        SCOPED_TRACE(track);
        const auto picture = engine::Resources::LoadPicture("TrackThumbnails/" + std::to_string(track));
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->width, 256);
        EXPECT_EQ(picture->height, 144);
        EXPECT_GT(RoadPixels(*picture), 500) << "the outline is drawn";
        seen.insert(Fingerprint(*picture));
    }
    EXPECT_EQ(seen.size(), 8u);
    EXPECT_EQ(engine.log.Lines().size(), 0u) << "every track file was read";
}

TEST(MenuPictures, TwentyDistinctAvatarsAndNoMore)
{
    engine::Engine engine;
    // The last request is for a picture that must not exist, so errors are not echoed.
    engine.log.SetEchoErrors(false);
    content::RegisterMenuContent(engine);
    std::set<std::uint64_t> seen;
    for (int avatar = 0; avatar < 20; ++avatar) {
        const auto picture = engine::Resources::LoadPicture("Avatars/" + std::to_string(avatar));
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->width, picture->height);
        seen.insert(Fingerprint(*picture));
    }
    EXPECT_EQ(seen.size(), 20u);
    EXPECT_EQ(engine::Resources::LoadPicture("Avatars/20"), nullptr);
}

} // namespace
