/*
 * Turns the command line into an Options value and tells the caller whether to go on. The options
 * are declared first, each bound to a field or to a local text; CLI11 then parses and validates
 * them, and the texts are converted afterwards, when they are known to be well formed. Conflicts
 * are caught either by excludes during the parse or by checks after it. Help, version and errors
 * all end in outExit, which the caller must look at before using the result.
 */
#include "app/Options.h"

#include "engine/core/TextEscape.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <iostream>

namespace app {

namespace {

// CLI11's own range check prints the whole range of a double; say it plainly instead. Infinity and
// NaN are no amounts: a run asked to last forever would never end.
const CLI::Validator ZERO_OR_MORE(
    [](std::string& text) {
        double value = 0.0;
        // A validator accepts by returning an empty string, and any other text is the error shown.
        // So "0" and "2.5" pass, while "-1", "abc", "inf" and "nan" are refused.
        if (!CLI::detail::lexical_cast(text, value) || !std::isfinite(value) || !(value >= 0.0)) {
            return "expects a number of zero or more, not " + text;
        }
        return std::string();
    },
    "NUMBER >= 0");

// A seed: decimal digits only (no sign, no blanks) that fit in 64 bits.
std::optional<std::uint64_t> ParseSeed(const std::string& text)
{
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars reports overflow as an error, so 18446744073709551616, one past the largest
    // value, is refused. "12a" is refused because reading stops before the end, and "007" gives 7.
    if (text.empty() || text[0] < '0' || text[0] > '9' || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

// "WxH", each side 16..16384.
bool ParseSize(const std::string& text, glm::ivec2& outSize)
{
    int w = 0, h = 0;
    char x = 0, rest = 0;
    // The fourth conversion is there to fail: "1280x720" fills three fields, "1280x720p" fills
    // four and "1280x" only two, so exactly three means nothing trails the height.
    if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || (x != 'x' && x != 'X')) {
        return false;
    }
    if (w < 16 || h < 16 || w > 16384 || h > 16384) {
        return false;
    }
    // Written only once both sides have passed, so a refused text leaves the caller's size as it
    // was.
    outSize = {w, h};
    return true;
}

} // namespace

Options ParseOptions(int argc, char** argv, std::optional<int>& outExit)
{
    // CLI11 writes only to what the command line names, so the defaults set here stand for
    // everything else.
    Options options;
    CLI::App cli{"Gridlight: race computer-driven opponents over a ladder of fifty levels.", "gridlight"};
    cli.set_version_flag("--version", std::string("gridlight ") + GRIDLIGHT_VERSION);
    // The pointer is kept so that --offscreen can exclude this flag; CLI11 applies an exclusion
    // both ways, whichever comes first.
    auto* headless = cli.add_flag("--headless", options.headless,
                                  "no window, no GPU, no audio device; fixed 1/60 s frames");
    cli.add_flag("--offscreen", options.offscreen,
                 "draw every frame into an offscreen surface on the fixed 1/60 s clock, as fast as possible")
        ->excludes(headless);
    cli.add_option("--screenshot", options.screenshotPath,
                   "write the last drawn frame as PNG to PATH at exit");
    // CLI11 keeps a reference to this text and fills it during the parse, so it must live until
    // then. The same holds for the seed, overlay and quality texts.
    std::string sizeText;
    cli.add_option("--size", sizeText, "window or offscreen surface size in pixels, WxH (default 1280x720)")
        ->check(CLI::Validator(
            [](std::string& text) {
                // This size is thrown away: the validator only judges the text, and the real
                // conversion follows the parse.
                glm::ivec2 size;
                return ParseSize(text, size) ? std::string()
                                             : "expects WIDTHxHEIGHT, 16 to 16384 each, not " + text;
            },
            "WxH"));
    cli.add_option("--store", options.storePath, "settings database (default: the user's data folder)");
    std::string seedText;
    auto* seed = cli.add_option("--seed", seedText, "seed the shared random generator (0 to 2^64 - 1)")
                     ->check(CLI::Validator(
                         [](std::string& text) {
                             return ParseSeed(text)
                                        ? std::string()
                                        : "expects a whole number from 0 to 18446744073709551615, not \"" +
                                              engine::ShortText(text, 40) + "\"";
                         },
                         "N"));
    cli.add_option("--max-seconds", options.maxSeconds,
                   "stop after T seconds of frame time, which a pause does not stop")
        ->check(ZERO_OR_MORE);
    cli.add_option("--report", options.reportPath, "write a JSON summary at exit to PATH, or - for stdout");
    cli.add_option("--log", options.logPath, "write the debug log to a file");
    auto* race =
        cli.add_option(
               "--race", options.raceLevel,
               "skip the menus: store LEVEL's hand-off keys as level selection does and load its race scene")
            ->check(ZERO_OR_MORE);
    auto* autopilot =
        cli.add_flag("--autopilot", options.autopilot,
                     "a bot drives the player's car through the same touch operations a person uses");
    cli.add_option(
           "--autopilot-skill", options.autopilotSkill,
           "how well the bot drives, from 0.5 (a beginner) to 1.5; 1 (the default) is a steady player")
        ->check(CLI::Validator(
            [](std::string& text) {
                double value = 0.0;
                // Both ends are allowed. The bounds repeat Autopilot::MIN_SKILL and MAX_SKILL as
                // plain numbers, here and in the texts, so a change there must be made here too.
                if (!CLI::detail::lexical_cast(text, value) || !std::isfinite(value) || value < 0.5 ||
                    value > 1.5) {
                    return "expects a number from 0.5 to 1.5, not " + text;
                }
                return std::string();
            },
            "0.5..1.5"));
    cli.add_option("--challenge", options.challenge,
                   "how hard the opponents race: easy, normal or hard; kept in the profile for later runs")
        ->check(CLI::Validator(
            [](std::string& text) {
                // The comparison is exact, so "Easy" is refused.
                return text == "easy" || text == "normal" || text == "hard"
                           ? std::string()
                           : "expects easy, normal or hard, not " + text;
            },
            "easy|normal|hard"));
    // In GameRun::AfterFrame "finish" adds the end panel to the reasons to stop; "quit" leaves the
    // ones that hold for every run.
    cli.add_option("--until", options.until, "stop when the race's end panel opens, or when the game quits")
        ->check(CLI::IsMember({"finish", "quit"}));
    cli.add_option("--script", options.scriptPath, "drive the game with the timed input steps in PATH");
    // The file brings its own race, so it goes neither with a level to load nor with a bot to
    // drive it.
    cli.add_option(
           "--replay", options.replayPath,
           "run the race kept in the replay FILE again: the same report, but it pays, unlocks and keeps "
           "nothing")
        ->excludes(race)
        ->excludes(autopilot);
    cli.add_option(
           "--ghost", options.ghost,
           "on or off: a see-through car drives the level's record race beside the player's, kept in the "
           "profile as the settings panel keeps it")
        ->check(CLI::IsMember({"on", "off"}));
    std::string overlayText;
    cli.add_option("--overlay", overlayText,
                   "open the developer overlay (F3) with WHAT: panel, triggers, path, grid, wheels or all, "
                   "comma-separated")
        ->check(CLI::Validator(
            [](std::string& text) {
                // Only the error matters here; the switches are parsed again after the parse and
                // kept then.
                std::string error;
                return OverlaySwitches::Parse(text, error) ? std::string() : error;
            },
            "WHAT"));
    std::string qualityText;
    cli.add_option("--quality", qualityText,
                   "graphics quality, low or high, kept in the profile as the settings panel keeps it "
                   "(until chosen: low on software rendering, else high)")
        ->check(CLI::IsMember({"low", "high"}));
    cli.add_option("--lang", options.language,
                   "the language of every text, zh (the default) or en, kept in the profile as the settings "
                   "panel keeps it")
        ->check(CLI::IsMember({"zh", "en"}));
    cli.add_flag("--dump-store", options.dumpStore, "print every key of the store as JSON and exit");
    try {
        // Runs the validators and exclusions and throws on the first failure, so the lines below
        // see only texts that have passed.
        cli.parse(argc, argv);
        if (seed->count() > 0) {
            options.seed = ParseSeed(seedText);
        }
        if (!sizeText.empty()) {
            // The result can be ignored because the validator accepted this same text. isSizeGiven
            // is what makes OpenSurface prefer this size to the remembered one.
            ParseSize(sizeText, options.size);
            options.isSizeGiven = true;
        }
        // ValidationError is a kind of ParseError, so throwing it here lands in the last catch
        // below, like any mistake CLI11 finds itself.
        if (options.headless && !options.screenshotPath.empty()) {
            throw CLI::ValidationError("--screenshot", "needs a drawn run: --offscreen or the window");
        }
        if (!overlayText.empty()) {
            std::string error;
            options.overlay = OverlaySwitches::Parse(overlayText, error);
        }
        // Without --quality the option stays unset, which is different from choosing either level.
        // Only "low" and "high" get this far, so whatever is not "low" is "high".
        if (!qualityText.empty()) {
            options.quality =
                qualityText == "low" ? engine::GraphicsQuality::LOW : engine::GraphicsQuality::HIGH;
        }
        if (options.headless && options.overlay) {
            throw CLI::ValidationError("--overlay", "needs a drawn run: --offscreen or the window");
        }
    } catch (const CLI::CallForHelp& e) {
        // CallForHelp and CallForVersion derive from ParseError, so they must be caught before it,
        // or --help would be reported as a mistake. exit prints the text asked for and returns 0.
        outExit = cli.exit(e);
    } catch (const CLI::CallForVersion& e) {
        outExit = cli.exit(e);
    } catch (const CLI::ParseError& e) {
        std::cerr << "gridlight: " << e.what() << "\nRun gridlight --help for the options.\n";
        // Bad usage gives 2, apart from the 1 that RunOffscreen sets when drawing or the
        // screenshot fails.
        outExit = 2;
    }
    // After an error this holds only what had been read by then, so it is of use only while
    // outExit is empty.
    return options;
}

} // namespace app
