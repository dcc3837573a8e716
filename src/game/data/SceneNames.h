#pragma once

// The scenes the game loads by name besides the races (RaceScene names those).
struct SceneNames
{
    static constexpr const char* MENU = "MainScreen";
    static constexpr const char* LOADING = "loadGame";
};
