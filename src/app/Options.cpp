#include "app/Options.h"

#include <CLI/CLI.hpp>

#include <cmath>
#include <iostream>

namespace app {

namespace {

// CLI11's own range check prints the whole range of a double; say it plainly instead. Infinity and
// NaN are no amounts: a run asked to last forever would never end.
const CLI::Validator ZERO_OR_MORE(
    [](std::string& text) {
        double value = 0.0;
        if (!CLI::detail::lexical_cast(text, value) || !std::isfinite(value) || !(value >= 0.0)) {
            return "expects a number of zero or more, not " + text;
        }
        return std::string();
    },
    "NUMBER >= 0");

} // namespace

Options ParseOptions(int argc, char** argv, std::optional<int>& outExit)
{
    Options options;
    CLI::App cli{"Gridlight: race computer-driven opponents over a ladder of fifty levels.", "gridlight"};
    cli.set_version_flag("--version", std::string("gridlight ") + GRIDLIGHT_VERSION);
    cli.add_flag("--headless", options.headless, "no window, no GPU, no audio device; fixed 1/60 s frames");
    cli.add_option("--store", options.storePath, "settings database (default: the user's data folder)");
    cli.add_option("--seed", options.seed, "seed the shared random generator");
    cli.add_option("--max-seconds", options.maxSeconds, "stop after T seconds of game time")
        ->check(ZERO_OR_MORE);
    cli.add_option("--report", options.reportPath, "write a JSON summary at exit to PATH, or - for stdout");
    cli.add_option("--log", options.logPath, "write the debug log to a file");
    cli.add_option(
           "--race", options.raceLevel,
           "skip the menus: store LEVEL's hand-off keys as level selection does and load its race scene")
        ->check(ZERO_OR_MORE);
    cli.add_flag("--autopilot", options.autopilot,
                 "a bot drives the player's car through the same touch operations a person uses");
    cli.add_option("--until", options.until, "stop when the race's end panel opens, or when the game quits")
        ->check(CLI::IsMember({"finish", "quit"}));
    cli.add_option("--script", options.scriptPath, "drive the game with the timed input steps in PATH");
    cli.add_flag("--dump-store", options.dumpStore, "print every key of the store as JSON and exit");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        outExit = cli.exit(e);
    } catch (const CLI::CallForVersion& e) {
        outExit = cli.exit(e);
    } catch (const CLI::ParseError& e) {
        std::cerr << "gridlight: " << e.what() << "\nRun gridlight --help for the options.\n";
        outExit = 2;
    }
    return options;
}

} // namespace app
