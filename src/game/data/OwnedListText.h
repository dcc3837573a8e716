#pragma once

#include <optional>
#include <string>
#include <vector>

// The stored form of a list of owned ids: each id in decimal followed by "," ("0,3,1,").
struct OwnedListText
{
    static std::string Build(const std::vector<int>& ids);
    // The pieces between commas, empty ones kept: k commas give k + 1 pieces, "" gives one.
    static std::vector<std::string> Split(const std::string& text);
    // A piece that is exactly a decimal 32-bit integer (optional "-", digits); otherwise none.
    static std::optional<int> ParseId(const std::string& piece);
};
