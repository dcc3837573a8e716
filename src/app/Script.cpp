/*
 * Turns a text of timed steps into a list and plays it into the engine frame by frame. Load reads
 * the file and hands its text to Parse, which checks each line's form, so that running a step need
 * not check it again. BeforeFrame then works through the list from the step at next and stops at
 * one that is not due, still waits or has failed. Input goes out through the engine's input queue
 * and its UI system. A failed step leaves an error behind, and with it the script counts as
 * finished.
 */
#include "app/Script.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TextEscape.h"
#include "engine/input/Input.h"
#include "engine/platform/TextFile.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <sstream>

namespace app {

namespace {

const std::map<std::string, Script::Action>& ActionNames()
{
    static const std::map<std::string, Script::Action> names = {
        {"tap", Script::Action::TAP},           {"hold", Script::Action::HOLD},
        {"release", Script::Action::RELEASE},   {"key", Script::Action::KEY},
        {"wait-for", Script::Action::WAIT_FOR}, {"wait-scene", Script::Action::WAIT_SCENE},
        {"quit", Script::Action::QUIT}};
    return names;
}

// Names match exactly, in capitals. Letters, digits and function keys are found by their distance
// from A, NUM0 and F1, which needs engine::Key to number each of these groups without gaps.
std::optional<engine::Key> KeyByName(const std::string& name)
{
    static const std::map<std::string, engine::Key> named = {{"ESCAPE", engine::Key::ESCAPE},
                                                             {"SPACE", engine::Key::SPACE},
                                                             {"RETURN", engine::Key::RETURN},
                                                             {"BACKSPACE", engine::Key::BACKSPACE},
                                                             {"TAB", engine::Key::TAB},
                                                             {"UP", engine::Key::UP},
                                                             {"DOWN", engine::Key::DOWN},
                                                             {"LEFT", engine::Key::LEFT},
                                                             {"RIGHT", engine::Key::RIGHT},
                                                             {"LEFT_SHIFT", engine::Key::LEFT_SHIFT},
                                                             {"LEFT_CTRL", engine::Key::LEFT_CTRL}};
    if (auto found = named.find(name); found != named.end()) {
        return found->second;
    }
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') {
        return static_cast<engine::Key>(static_cast<int>(engine::Key::A) + (name[0] - 'A'));
    }
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') {
        return static_cast<engine::Key>(static_cast<int>(engine::Key::NUM0) + (name[0] - '0'));
    }
    int number = 0;
    const char* end = name.data() + name.size();
    // The number must reach the end of the name, so "F5x" is refused, and the test for '0' refuses
    // "F05". "F12" gives 12 and so F1 + 11. An overflowing number leaves 0, which the range
    // refuses.
    if (name.size() >= 2 && name[0] == 'F' && name[1] != '0' &&
        std::from_chars(name.data() + 1, end, number).ptr == end && number >= 1 && number <= 12) {
        return static_cast<engine::Key>(static_cast<int>(engine::Key::F1) + number - 1);
    }
    return std::nullopt;
}

std::optional<double> ParseSeconds(const std::string& text)
{
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number. The negated comparison also refuses "nan", which from_chars
    // can read, and the upper limit refuses "inf".
    if (error != std::errc() || end != text.data() + text.size() || !(value >= 0.0) || value > 1e9) {
        return std::nullopt;
    }
    return value;
}

