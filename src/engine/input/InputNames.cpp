/*
 * Converts keys and controller buttons to text and back. Keys with word names are looked up in a
 * table; letters, digits and function keys are worked out from their place in the Key enum, so the
 * runs A to Z, NUM0 to NUM9 and F1 to F12 must stay unbroken and in order there. Controller
 * buttons use a second table, indexed by enum value. Names match exactly, case included, and a
 * name that matches nothing gives nullopt.
 */
#include "engine/input/InputNames.h"

#include <array>
#include <utility>

namespace engine {

namespace {

constexpr std::array<std::pair<Key, const char*>, 11> NAMED_KEYS{{{Key::ESCAPE, "ESCAPE"},
                                                                  {Key::SPACE, "SPACE"},
                                                                  {Key::RETURN, "RETURN"},
                                                                  {Key::BACKSPACE, "BACKSPACE"},
                                                                  {Key::TAB, "TAB"},
                                                                  {Key::UP, "UP"},
                                                                  {Key::DOWN, "DOWN"},
                                                                  {Key::LEFT, "LEFT"},
                                                                  {Key::RIGHT, "RIGHT"},
                                                                  {Key::LEFT_SHIFT, "LEFT_SHIFT"},
                                                                  {Key::LEFT_CTRL, "LEFT_CTRL"}}};

// Entry i names the button whose enum value is i, so the order must follow PadButton. One entry
// too few would leave a null pointer at the end, which the functions below would read as text.
constexpr std::array<const char*, PAD_BUTTON_COUNT> PAD_NAMES{
    "A",       "B",         "X",         "Y",         "BACK", "START", "LEFT_SHOULDER", "RIGHT_SHOULDER",
    "DPAD_UP", "DPAD_DOWN", "DPAD_LEFT", "DPAD_RIGHT"};

int Offset(Key key, Key first)
{
    return static_cast<int>(key) - static_cast<int>(first);
}

} // namespace

std::string KeyName(Key key)
{
    for (const auto& [named, name] : NAMED_KEYS) {
        if (named == key) {
            return name;
        }
    }
    if (key >= Key::A && key <= Key::Z) {
        return std::string(1, static_cast<char>('A' + Offset(key, Key::A)));
    }
    if (key >= Key::NUM0 && key <= Key::NUM9) {
        return std::string(1, static_cast<char>('0' + Offset(key, Key::NUM0)));
    }
    if (key >= Key::F1 && key <= Key::F12) {
        std::string name(1, 'F');
        // F1 has offset 0, so F10 with offset 9 becomes 9 + 1 = 10.
        name += std::to_string(Offset(key, Key::F1) + 1);
        return name;
    }
    return "";
}

std::optional<Key> KeyFromName(const std::string& name)
{
    for (const auto& [key, named] : NAMED_KEYS) {
        if (name == named) {
            return key;
        }
    }
    // The length test lets "F" be the letter while "F1" goes on to the loop below.
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') {
        return static_cast<Key>(static_cast<int>(Key::A) + (name[0] - 'A'));
    }
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') {
        return static_cast<Key>(static_cast<int>(Key::NUM0) + (name[0] - '0'));
    }
    // Comparing with KeyName's own spelling needs no number parsing and turns down "F0", "F01" and
    // "F13".
    for (Key key = Key::F1; key <= Key::F12; key = static_cast<Key>(static_cast<int>(key) + 1)) {
        if (name == KeyName(key)) {
            return key;
        }
    }
    return std::nullopt;
}

std::string PadButtonName(PadButton button)
{
    const int index = static_cast<int>(button);
    // A value cast from an integer outside the enum would otherwise index past the table.
    return index >= 0 && index < PAD_BUTTON_COUNT ? PAD_NAMES[static_cast<std::size_t>(index)] : "";
}

std::optional<PadButton> PadButtonFromName(const std::string& name)
{
    for (int index = 0; index < PAD_BUTTON_COUNT; ++index) {
        if (name == PAD_NAMES[static_cast<std::size_t>(index)]) {
            return static_cast<PadButton>(index);
        }
    }
    return std::nullopt;
}

} // namespace engine
