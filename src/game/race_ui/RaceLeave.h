#pragma once

#include <string>

class RaceManager;

// The one way out of a race scene. The player's car record is the catalogue's own and outlives the
// scene, so every race car's lap state is cleared first; the time scale survives loads, so it is set
// back to 1 before the next scene is asked for. The load is immediate, without the loading scene.
struct RaceLeave
{
    static constexpr int HOME_SCENE = 0;

    static void ToScene(RaceManager* raceManager, int buildIndex);
    static void ToScene(RaceManager* raceManager, const std::string& sceneName);
    // The race controller on the object "RaceManager", or nullptr.
    static RaceManager* FindRaceManager();
    // Build index of the running scene.
    static int CurrentScene();
};
