#pragma once

#include "game/data/PlayerSettings.h"

#include <string>
#include <string_view>
#include <vector>

// Every text the game shows, in Chinese (the game's own form and the default) and in English. Code
// writes the Chinese form and shows Tr() of it, so the table is the one place where a text gets its
// English. A row whose forms hold "{}" stands for every text with anything in its place: "关卡 {}" turns
// "关卡 7" into "Level 7". A text with no row shows as it is written (numbers, car names).
struct GameTextRow
{
    const char* zh;
    const char* en;
};

// The whole table, in the order of the screens (GameTextTable.cpp).
const std::vector<GameTextRow>& GameTextRows();

// The text in the player's language (PlayerSettings::CurrentLanguage), or in the one given.
std::string Tr(std::string_view zh);
std::string Tr(std::string_view zh, PlayerSettings::Language language);
// A challenge setting's name as the settings panel and the records show it, in the player's language.
std::string ChallengeName(PlayerSettings::Challenge challenge);
// Whether the table has a row for the text, as it is or through a "{}" row.
bool HasGameText(std::string_view zh);
