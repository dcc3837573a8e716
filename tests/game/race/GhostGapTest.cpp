/*
 * Checks how a time gap to the record race becomes text: a sign, one decimal and the unit, for
 * each row of one table.
 */
#include "game/race/GhostCar.h"

#include <gtest/gtest.h>

namespace {

TEST(GhostGap, ReadsAsTenthsBehindOrAhead)
{
    struct Case
    {
        double seconds;
        const char* text;
        const char* why;
    };
    // The sign follows the rounded value: -0.04 rounds to zero and takes a plus, -0.06 rounds to a
    // tenth and takes the minus.
    const Case cases[] = {
        {1.2, "+1.2 s", "behind the record race"},
        {-0.4, "\u22120.4 s", "ahead of it, with a minus sign"},
        {0.04, "+0.0 s", "level with it"},
        {-0.04, "+0.0 s", "ahead by less than a tenth is no minus zero"},
        {-0.06, "\u22120.1 s", "ahead by a tenth, rounded"},
        {75.0, "+75.0 s", "far behind stays in seconds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(GhostCar::GapText(c.seconds), c.text);
    }
}

} // namespace