// The words of a line after the comment is cut off.
std::vector<std::string> Words(std::string line)
{
    // The cut is made at the first '#' even inside a word, so an object path in a script cannot
    // hold one, nor a blank.
    if (const auto hash = line.find('#'); hash != std::string::npos) {
        line.erase(hash);
    }
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

// A word of the script in single quotes, escaped and cut short for an error line.
std::string Quoted(const std::string& word)
{
    std::string quoted = "'";
    quoted += engine::ShortText(word, 40);
    quoted += '\'';
    return quoted;
}

// Reads the pointer number a tap, hold or release may end with; empty when it is right.
std::string ReadPointer(Script::Step& step, const std::string& word)
{
    int number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    if (error != std::errc() || end != word.data() + word.size() || number < 1 ||
        number > Script::MAX_POINTERS) {
        return "has a bad pointer number " + Quoted(word) + " (1 to " + std::to_string(Script::MAX_POINTERS) +
               ")";
    }
    step.pointer = number;
    return "";
}

// Checks the arguments of a parsed step; empty when they are right.
std::string CheckArguments(Script::Step& step, const std::vector<std::string>& words)
{
    // The words after WHEN and ACTION. Parse has made sure of those two, else this unsigned
    // difference would wrap. "@1 tap Menu/Play 2" has four words, so count is 2 and the pointer
    // number is words[3].
    const std::size_t count = words.size() - 2;
    switch (step.action) {
    case Script::Action::QUIT:
        return count == 0 ? "" : "takes no argument";
    case Script::Action::RELEASE:
        if (count > 1) {
            return "takes at most a pointer number";
        }
        // A release names no object, so its pointer number comes one word earlier than that of a
        // tap.
        return count == 1 ? ReadPointer(step, words[2]) : "";
    case Script::Action::TAP:
    case Script::Action::HOLD:
        if (count < 1 || count > 2) {
            return "needs an object path and at most a pointer number";
        }
        return count == 2 ? ReadPointer(step, words[3]) : "";
    case Script::Action::KEY:
        if (count != 1) {
            return "needs one key name";
        }
        // Run relies on this check when it looks the name up again and takes the key without a
        // test.
        return KeyByName(step.argument) ? "" : "knows no key " + Quoted(step.argument);
    case Script::Action::WAIT_FOR:
    case Script::Action::WAIT_SCENE:
        if (count < 1 || count > 2) {
            return "needs a name and at most a timeout in seconds";
        }
        if (count == 2) {
            const auto timeout = ParseSeconds(words[3]);
            if (!timeout) {
                return "has a bad timeout " + Quoted(words[3]);
            }
            // Without a second argument the step keeps DEFAULT_TIMEOUT.
            step.timeout = *timeout;
        }
        return "";
    }
    return "";
}

// True when an active object exists at one of the paths ("RaceUI/WonPanel|RaceUI/LostPanel").
bool IsAnyUp(const std::string& paths)
{
    // When no bar is left, find returns npos and min turns it into the end of the text. In "A|B"
    // the parts start at 0 and 2, then from becomes 4, past the size of 3, and the loop ends.
    // Empty parts are skipped.
    std::size_t from = 0;
    while (from <= paths.size()) {
        const std::size_t bar = std::min(paths.find('|', from), paths.size());
        if (bar > from && engine::GameObject::Find(paths.substr(from, bar - from))) {
            return true;
        }
        from = bar + 1;
    }
    return false;
}

} // namespace

// The first bad line refuses the whole script, so no part of it ever runs. A text without steps is
// accepted and gives a script that is finished from the start.
std::optional<Script> Script::Parse(const std::string& text, const std::string& sourceName,
                                    std::string& outError)
{
    Script script;
    // Some editors save a byte-order mark ahead of UTF-8 text; it is no part of the first step.
    const std::string_view BOM = "\xEF\xBB\xBF";
    std::istringstream in(std::string(text).substr(text.rfind(BOM, 0) == 0 ? BOM.size() : 0));
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        // Blank and comment lines count too, so the number in an error is the one an editor shows.
        ++lineNumber;
        const std::vector<std::string> words = Words(line);
        if (words.empty()) {
            continue;
        }
        const std::string where = engine::EscapeText(sourceName) + ":" + std::to_string(lineNumber) + ": ";
        Step step;
        step.line = lineNumber;
        const std::string& when = words[0];
        // A lone "@" or "+" has no digits to read and ends up in the same error as a wrong first
        // character.
        const auto seconds = when.size() > 1 ? ParseSeconds(when.substr(1)) : std::nullopt;
        if ((when[0] != '@' && when[0] != '+') || !seconds) {
            outError = where + "a step starts with @SECONDS or +SECONDS, not " + Quoted(when);
            return std::nullopt;
        }
        step.isRelative = when[0] == '+';
        step.seconds = *seconds;
        if (words.size() < 2) {
            outError = where + "the step has no action";
            return std::nullopt;
        }
        const auto action = ActionNames().find(words[1]);
        if (action == ActionNames().end()) {
            outError = where + "unknown action " + Quoted(words[1]);
            return std::nullopt;
        }
        step.action = action->second;
        step.argument = words.size() > 2 ? words[2] : "";
        if (const std::string problem = CheckArguments(step, words); !problem.empty()) {
            outError = where + words[1] + " " + problem;
            return std::nullopt;
        }
        script.steps.push_back(step);
    }
    return script;
}

