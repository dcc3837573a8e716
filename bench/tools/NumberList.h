/*
 * Expands comma-separated numbers and ranges into one flat vector, in the order written and with
 * duplicates kept.
 */
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

namespace balance {

// A list of whole numbers as the tools take it on their command lines: "0-9", "3", "0,4,7-9".
inline std::vector<int> ParseList(const std::string& text)
{
    std::vector<int> values;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t comma = text.find(',', at);
        const std::string piece =
            text.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
        const std::size_t dash = piece.find('-');
        // Without a dash, npos makes substr take the whole piece.
        const int from = std::atoi(piece.substr(0, dash).c_str());
        const int to = dash == std::string::npos ? from : std::atoi(piece.substr(dash + 1).c_str());
        // Both ends count: "7-9" gives 7, 8, 9; "9-7" adds nothing.
        for (int v = from; v <= to; ++v) {
            values.push_back(v);
        }
        // npos + 1 would wrap to 0 and parse the text again forever.
        at = comma == std::string::npos ? text.size() : comma + 1;
    }
    return values;
}

} // namespace balance
