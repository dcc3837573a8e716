/*
 * Pins down the text form of an owned-id list: a comma after each id, a split at the commas, and a
 * strict reading of one piece. Split hands back the empty piece after the closing comma too, so
 * code that feeds its pieces to ParseId must expect nullopt for that one.
 */
#include "game/data/OwnedListText.h"

#include <gtest/gtest.h>

TEST(OwnedListText, BuildWritesEachIdFollowedByAComma)
{
    EXPECT_EQ(OwnedListText::Build({}), "");
    EXPECT_EQ(OwnedListText::Build({0}), "0,");
    EXPECT_EQ(OwnedListText::Build({0, 3, 1}), "0,3,1,") << "list order, not id order";
    EXPECT_EQ(OwnedListText::Build({0, 19}), "0,19,");
}

TEST(OwnedListText, SplitKeepsEmptyPieces)
{
    struct Case
    {
        const char* text;
        std::vector<std::string> pieces;
        const char* why;
    };
    const Case cases[] = {
        {"", {""}, "the empty text is one empty piece"},
        {"5", {"5"}, "no comma: one piece"},
        {"0,", {"0", ""}, "the closing comma leaves an empty last piece"},
        {"0,,5,", {"0", "", "5", ""}, "an empty piece in the middle is kept"},
        {",", {"", ""}, "a lone comma gives two empty pieces"},
    };
    for (const Case& c : cases) {
        // The rows share one EXPECT line, so the trace is what tells which row failed.
        SCOPED_TRACE(c.why);
        EXPECT_EQ(OwnedListText::Split(c.text), c.pieces);
    }
}

// Failure is nullopt and not a special number, so 0 and -1 stay ordinary results. Range counts as
// well as form: 2147483647 is accepted, 99999999999 is refused instead of being wrapped or
// clamped.
TEST(OwnedListText, ParseIdAcceptsOnlyAWholeDecimal32BitInteger)
{
    struct Case
    {
        const char* piece;
        std::optional<int> id;
        const char* why;
    };
    const Case cases[] = {
        {"0", 0, "zero"},
        {"19", 19, "two digits"},
        {"-1", -1, "a negative number is a decimal integer (the catalogue lacks it)"},
        {"007", 7, "leading zeros are still decimal"},
        {"", std::nullopt, "empty"},
        {"abc", std::nullopt, "letters"},
        {"3a", std::nullopt, "trailing junk"},
        {" 3", std::nullopt, "blanks are not written by the game"},
        {"+3", std::nullopt, "a plus sign is not written by the game"},
        {"2147483647", 2147483647, "largest 32-bit value"},
        {"99999999999", std::nullopt, "does not fit in 32 bits"},
        {"1.5", std::nullopt, "not an integer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(OwnedListText::ParseId(c.piece), c.id);
    }
}
