#pragma once

#include "app/OverlaySwitches.h"
#include "engine/render/Renderer.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace app {

// What the command line asked for.
struct Options
{
    bool headless = false;
    bool offscreen = false;     // draw every frame into an offscreen surface on the fixed clock
    std::string screenshotPath; // --screenshot: the last drawn frame as PNG at exit
    glm::ivec2 size{1280, 720}; // --size WxH of the window or the offscreen surface
    bool isSizeGiven = false;   // --size was on the command line: it wins over the window's last size
    std::string storePath;      // empty: the user's data folder
    std::optional<std::uint64_t> seed;
    std::optional<double> maxSeconds;
    std::string reportPath; // "-" for standard output
    std::string logPath;
    bool dumpStore = false;
    std::optional<int> raceLevel;           // --race: skip the menus and race this level index
    bool autopilot = false;                 // a bot drives the player's car in every race scene
    float autopilotSkill = 1.0f;            // --autopilot-skill: how well the bot drives, 0.5..1.5
    std::string challenge;                  // --challenge: easy, normal or hard, kept in the profile
    std::string until;                      // "finish", "quit", or empty: stop only at the game's quit
    std::string scriptPath;                 // --script: timed input steps (see Script.h), empty for none
    std::optional<OverlaySwitches> overlay; // --overlay: the developer overlay open from the first frame
    std::string language;                   // --lang: "zh" or "en", kept in the profile; empty: as kept
    std::optional<engine::GraphicsQuality> quality; // --quality, kept in the profile; none: as kept
    std::string replayPath;                         // --replay: run this replay's race again; empty for none
    std::string ghost; // --ghost: "on" or "off", kept in the profile; empty: as kept
};

// Parses argv. On --help or --version it prints and sets outExit to 0; on a bad flag or value it
// prints a message and sets outExit to 2. Otherwise outExit is left empty.
Options ParseOptions(int argc, char** argv, std::optional<int>& outExit);

} // namespace app
