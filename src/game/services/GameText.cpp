/*
 * Finds the English of a Chinese text in two steps: a hash lookup among the rows without a hole,
 * then a walk through the pattern rows in table order, where the first match wins. The index is
 * built from the table on first use and shared by Tr and HasGameText.
 */
#include "game/services/GameText.h"

#include <unordered_map>

namespace {

constexpr std::string_view HOLE = "{}";

struct Lookup
{
    // Keys and values point into the table, so its rows must neither move nor go away.
    std::unordered_map<std::string_view, const GameTextRow*> exact;
    std::vector<const GameTextRow*> patterns; // rows with a "{}"
};

const Lookup& TheLookup()
{
    static const Lookup lookup = [] {
        Lookup made;
        for (const GameTextRow& row : GameTextRows()) {
            if (std::string_view(row.zh).find(HOLE) != std::string_view::npos) {
                made.patterns.push_back(&row);
            } else {
                // When a Chinese form occurs twice, emplace keeps the first row.
                made.exact.emplace(row.zh, &row);
            }
        }
        return made;
    }();
    return lookup;
}

// The part of text that stands in the pattern's "{}", if the text has the pattern's form.
bool MatchPattern(std::string_view pattern, std::string_view text, std::string_view& outHole)
{
    const std::size_t hole = pattern.find(HOLE);
    const std::string_view before = pattern.substr(0, hole);
    const std::string_view after = pattern.substr(hole + HOLE.size());
    // The length test stops the two ends from overlapping in a short text. An empty hole still
    // matches.
    if (text.size() < before.size() + after.size() || !text.starts_with(before) || !text.ends_with(after)) {
        return false;
    }
    outHole = text.substr(before.size(), text.size() - before.size() - after.size());
    return true;
}

std::string Fill(std::string_view form, std::string_view hole)
{
    std::string filled(form);
    if (const std::size_t at = filled.find(HOLE); at != std::string::npos) {
        // The hole's text goes in as it is, without being translated itself.
        filled.replace(at, HOLE.size(), hole);
    }
    return filled;
}

} // namespace

std::string Tr(std::string_view zh)
{
    return Tr(zh, PlayerSettings::CurrentLanguage());
}

std::string Tr(std::string_view zh, PlayerSettings::Language language)
{
    if (language == PlayerSettings::Language::ZH) {
        return std::string(zh);
    }
    const Lookup& lookup = TheLookup();
    // Exact rows must be tried first: "回放 · 暂停" also fits "回放 · {}" and would come out as "Replay
    // · 暂停".
    if (const auto found = lookup.exact.find(zh); found != lookup.exact.end()) {
        return found->second->en;
    }
    for (const GameTextRow* row : lookup.patterns) {
        std::string_view hole;
        if (MatchPattern(row->zh, zh, hole)) {
            return Fill(row->en, hole);
        }
    }
    return std::string(zh);
}

bool HasGameText(std::string_view zh)
{
    // The player's language plays no part here, so a missing row shows even while the game runs in
    // Chinese.
    const Lookup& lookup = TheLookup();
    if (lookup.exact.count(zh) > 0) {
        return true;
    }
    std::string_view hole;
    for (const GameTextRow* row : lookup.patterns) {
        if (MatchPattern(row->zh, zh, hole)) {
            return true;
        }
    }
    return false;
}
