/*
 * Runs FormatN0 over a table of integers and compares the text, covering zero, both sides of the
 * first comma, and negative values.
 */
#include "engine/core/NumberFormat.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(FormatN0, GroupsThousandsWithCommas)
{
    struct Case
    {
        std::int64_t value;
        const char* text;
    };
    const Case cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {1500000, "1,500,000"},
        {100000, "100,000"},
        {-1234, "-1,234"},
        {-999, "-999"},
        {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::FormatN0(c.value), c.text) << c.value;
    }
}

} // namespace
