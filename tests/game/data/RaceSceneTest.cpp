/*
 * Checks that a scene name gives its track number, that the number gives the name back, and that a
 * name outside the pattern gives -1.
 */
#include "game/data/RaceScene.h"

#include <gtest/gtest.h>

namespace {

TEST(RaceScene, NameAndTrackNumberGoBothWays)
{
    struct Case
    {
        const char* name;
        int track;
        const char* why;
    };
    const Case cases[] = {
        {"Track0", 0, "the first track"},
        {"Track7", 7, "the last track"},
        {"Track", -1, "no number"},
        {"Track3a", -1, "not a number"},
        {"Track-1", -1, "a sign is no digit"},
        {"Track123", -1, "longer than any track number"},
        {"MainScreen", -1, "a menu scene"},
        {"loadGame", -1, "the loading scene"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(RaceScene::TrackOf(c.name), c.track);
        EXPECT_EQ(RaceScene::Is(c.name), c.track >= 0);
        // Name is asked only for real tracks, since -1 stands for many names and has no way back.
        if (c.track >= 0) {
            EXPECT_EQ(RaceScene::Name(c.track), c.name);
        }
    }
}

} // namespace