std::optional<Script> Script::Load(const std::string& path, std::string& outError)
{
    std::string why;
    const std::optional<std::string> text = engine::ReadTextFile(path, MAX_SCRIPT_BYTES, why);
    if (!text) {
        outError = "the script " + path + " " + why;
        return std::nullopt;
    }
    return Parse(*text, path, outError);
}

void Script::BeforeFrame(engine::Engine& engine)
{
    // Keys pressed in the previous call are lifted before new steps run, so each stays down for
    // one frame. This comes ahead of the loop because a key in the script's last step must be
    // lifted as well.
    for (int key : keysToLift) {
        engine.input.QueueKeyUp(static_cast<engine::Key>(key));
    }
    keysToLift.clear();
    using engine::TimeState;
    const std::int64_t now = engine.time.unscaledTicks;
    // Steps that are due together all run in this one frame, in the order of the script.
    while (!IsFinished()) {
        const Step& step = steps[next];
        // A relative step counts from the frame in which the previous one finished, not from when
        // that was due: if "@2" runs at 2.01 s, a following "+1" is due at 3.01 s. As previousTick
        // starts at 0, a first "+1" means one second from the start. An absolute time already past
        // is due at once.
        const std::int64_t due = (step.isRelative ? previousTick : 0) + TimeState::ToTicks(step.seconds);
        if (now < due || !Run(step, engine, now)) {
            return;
        }
        previousTick = now;
        // The next wait step must start a timeout of its own, not inherit this one's.
        waitingSince.reset();
        ++next;
    }
}

bool Script::Run(const Step& step, engine::Engine& engine, std::int64_t now)
{
    switch (step.action) {
    case Action::TAP:
    case Action::HOLD: {
        // A tap or hold does not wait for its object: one that may come up late needs a wait-for
        // step ahead of it.
        if (!engine::GameObject::Find(step.argument)) {
            Fail(step, "no active object at " + engine::ShortText(step.argument, 40));
            return false;
        }
        // A finger that still holds something is lifted before it touches again (lifting one that
        // is up is no event).
        const int pointer = PointerId(step.pointer);
        engine.input.QueuePointerUp(pointer);
        step.action == Action::TAP ? engine::UiSystem::Tap(step.argument, pointer)
                                   : engine::UiSystem::Hold(step.argument, pointer);
        return true;
    }
    case Action::RELEASE:
        engine.input.QueuePointerUp(PointerId(step.pointer));
        return true;
    case Action::KEY: {
        const engine::Key key = *KeyByName(step.argument);
        engine.input.QueueKeyDown(key);
        keysToLift.push_back(static_cast<int>(key));
        return true;
    }
    case Action::WAIT_FOR:
    case Action::WAIT_SCENE: {
        const engine::Scene* scene = engine.scenes.ActiveScene();
        // Only wait-for takes several paths split by '|'. A scene name is compared whole, and with
        // no active scene the wait goes on.
        const bool isMet = step.action == Action::WAIT_FOR ? IsAnyUp(step.argument)
                                                           : scene && scene->Name() == step.argument;
        if (isMet) {
            return true;
        }
        // The timeout runs from the first check that was not met, not from the start of the
        // program. The condition is tested before the time, so a wait that is met in the very
        // frame that exceeds its timeout still succeeds.
        if (!waitingSince) {
            waitingSince = now;
        } else if (now - *waitingSince > engine::TimeState::ToTicks(step.timeout)) {
            // A stream writes 60 here, where std::to_string would write 60.000000.
            std::ostringstream seconds;
            seconds << step.timeout;
            Fail(step, "waited " + seconds.str() + " s for " + engine::ShortText(step.argument, 40));
        }
        return false;
    }
    case Action::QUIT:
        engine.RequestQuit();
        return true;
    }
    return true;
}

void Script::Fail(const Step& step, const std::string& why)
{
    // A non-empty error makes IsFinished true, which keeps BeforeFrame from trying this step again
    // and logging it each frame.
    error = "Script line " + std::to_string(step.line) + ": " + why;
    engine::Debug::LogError(error);
}

} // namespace app
