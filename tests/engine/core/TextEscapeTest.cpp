/*
 * Runs a table of texts through the UTF-8 check and the escaper. Printable UTF-8 passes unchanged
 * apart from the backslash, while control characters and invalid bytes become \x and two
 * hexadecimal digits.
 */
#include "engine/core/TextEscape.h"

#include <gtest/gtest.h>

namespace {

TEST(TextEscape, OnlyWhatIsNotUtf8OrNotPrintableIsEscaped)
{
    struct Case
    {
        std::string text;
        // Describes the input, not whether it needs escaping: a line break is valid UTF-8 and is
        // escaped all the same.
        bool isUtf8;
        std::string escaped;
        const char* why;
    };
    const Case cases[] = {
        {"0,3,1,", true, "0,3,1,", "plain text"},
        {"关卡 1", true, "关卡 1", "the game's Chinese texts"},
        {"a\\b", true, "a\\\\b", "a backslash is doubled, so escapes cannot be mistaken"},
        {"line\nbreak", true, "line\\x0Abreak", "a control character"},
        {std::string("\0", 1), true, "\\x00", "a zero byte"},
        {"\xff\xfe", false, "\\xFF\\xFE", "bytes that are never UTF-8"},
        {"\xc3", false, "\\xC3", "a character cut short"},
        {"\xc0\xaf", false, "\\xC0\\xAF", "an overlong form"},
        {"\xed\xa0\x80", false, "\\xED\\xA0\\x80", "a surrogate"},
        {"\xf4\x90\x80\x80", false, "\\xF4\\x90\\x80\\x80", "past U+10FFFF"},
        {"ok\xe4\xb8", false, "ok\\xE4\\xB8", "text then a cut character"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(engine::IsUtf8(c.text), c.isUtf8);
        EXPECT_EQ(engine::EscapeText(c.text), c.escaped);
        // The output must be valid even when the input is not: the lone byte C3 becomes four plain
        // characters, \xC3.
        EXPECT_TRUE(engine::IsUtf8(engine::EscapeText(c.text)));
    }
}

} // namespace
