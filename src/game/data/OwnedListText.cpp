/*
 * Converts between a list of ids and its stored text. Build ends each id with a comma, so {0, 3}
 * becomes "0,3," and an empty list becomes "". Split keeps the empty piece after the last comma,
 * and callers pass each non-empty piece to ParseId.
 */
#include "game/data/OwnedListText.h"

#include <charconv>

std::string OwnedListText::Build(const std::vector<int>& ids)
{
    std::string text;
    for (const int id : ids) {
        text += std::to_string(id);
        text += ',';
    }
    return text;
}

std::vector<std::string> OwnedListText::Split(const std::string& text)
{
    std::vector<std::string> pieces;
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type comma = text.find(',', start);
        if (comma == std::string::npos) {
            // After a final comma, start equals the text's length, for which substr returns an
            // empty string.
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
}

std::optional<int> OwnedListText::ParseId(const std::string& piece)
{
    int value = 0;
    const char* end = piece.data() + piece.size();
    const auto [stop, error] = std::from_chars(piece.data(), end, value);
    // The whole piece must be consumed: "12x" stops at x and is refused, as are " 12", "+12" and
    // numbers too large for int.
    if (piece.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}
